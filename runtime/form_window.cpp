#include "runtime/form_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QUrl>

#include "runtime/announcer.h"

namespace solver::runtime {
namespace {

QAccessibleInterface* WindowAccessible(const QString& key, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (key == QLatin1String(FormWindow::staticMetaObject.className())) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (key == QLatin1String(Announcer::staticMetaObject.className())) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void FormWindow::InstallAccessibility() { QAccessible::installFactory(WindowAccessible); }

// The desktop's palette reaches the window as a change of its own palette. Recolouring sets the
// palette again, which must not recolour once more.
void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && recolour_ && !recolouring_) {
    recolouring_ = true;
    recolour_();
    recolouring_ = false;
  }
}

// Labels, frames and buttons leave the event to the window, so a right-click anywhere opens it.
void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = ContextMenu();
  if (menu == nullptr) {
    event->ignore();
    return;
  }
  menu->popup(event->globalPos());
  event->accept();
}

void FormWindow::AcceptDrops(QString suffix, std::function<void(const QString&)> file,
                             std::function<void(const QString&)> text) {
  drop_suffix_ = std::move(suffix);
  drop_file_ = std::move(file);
  drop_text_ = std::move(text);
  setAcceptDrops(true);
}

// A file manager offers the file's name as text too: where files are dropped, the text is theirs
// and no system.
QString FormWindow::DroppedFile(const QMimeData& data) const {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  return path.endsWith(drop_suffix_, Qt::CaseInsensitive) ? path : QString();
}

bool FormWindow::Takes(const QMimeData& data) const {
  if (data.hasUrls()) return !DroppedFile(data).isEmpty();
  return data.hasText();
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (Takes(*event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void FormWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (Takes(*event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void FormWindow::dropEvent(QDropEvent* event) {
  const QMimeData& data = *event->mimeData();
  if (!Takes(data)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The operation opens dialogs of its own: it runs once the drop has been answered, so that the
  // program the drag came from is not kept waiting.
  const QString file = DroppedFile(data);
  const QString text = data.hasUrls() ? QString() : data.text();
  QMetaObject::invokeMethod(
      this,
      [this, file, text] {
        if (!file.isEmpty()) {
          if (drop_file_) drop_file_(file);
        } else if (drop_text_) {
          drop_text_(text);
        }
      },
      Qt::QueuedConnection);
}

QMenu* FormWindow::ContextMenu() {
  if (menu_ == nullptr && make_menu_) menu_ = make_menu_();
  return menu_;
}

void FormWindow::OpenContextMenu() {
  QMenu* menu = ContextMenu();
  if (menu == nullptr) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != this) focus = this;
  menu->popup(focus->mapToGlobal(focus->rect().center()));
}

}  // namespace solver::runtime
