// Menu bars, toolbars and floating menus built from the registered resources.
#include "kit/kit_menus.h"

#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_resources.h"
#include "kit/kit_testing.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

QIcon KitToolbarIcon(const std::string& name, const std::string& tip);

namespace {

// The registry for the whole process: menu and toolbar resources by id, plus the one floating menu
// and its actions by command id. It is a multimap because one command may sit on several items.
// The QPointer turns null once the popup is deleted.
struct KitMenuResources {
    std::map<int, MenuResource> menus;
    std::map<int, ToolbarResource> toolbars;
    QPointer<QMenu> floating;
    std::multimap<int, QAction*> floatingActions;
};

// A function-local static, so the registry is built on first use.
KitMenuResources& Resources()
{
    static KitMenuResources r;
    return r;
}

// Turns a chosen command into a MenuSelect event for the window that built the item, with the
// command id in value1. An item with id 0 posts 0.
void PostCommand(int window, int id)
{
    EventRecord record;
    record.win = window;
    record.value1 = id;
    KitPostEvent(MenuSelect, record);
}

// The shortcut text goes after a tab, so QMenu shows it in its shortcut column.
QString Label(const MenuItemResource& item)
{
    QString label = KitText(item.label);
    // Shortcuts with a modifier work through Qt; plain keys reach the program as key
    // events and are only shown.
    if (!item.shortcut.empty())
        label += QLatin1Char('\t') + KitText(item.shortcut);
    return label;
}

// Fills the menu recursively. A separator adds a line, an item with children becomes a sub-menu,
// and any other item becomes an action that posts its id, 0 included. Only nonzero ids enter
// actions, so only those can be greyed or ticked. A sub-menu's id only registers the sub-menu for
// state changes; choosing it posts nothing.
void AddItems(QMenu* menu, const std::vector<MenuItemResource>& items, int window,
              std::multimap<int, QAction*>& actions)
{
    for (const MenuItemResource& item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(KitText(item.label));
            sub->menuAction()->setStatusTip(KitText(item.help));
            if (item.id)
                actions.emplace(item.id, sub->menuAction());
            AddItems(sub, item.items, window, actions);
            continue;
        }
        QAction* action = menu->addAction(Label(item));
        action->setStatusTip(KitText(item.help));
        // Only a sequence whose first key holds Ctrl or Alt is bound as a Qt shortcut. For
        // example, "Ctrl+S" is bound, while "F1" only appears in the label.
        QKeySequence keys(KitText(item.shortcut));
        if (!keys.isEmpty() && (keys[0].keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            action->setShortcut(keys);
        int id = item.id;
        QObject::connect(action, &QAction::triggered, [window, id] { PostCommand(window, id); });
        if (id)
            actions.emplace(id, action);
    }
}

// Item 1 enables or greys, and item 2 makes the action checkable and then ticks or unticks it. Any
// other item changes nothing. Every action registered under the command is changed.
void Apply(const std::multimap<int, QAction*>& actions, int command, int item, int state)
{
    auto [from, to] = actions.equal_range(command);
    for (auto it = from; it != to; ++it) {
        if (item == 1) {
            it->second->setEnabled(state != 0);
        } else if (item == 2) {
            it->second->setCheckable(true);
            it->second->setChecked(state != 0);
        }
    }
}

// Reads only the first action registered under the command. The result is -1 for an unknown
// command or for an item other than 1 or 2, and otherwise 0 or 1.
int StateOf(const std::multimap<int, QAction*>& actions, int command, int item)
{
    auto it = actions.find(command);
    if (it == actions.end())
        return -1;
    return item == 1 ? it->second->isEnabled() : item == 2 ? it->second->isChecked() : -1;
}

} // namespace

// A later registration under the same id replaces the stored copy; bars already built keep their
// items until WMenu runs again.
void KitRegisterMenu(const MenuResource& menu)
{
    Resources().menus[menu.id] = menu;
}

void KitRegisterToolbar(const ToolbarResource& toolbar)
{
    Resources().toolbars[toolbar.id] = toolbar;
}

void WMenu(int id)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    w->canvas->SetProgramResizing(true);
    // The old bar's actions are forgotten before it is replaced or deleted, so no pointers into it
    // remain.
    w->menuActions.clear();
    w->menu = 0;
    auto it = Resources().menus.find(id);
    if (it == Resources().menus.end()) {
        if (QWidget* old = w->frame->menuWidget()) {
            w->frame->setMenuWidget(nullptr);
            delete old;
        }
        KitWindowSettle(*w);
        return;
    }
    // Each top-level entry becomes one menu of the bar. A top-level id registers that whole menu,
    // so it can be greyed as one.
    w->menu = id;
    auto* bar = new QMenuBar(w->frame);
    for (const MenuItemResource& top : it->second.items) {
        QMenu* menu = bar->addMenu(KitText(top.label));
        if (top.id)
            w->menuActions.emplace(top.id, menu->menuAction());
        AddItems(menu, top.items, w->number, w->menuActions);
    }
    w->frame->setMenuBar(bar); // deletes the old bar
    KitWindowSettle(*w);
}

