#pragma once

#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QString>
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

  // The menu that a right-click anywhere in the window or the Menu key opens, made by `make` when
  // first wanted.
  void SetContextMenu(std::function<QMenu*()> make) { make_menu_ = std::move(make); }
  // That menu, made now if it was not yet; null where the window has none.
  QMenu* ContextMenu();
  // Opens it below the control that has the focus, as from the keyboard.
  void OpenContextMenu();

  // Makes assistive tools see every FormWindow as an application window, and an Announcer as a
  // notification. A start-up step.
  static void InstallAccessibility();

  // Takes drops: of one local file whose name ends in `suffix` (any case), given to `file` by its
  // path, or, where no file is dropped, of a text, given to `text`.
  void AcceptDrops(QString suffix, std::function<void(const QString&)> file,
                   std::function<void(const QString&)> text);

 protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The file a drop holds, if it is one the window takes; empty for none.
  QString DroppedFile(const QMimeData& data) const;
  bool Takes(const QMimeData& data) const;

  std::function<void()> recolour_;
  QString drop_suffix_;
  std::function<void(const QString&)> drop_file_;
  std::function<void(const QString&)> drop_text_;
  std::function<QMenu*()> make_menu_;
  QPointer<QMenu> menu_;
  bool recolouring_ = false;
};

}  // namespace solver::runtime
