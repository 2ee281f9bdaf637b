#include "core/runtime/form_window.h"

#include <QAccessibleWidget>

namespace solver::runtime {
namespace {

QAccessibleInterface* WindowAccessible(const QString& key, QObject* object) {
  if (key == QLatin1String(FormWindow::staticMetaObject.className()) && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

FormWindow::FormWindow() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowAccessible);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace solver::runtime
