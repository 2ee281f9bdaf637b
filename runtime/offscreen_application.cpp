#include "runtime/offscreen_application.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <string>

namespace solver::runtime {
namespace {

QtMessageHandler quieted = nullptr;

void DropStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && quieted != nullptr) quieted(type, context, message);
}

// Qt keeps argc and argv for the application's life: they live as long as it.
std::string name;
char option[] = "-platform";
char platform[] = "offscreen";
char* argv[] = {nullptr, option, platform, nullptr};
int argc = 3;

}  // namespace

OffscreenApplication::OffscreenApplication(std::string_view program) {
  // The platform named on Qt's own command line goes before QT_QPA_PLATFORM; the program's name
  // comes first, for what is said on standard error.
  name = std::string(program);
  argv[0] = name.data();
  argc = 3;
  quieted = qInstallMessageHandler(DropStartMessage);
  application_ = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(quieted);
}

OffscreenApplication::~OffscreenApplication() = default;

}  // namespace solver::runtime
