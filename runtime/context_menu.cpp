#include "runtime/context_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>

#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

QList<QKeySequence> KeysOf(const MenuItem& item) {
  switch (item.standard_shortcut) {
    case StandardShortcut::kCopy:
      return QKeySequence::keyBindings(QKeySequence::Copy);
    case StandardShortcut::kPaste:
      return QKeySequence::keyBindings(QKeySequence::Paste);
    case StandardShortcut::kOpen:
      return QKeySequence::keyBindings(QKeySequence::Open);
    case StandardShortcut::kSave:
      return QKeySequence::keyBindings(QKeySequence::Save);
    case StandardShortcut::kUndo:
      return QKeySequence::keyBindings(QKeySequence::Undo);
    case StandardShortcut::kRedo:
      return QKeySequence::keyBindings(QKeySequence::Redo);
    case StandardShortcut::kNone:
      break;
  }
  if (item.shortcut.empty()) return {};
  return {QKeySequence(ToQString(item.shortcut), QKeySequence::PortableText)};
}

struct StatedAction {
  QAction* action;
  std::function<MenuState()> state;
};

void AddItems(QMenu* menu, FormWindow* window, const std::vector<MenuItem>& items,
              const std::function<void(const std::function<void()>&)>& run,
              std::vector<StatedAction>& stated) {
  for (const MenuItem& item : items) {
    if (!item.submenu.empty()) {
      QMenu* submenu = menu->addMenu(ToQString(item.caption));
      AddItems(submenu, window, item.submenu, run, stated);
      continue;
    }
    auto* action = new QAction(ToQString(item.caption), window);
    action->setShortcuts(KeysOf(item));
    action->setCheckable(item.checkable);
    action->setShortcutContext(Qt::WindowShortcut);
    // Context menus hide shortcuts on some desktops unless told; here they are how the keys are
    // learnt.
    action->setShortcutVisibleInContextMenu(true);
    QObject::connect(action, &QAction::triggered, window,
                     [run, operation = item.operation] { run(operation); });
    menu->addAction(action);
    // So that the keys work while the menu is closed.
    window->addAction(action);
    if (item.state) stated.push_back({action, item.state});
  }
}

}  // namespace

ContextMenu BuildContextMenu(FormWindow* window, const std::vector<MenuItem>& items,
                             const std::function<void(const std::function<void()>&)>& run) {
  auto* menu = new QMenu(window);
  std::vector<StatedAction> stated;
  AddItems(menu, window, items, run, stated);
  auto refresh = [stated] {
    for (const StatedAction& item : stated) {
      const MenuState state = item.state();
      item.action->setText(ToQString(state.caption));
      item.action->setEnabled(state.enabled);
    }
  };
  refresh();
  QObject::connect(menu, &QMenu::aboutToShow, menu, refresh);
  window->SetContextMenu(menu);
  // The keys that open a context menu where no mouse is used.
  auto* open = new QAction(window);
  open->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
  open->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(open, &QAction::triggered, window, [window] { window->OpenContextMenu(); });
  window->addAction(open);
  return {menu, refresh};
}

}  // namespace solver::runtime
