// The top-level widget of a kit window: a close box asks the program (type 9) instead
// of closing, and keys that reach it go to the queue.
#pragma once
#include <QMainWindow>

class KitFrame : public QMainWindow {
  public:
    KitFrame(int number, QWidget* parent);
    int number() const { return number_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int number_;
};
