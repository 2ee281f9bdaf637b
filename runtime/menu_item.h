#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace solver::runtime {

// The desktop's own keys for an action, where it has them.
enum class StandardShortcut { kNone, kCopy, kPaste, kOpen, kSave, kUndo, kRedo };

// What an item says and whether it can be chosen, where that follows the window's state.
struct MenuState {
  std::string caption;
  bool enabled = true;
};

// One item of a window's context menu: an action, or a submenu of actions.
struct MenuItem {
  MenuItem(std::string caption, std::function<void()> operation,
           StandardShortcut standard_shortcut = StandardShortcut::kNone, std::string shortcut = {})
      : caption(std::move(caption)),
        operation(std::move(operation)),
        standard_shortcut(standard_shortcut),
        shortcut(std::move(shortcut)) {}
  MenuItem(std::string caption, std::vector<MenuItem> submenu)
      : caption(std::move(caption)), submenu(std::move(submenu)) {}

  std::string caption;              // "&" marks the mnemonic letter
  std::function<void()> operation;  // empty for a submenu
  StandardShortcut standard_shortcut = StandardShortcut::kNone;
  std::string shortcut;  // otherwise its keys in portable form ("Ctrl+D"), or empty
  std::vector<MenuItem> submenu;
  // A checkable item shows a check mark that each choice of it turns over; it starts unchecked.
  bool checkable = false;
  // Where given, the item's caption and availability (an unavailable item's keys do nothing
  // either), asked again after every operation and as the menu opens; `caption` is the first.
  std::function<MenuState()> state;
};

}  // namespace solver::runtime
