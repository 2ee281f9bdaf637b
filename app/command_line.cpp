#include "app/command_line.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/classroom/exercise_kind.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "runtime/qt_command_line.h"

#ifndef SOLVER_VERSION
#define SOLVER_VERSION "unknown"
#endif

namespace solver {
namespace {

// The help, with {name}, {system}, {results}, {n}, {count}, {equations} and {example} filled
// in for the program; every example is one the program reads.
constexpr std::string_view kHelp = R"(Употреба: {name} [ОПЦИИ] [ФАЙЛ]
         {name} --solve [--exact] [УРАВНЕНИЯ... | КОЕФИЦИЕНТИ... | ФАЙЛ]
         {name} --worksheet БРОЙ [--kind ВИД] [--seed НОМЕР] [--title ЗАГЛАВИЕ] --output ФАЙЛ

Решава система от {system} по правилото на Крамер. Без опции отваря прозореца;
с ФАЙЛ системата от файла е въведена в него.

Опции:
  --solve [...]             решава без прозорец и извежда {results} или отговора. Дадени са
                            {n} уравнения, всяко в свой аргумент
                            ({name} --solve {equations}),
                            или {count} коефициента ред по ред, свободният член последен
                            ({name} --solve {example}), или, без
                            тях, системата се чете от стандартния вход като числа или
                            уравнения, както ги приема поставянето; където точният отговор е
                            друг, казва го на ред „Внимание:“
  --solve ФАЙЛ              решава системата от файла (текст, както го записва
                            „запиши системата…“); „-“ е стандартният вход
  --solve --exact [...]     точният отговор: дроби ("x = 8/7") или точният извод
  --worksheet БРОЙ          без прозорец записва работен лист в PDF: БРОЙ системи
                            (от 1 до 100), номерирани, с място за решаване под всяка
                            и с отговорите на последните страници
    --kind ВИД              integers (цели отговори, ако не е дадено), fractions (дробни),
                            none (без решение) или infinite (безброй решения)
    --seed НОМЕР            номерът на листа, от 0 до 4294967295 (в долния край на всяка
                            страница): същият номер дава същите системи; без него – нов
    --title ЗАГЛАВИЕ        първият ред на листа; ако не е даден:
                            „{title}“
    --output ФАЙЛ           файлът, в който се записва листът
  -h, --help                тази помощ
  --version                 версията
  -platform ИМЕ             платформата на Qt (xcb, wayland, ...)
  -display ДИСПЛЕЙ          X дисплеят

Другите опции на Qt (-reverse, -qwindowtitle, -stylesheet, ...) не променят прозореца.
Изход: 0 при решаване, 1 при грешка във входа или без дисплей, 2 при грешна опция.
С --worksheet: 0 при записан лист, 1 когато файлът не може да се запише, 2 при грешна опция.
)";

std::string Fill(std::string text, std::string_view key, std::string_view value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    text.replace(at, key.size(), value);
    at += value.size();
  }
  return text;
}

std::string HelpText(const ProgramInfo& program) {
  const bool three = program.n == 3;
  std::string help(kHelp);
  help = Fill(help, "{name}", program.name);
  help = Fill(help, "{system}",
              three ? "три линейни уравнения с неизвестни x, y, z"
                    : "две линейни уравнения с неизвестни x, y");
  help = Fill(help, "{results}", three ? "x=, y=, z=" : "x=, y=");
  help = Fill(help, "{n}", three ? "3" : "2");
  help = Fill(help, "{count}", three ? "12" : "6");
  help = Fill(help, "{title}", messages::kWorksheetDefaultTitle);
  help = Fill(
      help, "{equations}",
      three ? "'x + y + z = 6' '2x - y + z = 3' 'x + 2y - z = 2,5'" : "'2x + 3y = 8' 'x - y = -1'");
  return Fill(help, "{example}", three ? "1 1 1 6  2 -1 1 3  1 2 -1 2,5" : "2 3 8  1 -1 -1");
}

// An argument as a usage error quotes it: its control characters shown, nothing invisible.
std::string Quoted(std::string_view argument) { return TerminalText(QuotedText(argument)); }

CommandLine Print(std::string text, int exit_code, bool is_error) {
  CommandLine command;
  command.action = CommandLine::Action::kPrint;
  command.text = std::move(text);
  command.exit_code = exit_code;
  command.text_is_error = is_error;
  return command;
}

// A whole number of digits alone, within [low, high]; none for anything else.
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t low,
                                         std::uint64_t high) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

