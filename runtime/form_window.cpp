#include "runtime/form_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>

namespace solver::runtime {
namespace {

QAccessibleInterface* WindowAccessible(const QString& key, QObject* object) {
  if (key == QLatin1String(FormWindow::staticMetaObject.className()) && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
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
  if (menu_ == nullptr) {
    event->ignore();
    return;
  }
  menu_->popup(event->globalPos());
  event->accept();
}

void FormWindow::OpenContextMenu() {
  if (menu_ == nullptr) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != this) focus = this;
  menu_->popup(focus->mapToGlobal(focus->rect().center()));
}

}  // namespace solver::runtime