void WMenuToolbar(int id)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    w->canvas->SetProgramResizing(true);
    w->toolbarActions.clear();
    // The old toolbar is taken out of the frame and deleted before any new one is built; its
    // actions were cleared just above.
    if (w->toolbar) {
        w->frame->removeToolBar(w->toolbar);
        delete w->toolbar;
        w->toolbar = nullptr;
    }
    w->toolbarId = 0;
    auto it = Resources().toolbars.find(id);
    if (it != Resources().toolbars.end()) {
        w->toolbarId = id;
        w->toolbar = new QToolBar(w->frame);
        w->toolbar->setMovable(false);
        w->toolbar->setIconSize(QSize(16, 16));
        for (const ToolbarButtonResource& b : it->second.buttons) {
            // A button with id 0 is a separator, so no button can carry command 0.
            if (b.id == 0) {
                w->toolbar->addSeparator();
                continue;
            }
            QAction* action = w->toolbar->addAction(KitToolbarIcon(b.icon, b.tip), KitText(b.tip));
            action->setStatusTip(KitText(b.tip));
            action->setCheckable(b.checkable);
            int window = w->number;
            int command = b.id;
            QObject::connect(action, &QAction::triggered,
                             [window, command] { PostCommand(window, command); });
            w->toolbarActions.emplace(b.id, action);
        }
        w->frame->addToolBar(w->toolbar);
    }
    KitWindowSettle(*w);
}

// Acts on the current window's menu bar and toolbar; the actions of an open floating menu are not
// changed.
void WMenuSetState(int command, int item, int state)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    Apply(w->menuActions, command, item, state);
    Apply(w->toolbarActions, command, item, state);
}

// Looks the window up by its number rather than taking the current one; an unknown window gives
// -1.
int KitMenuItemState(int window, int command, int item)
{
    KitWindow* w = KitFindWindow(window);
    return w ? StateOf(w->menuActions, command, item) : -1;
}

int KitToolbarButtonState(int window, int command, int item)
{
    KitWindow* w = KitFindWindow(window);
    return w ? StateOf(w->toolbarActions, command, item) : -1;
}

// Does nothing without a current window or for an unregistered menu. Any floating menu already
// open is dismissed first, so at most one exists. For example, a resource whose single entry
// "Edit" has children pops up Edit's items directly.
void WMenuFloating(int menu, int x, int y, int)
{
    KitWindow* w = KitCurrentWindowRecord();
    auto it = Resources().menus.find(menu);
    if (!w || it == Resources().menus.end())
        return;
    KitFloatingMenuDismiss();
    const std::vector<MenuItemResource>* items = &it->second.items;
    if (items->size() == 1 && !items->front().items.empty())
        items = &items->front().items;
    KitMenuResources& r = Resources();
    auto* popup = new QMenu(w->frame);
    // Closing the popup deletes it, and the QPointer then reads null, so KitFloatingMenuAction and
    // KitFloatingMenuOpen treat the menu as gone.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    r.floatingActions.clear();
    AddItems(popup, *items, w->number, r.floatingActions);
    r.floating = popup;
    // Not exec(): the choice comes back through the queue, a dismissal sends nothing.
    popup->popup(w->canvas->mapToGlobal(w->canvas->FromWindowUnits(x, y).toPoint()));
}

// The deletion waits for the event loop through deleteLater. The action map is cleared so it
// points into no deleted menu.
void KitFloatingMenuDismiss()
{
    KitMenuResources& r = Resources();
    if (r.floating) {
        r.floating->close();
        r.floating->deleteLater();
    }
    r.floating = nullptr;
    r.floatingActions.clear();
}

// Gives nullptr unless the floating menu is shown and holds the command. With several matches, the
// first registered action is returned.
QAction* KitFloatingMenuAction(int command)
{
    KitMenuResources& r = Resources();
    if (!r.floating || !r.floating->isVisible())
        return nullptr;
    auto it = r.floatingActions.find(command);
    return it == r.floatingActions.end() ? nullptr : it->second;
}

bool KitFloatingMenuOpen()
{
    return Resources().floating && Resources().floating->isVisible();
}
