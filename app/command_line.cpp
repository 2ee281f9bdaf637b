#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "runtime/qt_text.h"

#ifndef SOLVER_VERSION
#define SOLVER_VERSION "unknown"
#endif

namespace solver {
namespace {

// Qt's own options that would change what the window shows: accepted, so that a launcher that
// passes them does not fail, and never handed on to Qt.
constexpr std::string_view kIgnoredWithValue[] = {
    "qwindowtitle",  "qwindowgeometry",    "qwindowicon", "stylesheet", "style", "session",
    "platformtheme", "platformpluginpath", "plugin",      "geometry",   "title", "name"};
constexpr std::string_view kIgnoredFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

std::string HelpText(const ProgramInfo& program) {
  const std::string& name = program.name;
  const bool three = program.n == 3;
  const std::string count = three ? "12" : "6";
  const std::string example = three ? "1 1 1 6  2 -1 1 3  1 2 -1 2,5" : "2 3 8  1 -1 -1";
  return "Употреба: " + name + " [ОПЦИИ]\n" + "         " + name + " --solve [КОЕФИЦИЕНТИ...]\n\n" +
         (three ? "Решава система от три линейни уравнения с неизвестни x, y, z"
                : "Решава система от две линейни уравнения с неизвестни x, y") +
         " по правилото на Крамер.\nБез опции отваря прозореца.\n\n" +
         "Опции:\n"
         "  --solve [КОЕФИЦИЕНТИ...]  решава без прозорец и извежда x=, y=" +
         (three ? ", z=" : "") +
         " или отговора;\n"
         "                            " +
         count +
         " коефициента ред по ред, свободният член последен\n"
         "                            (" +
         name + " --solve " + example +
         "), или, без тях,\n"
         "                            системата от стандартния вход: числата или уравненията\n"
         "                            (\"2x - y + z = 3\"), както ги приема поставянето\n"
         "  -h, --help                тази помощ\n"
         "  --version                 версията\n"
         "  -platform ИМЕ             платформата на Qt (xcb, wayland, ...)\n"
         "  -display ДИСПЛЕЙ          X дисплеят\n\n"
         "Другите опции на Qt (-reverse, -qwindowtitle, -stylesheet, ...) не променят прозореца.\n"
         "Изход: 0 при решаване, 1 при грешка във входа или без дисплей, 2 при грешна опция.\n";
}

CommandLine Print(std::string text, int exit_code, bool is_error) {
  CommandLine command;
  command.action = CommandLine::Action::kPrint;
  command.text = std::move(text);
  command.exit_code = exit_code;
  command.text_is_error = is_error;
  return command;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program) {
  // Everything after --solve is an entry, negative numbers included.
  const auto solve = std::find(arguments.begin(), arguments.end(), "--solve");
  QStringList options;
  for (auto argument = arguments.begin(); argument != solve; ++argument) {
    options << runtime::ToQString(*argument);
  }
  if (options.isEmpty()) options << runtime::ToQString(program.name);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  const QCommandLineOption platform("platform", {}, "name");
  const QCommandLineOption display("display", {}, "name");
  parser.addOptions({help, version, platform, display});
  for (std::string_view name : kIgnoredWithValue) {
    parser.addOption(QCommandLineOption(runtime::ToQString(name), {}, "value"));
  }
  for (std::string_view name : kIgnoredFlags) {
    parser.addOption(QCommandLineOption(runtime::ToQString(name)));
  }

  const std::string usage = program.name + ": ";
  const std::string see_help = "; вижте " + program.name + " --help\n";
  if (!parser.parse(options)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return Print(usage + "непозната опция „" + runtime::ToUtf8(unknown.first()) + "“" + see_help,
                   2, true);
    }
    return Print(usage + runtime::ToUtf8(parser.errorText()) + see_help, 2, true);
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Print(usage + "неочакван аргумент „" +
                     runtime::ToUtf8(parser.positionalArguments().first()) + "“" + see_help,
                 2, true);
  }
  if (parser.isSet(help)) return Print(HelpText(program), 0, false);
  if (parser.isSet(version)) return Print(program.name + " " + SOLVER_VERSION + "\n", 0, false);

  CommandLine command;
  command.display.platform = runtime::ToUtf8(parser.value(platform));
  command.display.display = runtime::ToUtf8(parser.value(display));
  if (solve != arguments.end()) {
    command.action = CommandLine::Action::kSolve;
    command.entries.assign(solve + 1, arguments.end());
  }
  return command;
}

}  // namespace solver
