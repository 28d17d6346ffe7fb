// The drawing area of a window: a persistent image in device pixels that every drawing
// call paints into and the paint event only copies to the screen. Mouse, key and resize
// events become kit events.
#pragma once
#include "kit/detail/kit_painter_device.h"

#include <QImage>
#include <QWidget>

class KitCanvas : public QWidget {
  public:
    KitCanvas(int number, QWidget* parent);

    int number() const { return number_; }
    QImage& image() { return image_; }
    KitPainterDevice& device() { return device_; }
    // Window units 0-9999 of a logical position.
    void ToWindowUnits(QPointF position, int& x, int& y) const;
    // The logical position of window units.
    QPointF FromWindowUnits(int x, int y) const;
    // Posts a key press with the pointer's last position over this window, as a key
    // event carries it.
    void PostKey(int code);
    // While set, size changes are the program's own and post no resize event.
    void SetProgramResizing(bool on) { programResizing_ = on; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PostMouse(int type, const QMouseEvent* event, int button);
    void Reallocate();

    int number_;
    QImage image_;
    KitPainterDevice device_;
    bool programResizing_ = false;
    QPointF pointer_; // where the last mouse event found the pointer
};

// The kit's key code of a key press; 0 for keys the program does not see.
int KitKeyCode(const QKeyEvent* event);
