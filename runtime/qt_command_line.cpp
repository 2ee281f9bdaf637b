#include "runtime/qt_command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <optional>

#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

// Qt's own command-line options, copied here because Qt cannot be asked for them when the command
// line is read: that is before any QApplication exists (--solve, --help and --version need no
// display, and a QApplication made without one aborts in its platform plugin), and Qt keeps no
// list of them to give even then: QGuiApplication, QApplication and the platform plugin each pick
// theirs out of argv as they start. -platform and -display are handed on to Qt; the others would
// change what the window shows or how it is drawn: they are accepted, so that a launcher that
// passes them does not fail, and never handed on.
//
// Beside each, the library of Qt among whose strings the option was found, in Qt 6.4.2 (Debian
// 12) and in Qt 6.8.2 (Debian 13) alike. Those marked "older" are in neither: options of older
// Qt's X11 support and of other platforms, kept for the launchers that still pass them.
constexpr struct {
  std::string_view name;
  bool takes_value;
} kQtOptions[] = {
    // clang-format off
    {"platform",            true},         // Gui; handed on
    {"display",             true},         // XcbQpa; handed on
    {"platformpluginpath",  true},         // Gui
    {"platformtheme",       true},         // Gui
    {"plugin",              true},         // Gui
    {"qmljsdebugger",       true},         // Core
    {"qwindowgeometry",     true},         // Gui
    {"qwindowicon",         true},         // Gui
    {"qwindowtitle",        true},         // Gui
    {"session",             true},         // Gui
    {"style",               true},         // Widgets
    {"stylesheet",          true},         // Widgets
    {"geometry",            true},         // Gui, under xcb
    {"title",               true},         // Gui, under xcb
    {"icon",                true},         // Gui, under xcb
    {"name",                true},         // XcbQpa
    {"visual",              true},         // XcbQpa
    {"ncols",               true},         // older
    {"cmap",                true},         // older
    {"im",                  true},         // older
    {"inputstyle",          true},         // older
    {"fontengine",          true},         // older
    {"dialogs",             true},         // older
    {"reverse",             false},        // Gui
    {"widgetcount",         false},        // Widgets
    {"nograb",              false},        // XcbQpa
    {"dograb",              false},        // XcbQpa
    {"sync",                false},        // older
    {"testability",         false},        // Gui
    {"qdebug",              false},        // Widgets, where it does nothing
    {"qdevel",              false},        // Widgets, where it does nothing
    // clang-format on
};

// Whether a known option takes a value; none for an option nobody knows.
std::optional<bool> TakesValue(QStringView name) {
  if (name == u"h" || name == u"help" || name == u"version") return false;
  for (const auto& option : kQtOptions) {
    if (name == ToQString(option.name)) return option.takes_value;
  }
  return std::nullopt;
}

// Which option the parser found without its value, or with a value it takes none of: Qt says so
// only in an English sentence, so the arguments are read again here as the parser reads them.
void FindValueMistake(const QStringList& options, QtCommandLine& read) {
  for (qsizetype k = 1; k < options.size(); ++k) {
    const QString& argument = options[k];
    if (argument == u"--") return;
    if (argument.size() < 2 || !argument.startsWith(u'-')) continue;
    const QStringView word = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = word.indexOf(u'=');
    const std::optional<bool> takes_value = TakesValue(equals < 0 ? word : word.left(equals));
    if (!takes_value) continue;
    if (*takes_value && equals < 0) {
      if (k + 1 == options.size()) {
        read.missing_value = ToUtf8(argument);
        return;
      }
      ++k;  // the option's value, whatever it looks like
    } else if (!*takes_value && equals >= 0) {
      read.unexpected_value = ToUtf8(argument.left(argument.indexOf(u'=')));
      return;
    }
  }
}

}  // namespace

QtCommandLine ReadQtCommandLine(const std::vector<std::string>& arguments,
                                const std::vector<std::string_view>& stops) {
  QtCommandLine read;
  // A stop given as "--stop=value" is "--stop value", as the program's other options take it.
  const auto stop_of = [&stops](std::string_view argument) -> std::optional<std::string_view> {
    for (std::string_view stop : stops) {
      if (argument == stop || (argument.starts_with(stop) && argument.size() > stop.size() &&
                               argument[stop.size()] == '=')) {
        return stop;
      }
    }
    return std::nullopt;
  };
  const auto stopped_at = std::find_if(
      arguments.begin(), arguments.end(),
      [&stop_of](const std::string& argument) { return stop_of(argument).has_value(); });
  read.stopped = stopped_at != arguments.end();
  if (read.stopped) {
    read.stop = *stop_of(*stopped_at);
    if (stopped_at->size() > read.stop.size())
      read.rest.push_back(stopped_at->substr(read.stop.size() + 1));
    read.rest.insert(read.rest.end(), stopped_at + 1, arguments.end());
  }
  QStringList options;
  for (auto argument = arguments.begin(); argument != stopped_at; ++argument) {
    options << ToQString(*argument);
  }
  if (options.isEmpty()) options << QString();  // the program's own name comes first

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  parser.addOptions({help, version});
  for (const auto& option : kQtOptions) {
    parser.addOption(option.takes_value ? QCommandLineOption(ToQString(option.name), {}, "value")
                                        : QCommandLineOption(ToQString(option.name)));
  }

  if (!parser.parse(options)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) read.unknown = ToUtf8(unknown.first());
    FindValueMistake(options, read);
    if (read.unknown.empty() && read.missing_value.empty() && read.unexpected_value.empty()) {
      read.error = ToUtf8(parser.errorText());
    }
    return read;
  }
  for (const QString& argument : parser.positionalArguments()) {
    read.positional.push_back(ToUtf8(argument));
  }
  read.help = parser.isSet(help);
  read.version = parser.isSet(version);
  read.display.platform = ToUtf8(parser.value("platform"));
  read.display.display = ToUtf8(parser.value("display"));
  return read;
}

}  // namespace solver::runtime
