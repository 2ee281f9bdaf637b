#include "runtime/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

// Qt's own options (QGuiApplication's, QApplication's and X11's), which would change what the
// window shows or how it is drawn: accepted, so that a launcher that passes them does not fail,
// and never handed on to Qt.
constexpr std::string_view kIgnoredWithValue[] = {"platformpluginpath",
                                                  "platformtheme",
                                                  "plugin",
                                                  "qmljsdebugger",
                                                  "qwindowgeometry",
                                                  "qwindowicon",
                                                  "qwindowtitle",
                                                  "session",
                                                  "style",
                                                  "stylesheet",
                                                  "geometry",
                                                  "title",
                                                  "name",
                                                  "visual",
                                                  "ncols",
                                                  "cmap",
                                                  "im",
                                                  "inputstyle",
                                                  "fontengine",
                                                  "dialogs"};
constexpr std::string_view kIgnoredFlags[] = {"reverse", "widgetcount", "nograb",
                                              "dograb",  "sync",        "testability"};

}  // namespace

QtCommandLine ReadQtCommandLine(const std::vector<std::string>& arguments, std::string_view stop) {
  QtCommandLine read;
  const auto stopped_at = std::find(arguments.begin(), arguments.end(), stop);
  read.stopped = stopped_at != arguments.end();
  if (read.stopped) read.rest.assign(stopped_at + 1, arguments.end());
  QStringList options;
  for (auto argument = arguments.begin(); argument != stopped_at; ++argument) {
    options << ToQString(*argument);
  }
  if (options.isEmpty()) options << QString();  // the program's own name comes first

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  const QCommandLineOption platform("platform", {}, "name");
  const QCommandLineOption display("display", {}, "name");
  parser.addOptions({help, version, platform, display});
  for (std::string_view name : kIgnoredWithValue) {
    parser.addOption(QCommandLineOption(ToQString(name), {}, "value"));
  }
  for (std::string_view name : kIgnoredFlags) parser.addOption(QCommandLineOption(ToQString(name)));

  if (!parser.parse(options)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) read.unknown = ToUtf8(unknown.first());
    read.error = ToUtf8(parser.errorText());
    return read;
  }
  if (!parser.positionalArguments().isEmpty()) {
    read.unexpected = ToUtf8(parser.positionalArguments().first());
    return read;
  }
  read.help = parser.isSet(help);
  read.version = parser.isSet(version);
  read.display.platform = ToUtf8(parser.value(platform));
  read.display.display = ToUtf8(parser.value(display));
  return read;
}

}  // namespace solver::runtime