// What follows --worksheet: the count first, then its options, each "--name value" or
// "--name=value", in any order; --output among them. `usage` and `see_help` frame an error.
CommandLine ReadWorksheet(const std::vector<std::string>& rest, const std::string& usage,
                          const std::string& see_help) {
  const auto refuse = [&](const std::string& what) {
    return Print(usage + what + see_help, 2, true);
  };
  const std::string range = "от 1 до " + std::to_string(kMaxWorksheetSystems);
  if (rest.empty() || rest.front().starts_with("-")) {
    return refuse("--worksheet иска брой системи, " + range);
  }
  CommandLine command;
  command.action = CommandLine::Action::kWorksheet;
  command.worksheet.title = messages::kWorksheetDefaultTitle;
  const std::optional<std::uint64_t> count =
      WholeNumber(rest.front(), 1, static_cast<std::uint64_t>(kMaxWorksheetSystems));
  if (!count) {
    return refuse("броят системи е цяло число " + range + ", а е даден " + Quoted(rest.front()));
  }
  command.worksheet.count = static_cast<int>(*count);
  bool output_given = false;
  for (std::size_t k = 1; k < rest.size(); ++k) {
    std::string name = rest[k];
    std::optional<std::string> value;
    if (const std::size_t equals = name.find('=');
        name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name != "--kind" && name != "--seed" && name != "--title" && name != "--output") {
      if (name.starts_with("-")) return refuse("непозната опция " + Quoted(name));
      return refuse("неочакван аргумент " + Quoted(name));
    }
    if (!value) {
      if (k + 1 == rest.size()) return refuse("опцията " + Quoted(name) + " иска стойност");
      value = rest[++k];
    }
    if (name == "--kind") {
      const std::optional<ExerciseKind> kind = KindNamed(*value);
      if (!kind) {
        return refuse("непознат вид задачи " + Quoted(*value) + ": видовете са " + KindNames());
      }
      command.worksheet.kind = *kind;
    } else if (name == "--seed") {
      const std::optional<std::uint64_t> seed = WholeNumber(*value, 0, UINT32_MAX);
      if (!seed) {
        return refuse("номерът на листа (--seed) е цяло число от 0 до " +
                      std::to_string(UINT32_MAX) + ", а е даден " + Quoted(*value));
      }
      command.worksheet.seed = static_cast<std::uint32_t>(*seed);
      command.seed_given = true;
    } else if (name == "--title") {
      command.worksheet.title = *value;
    } else {
      if (value->empty()) return refuse("опцията „--output“ иска име на файл");
      command.output = *value;
      output_given = true;
    }
  }
  if (!output_given) return refuse("--worksheet иска --output ФАЙЛ, където да запише листа");
  return command;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program) {
  const runtime::QtCommandLine read =
      runtime::ReadQtCommandLine(arguments, {"--solve", "--worksheet"});
  const std::string usage = program.name + ": ";
  const std::string see_help = "; вижте " + program.name + " --help\n";
  if (!read.unknown.empty()) {
    return Print(usage + "непозната опция " + Quoted(read.unknown) + see_help, 2, true);
  }
  if (!read.missing_value.empty()) {
    return Print(usage + "опцията " + Quoted(read.missing_value) + " иска стойност" + see_help, 2,
                 true);
  }
  if (!read.unexpected_value.empty()) {
    return Print(
        usage + "опцията " + Quoted(read.unexpected_value) + " не приема стойност" + see_help, 2,
        true);
  }
  if (!read.error.empty()) return Print(usage + TerminalText(read.error) + see_help, 2, true);
  // One argument that is no option is the file to open; after --solve, what follows it is.
  const std::size_t files = read.stopped ? 0 : 1;
  if (read.positional.size() > files) {
    return Print(usage + "неочакван аргумент " + Quoted(read.positional[files]) + see_help, 2,
                 true);
  }
  if (read.help) return Print(HelpText(program), 0, false);
  if (read.version) return Print(program.name + " " + SOLVER_VERSION + "\n", 0, false);

  if (read.stop == "--worksheet") return ReadWorksheet(read.rest, usage, see_help);
  CommandLine command;
  command.display = read.display;
  if (!read.positional.empty()) command.file = read.positional.front();
  if (read.stopped) {
    // --exact is the one option after --solve; every other argument is an entry as typed.
    std::vector<std::string> rest = read.rest;
    if (!rest.empty() && rest.front() == "--exact") {
      command.exact = true;
      rest.erase(rest.begin());
    }
    switch (SolveArgumentsOf(rest.size(), program.n)) {
      case SolveArguments::kWrongCount:
        return Print(usage + "--solve иска " + std::to_string(program.n * (program.n + 1)) +
                         " коефициента, ред по ред, или " + std::to_string(program.n) +
                         " уравнения, а са дадени " + std::to_string(rest.size()) + see_help,
                     2, true);
      case SolveArguments::kFile:
        command.file = rest.front();
        break;
      case SolveArguments::kEquations:
        command.equations = std::move(rest);
        break;
      case SolveArguments::kEntries:
        command.entries = std::move(rest);
        break;
      case SolveArguments::kNone:
        break;
    }
    command.action = CommandLine::Action::kSolve;
  }
  return command;
}

SolveArguments SolveArgumentsOf(std::size_t count, int n) {
  if (count == 0) return SolveArguments::kNone;
  // One argument is no whole system: it names a file.
  if (count == 1) return SolveArguments::kFile;
  if (count == static_cast<std::size_t>(n)) return SolveArguments::kEquations;
  if (count == static_cast<std::size_t>(n * (n + 1))) return SolveArguments::kEntries;
  return SolveArguments::kWrongCount;
}

std::string OutputLostText(const ProgramInfo& program, bool answer) {
  return program.name + ": " + (answer ? "отговорът" : "текстът") +
         " не може да се запише в стандартния изход\n";
}

std::string InputUnreadableText(const ProgramInfo& program) {
  return program.name + ": стандартният вход не може да се прочете\n";
}

runtime::StartFailureTexts StartFailureTexts(const ProgramInfo& program) {
  return {program.name + ": няма дисплей, на който да се покаже прозорецът (DISPLAY или " +
              "WAYLAND_DISPLAY); без прозорец: " + program.name + " --solve",
          program.name + ": прозорецът не може да се отвори: "};
}

}  // namespace solver
