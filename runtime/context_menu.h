#pragma once

#include <functional>
#include <vector>

#include "runtime/form_window.h"
#include "runtime/menu_item.h"

namespace solver::runtime {

// Builds the window's context menu from its items. Each action's keys work anywhere in the window,
// with the menu open or not; the menu opens on a right-click anywhere in the window, on the Menu
// key and on Shift+F10. `run` runs an item's operation as the window runs a click. The actions are
// made at once, for their keys; the menu that shows them only as it is first wanted
// (FormWindow::ContextMenu), which the window's first frame does not wait for. The menu asks its
// items with a state for it as it opens; the function returned asks them at any other time.
std::function<void()> BuildContextMenu(
    FormWindow* window, const std::vector<MenuItem>& items,
    const std::function<void(const std::function<void()>&)>& run);

}  // namespace solver::runtime
