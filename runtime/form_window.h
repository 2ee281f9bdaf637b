#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace solver::runtime {

// The program's window. Its own class lets assistive tools be told that it is an application
// window (a bare QWidget reads as an anonymous filler), and lets it follow the desktop's theme.
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow() = default;

  // Called whenever the desktop's palette changes (a switch between a light and a dark theme).
  void OnThemeChange(std::function<void()> recolour) { recolour_ = std::move(recolour); }

  // The menu that a right-click anywhere in the window or the Menu key opens.
  void SetContextMenu(QMenu* menu) { menu_ = menu; }
  // Opens it below the control that has the focus, as from the keyboard.
  void OpenContextMenu();

  // Makes assistive tools see every FormWindow as an application window. A start-up step.
  static void InstallAccessibility();

 protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<void()> recolour_;
  QPointer<QMenu> menu_;
  bool recolouring_ = false;
};

}  // namespace solver::runtime
