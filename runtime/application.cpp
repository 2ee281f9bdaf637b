#include "runtime/application.h"

#include <QTimer>

#include "runtime/fonts.h"
#include "runtime/form_window.h"

namespace solver::runtime {

Application::Application(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {
  PrepareApplication();
}

Application::~Application() = default;

int Application::Exec() {
  // The icon is read once the event loop runs: the window need not wait for it to appear.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(ProgramIcon()); });
  return QApplication::exec();
}

void PrepareApplication() {
  InstallFontSubstitutions();
  FormWindow::InstallAccessibility();
}

QIcon ProgramIcon() {
  QIcon icon;
  // With its size given, each picture is read only when it is drawn.
  for (int size : {16, 32, 48}) {
    icon.addFile(QString(":/solver/icons/window-icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace solver::runtime
