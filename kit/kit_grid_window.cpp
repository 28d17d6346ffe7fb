// A loaded dialog shown inside a child window instead of its canvas, for grid editors that
// take their OK and Cancel from the window's menu rather than from push buttons.
#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_internal.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"

#include <QChildEvent>
#include <QMainWindow>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The client area of the window while it hosts a dialog. The dialog widget belongs to the
// dialog table, not to the window: it is handed back before Qt would delete it with us.
class GridHost : public QWidget {
  public:
    GridHost(QWidget* canvas, QWidget* dialog) : canvas_(canvas), dialog_(dialog)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(canvas);
        canvas->hide();
        dialog->setParent(this, Qt::Widget);
        layout->addWidget(dialog);
        dialog->show();
    }
    ~GridHost() override
    {
        if (dialog_) {
            dialog_->hide();
            dialog_->setParent(nullptr, Qt::Dialog);
        }
    }

  protected:
    // The dialog was unloaded: the window shows its canvas again.
    void childEvent(QChildEvent* event) override
    {
        if (event->removed() && event->child() == dialog_.data() && canvas_)
            canvas_->show();
        QWidget::childEvent(event);
    }

  private:
    QPointer<QWidget> canvas_;
    QPointer<QWidget> dialog_;
};

} // namespace

int WGridWindow(int window)
{
    KitWindow* w = KitFindWindow(window);
    LoadedDialog* dialog = KitCurrentDialog();
    if (!w || window == 0 || !dialog || !w->canvas || dynamic_cast<GridHost*>(w->frame->centralWidget()))
        return -1;
    // Shown first as any modeless dialog is, so that the transcript and the order in which
    // user acts find dialogs stay the kit's usual ones.
    WDialogShow(-1, -1, 0, 2);
    QWidget* canvas = w->frame->takeCentralWidget();
    w->frame->setCentralWidget(new GridHost(canvas, dialog->widget.get()));
    return 0;
}
