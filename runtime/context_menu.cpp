#include "runtime/context_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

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
    case StandardShortcut::kNew:
      return QKeySequence::keyBindings(QKeySequence::New);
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

// An item as made at the start: its action, or a submenu's caption and items. The menu is laid out
// from these when it is first wanted.
struct MenuEntry {
  QAction* action = nullptr;
  QString caption;
  std::vector<MenuEntry> submenu;
};

std::vector<MenuEntry> MakeActions(FormWindow* window, const std::vector<MenuItem>& items,
                                   const std::function<void(const std::function<void()>&)>& run,
                                   std::vector<StatedAction>& stated,
                                   QActionGroup* group = nullptr) {
  std::vector<MenuEntry> entries;
  for (const MenuItem& item : items) {
    if (!item.submenu.empty()) {
      entries.push_back({nullptr, ToQString(item.caption),
                         MakeActions(window, item.submenu, run, stated,
                                     item.exclusive ? new QActionGroup(window) : nullptr)});
      continue;
    }
    auto* action = new QAction(ToQString(item.caption), window);
    action->setShortcuts(KeysOf(item));
    action->setCheckable(item.checkable);
    action->setChecked(item.checkable && item.checked);
    if (group != nullptr && item.checkable) group->addAction(action);
    action->setShortcutContext(Qt::WindowShortcut);
    // Context menus hide shortcuts on some desktops unless told; here they are how the keys are
    // learnt.
    action->setShortcutVisibleInContextMenu(true);
    QObject::connect(action, &QAction::triggered, window,
                     [run, operation = item.operation] { run(operation); });
    // So that the keys work while the menu is closed, and before it is first made.
    window->addAction(action);
    if (item.state) stated.push_back({action, item.state});
    entries.push_back({action, {}, {}});
  }
  return entries;
}

void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    if (entry.action != nullptr) {
      menu->addAction(entry.action);
    } else {
      AddEntries(menu->addMenu(entry.caption), entry.submenu);
    }
  }
}

}  // namespace

std::function<void()> BuildContextMenu(
    FormWindow* window, const std::vector<MenuItem>& items,
    const std::function<void(const std::function<void()>&)>& run) {
  std::vector<StatedAction> stated;
  std::vector<MenuEntry> entries = MakeActions(window, items, run, stated);
  auto refresh = [stated] {
    for (const StatedAction& item : stated) {
      const MenuState state = item.state();
      item.action->setText(ToQString(state.caption));
      item.action->setEnabled(state.enabled);
    }
  };
  refresh();
  window->SetContextMenu([window, entries = std::move(entries), refresh] {
    auto* menu = new QMenu(window);
    AddEntries(menu, entries);
    QObject::connect(menu, &QMenu::aboutToShow, menu, refresh);
    return menu;
  });
  // The keys that open a context menu where no mouse is used.
  auto* open = new QAction(window);
  open->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
  open->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(open, &QAction::triggered, window, [window] { window->OpenContextMenu(); });
  window->addAction(open);
  return refresh;
}

}  // namespace solver::runtime
