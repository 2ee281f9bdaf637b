#include "app/command_line.h"

#include <string>
#include <string_view>
#include <variant>

#include "app/worksheet_arguments.h"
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
         {name} --working [--method МЕТОД] [--computed] [УРАВНЕНИЯ... | КОЕФИЦИЕНТИ... | ФАЙЛ]
         {name} --worksheet БРОЙ [--kind ВИД] [--level НИВО] [--versions К] [--seed НОМЕР]
                  [--title ЗАГЛАВИЕ] [--key ФАЙЛ] --output ФАЙЛ
         {name} --picture КАРТИНКА [--size ШxВ] [УРАВНЕНИЯ... | КОЕФИЦИЕНТИ... | ФАЙЛ]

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
  --working [...]           извежда хода на решението на системата, дадена както на --solve
    --method МЕТОД          cramer (правилото на Крамер, ако не е даден), substitution
                            (заместване), elimination (събиране) или gauss (метод на Гаус)
    --computed              след хода по правилото на Крамер и как го пресмята програмата
  --worksheet БРОЙ          без прозорец записва работен лист в PDF: БРОЙ системи
                            (от 1 до 100), номерирани, с място за решаване под всяка
                            и с отговорите след тях
    --kind ВИД              integers (цели отговори, ако не е дадено), fractions (дробни),
                            none (без решение), infinite (безброй решения) или mixed
                            (смесени: по една десета без решение и с безброй решения,
                            една пета с дробни, другите с цели)
    --mix БРОЕВЕ            броевете на смесения лист, например
                            integers=6,fractions=2,none=1,infinite=1 (сборът е БРОЙ)
    --level НИВО            easy (коефициенти до 5, |D| до 30, другите детерминанти
                            до 100), medium (до 9, 100 и 500; ако не е дадено) или
                            hard (без граници на детерминантите)
    --versions К            от 1 до 4 варианта (Вариант А, Б, В, Г), без обща система
    --key ФАЙЛ              отговорите в отделен PDF файл; листът е само със системите
    --method МЕТОД          редът под заглавието: cramer (ако не е дадено),
                            substitution, elimination или gauss
    --layout ИЗГЛЕД         normal (ако не е дадено) или compact (без място за решаване;
                            при две неизвестни в две колони)
    --seed НОМЕР            номерът на листа, от 0 до 4294967295 (в долния край на всяка
                            страница): същият номер със същите вид, ниво, броеве и
                            варианти дава същите системи; без него – нов, от 1 до 9999
    --title ЗАГЛАВИЕ        първият ред на листа; ако не е даден:
                            „{title}“
    --output ФАЙЛ           файлът, в който се записва листът
  --picture КАРТИНКА [...]  без прозорец записва картинката на системата (правите или
                            равнините и общите им точки) във файла КАРТИНКА: SVG или PNG
                            според окончанието; системата е дадена както на --solve
    --size ШxВ              размерът в точки, от 100 до 10000 всеки; ако не е даден: 800x600
  -h, --help                тази помощ
  --version                 версията
  -platform ИМЕ             платформата на Qt (xcb, wayland, ...)
  -display ДИСПЛЕЙ          X дисплеят

Другите опции на Qt (-reverse, -qwindowtitle, -stylesheet, ...) не променят прозореца.
Изход: 0 при решаване, 1 при грешка във входа или без дисплей, 2 при грешна опция.
С --worksheet: 0 при записан лист, 1 когато файлът не може да се запише, 2 при грешна опция.
С --picture: 0 при записана картинка, 1 при грешка във входа или когато файлът не може да се
запише, 2 при грешна опция.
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

// What follows --worksheet, read by ReadWorksheetArguments; `usage` and `see_help` frame an error.
CommandLine ReadWorksheet(const std::vector<std::string>& rest, const std::string& usage,
                          const std::string& see_help) {
  auto read = ReadWorksheetArguments(rest);
  if (const std::string* error = std::get_if<std::string>(&read)) {
    return Print(usage + *error + see_help, 2, true);
  }
  WorksheetArguments& arguments = std::get<WorksheetArguments>(read);
  CommandLine command;
  command.action = CommandLine::Action::kWorksheet;
  command.worksheet = std::move(arguments.request);
  command.seed_given = arguments.seed_given;
  command.output = std::move(arguments.output);
  command.key = std::move(arguments.key);
  return command;
}

// The options that lead what follows --working, "--method NAME" (or "--method=NAME") and
// "--computed", taken off `rest`; a usage error's words, or none.
std::optional<std::string> ReadWorkingOptions(std::vector<std::string>& rest,
                                              CommandLine& command) {
  WorkingRequest request;
  while (!rest.empty()) {
    std::string name = rest.front();
    std::optional<std::string> value;
    if (name.starts_with("--method=")) {
      value = name.substr(std::string_view("--method=").size());
      name = "--method";
    }
    if (name == "--computed") {
      request.computed = true;
    } else if (name == "--method") {
      if (!value) {
        if (rest.size() < 2) return "опцията „--method“ иска стойност";
        rest.erase(rest.begin());
        value = rest.front();
      }
      const std::optional<WorkingMethod> method = MethodNamed(*value);
      if (!method) return "непознат метод " + Quoted(*value) + ": методите са " + MethodNames();
      request.method = *method;
    } else {
      break;
    }
    rest.erase(rest.begin());
  }
  command.working = request;
  return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program) {
  const runtime::QtCommandLine read =
      runtime::ReadQtCommandLine(arguments, {"--solve", "--working", "--worksheet", "--picture"});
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
  if (read.stop == "--picture") return ReadPictureArguments(read.rest, program);
  CommandLine command;
  command.display = read.display;
  if (!read.positional.empty()) command.file = read.positional.front();
  if (read.stopped) {
    // --exact is the one option after --solve; every other argument is an entry as typed.
    std::vector<std::string> rest = read.rest;
    if (read.stop == "--working") {
      const std::optional<std::string> refusal = ReadWorkingOptions(rest, command);
      if (refusal) return Print(usage + *refusal + see_help, 2, true);
    } else if (!rest.empty() && rest.front() == "--exact") {
      command.exact = true;
      rest.erase(rest.begin());
    }
    switch (SolveArgumentsOf(rest.size(), program.n)) {
      case SolveArguments::kWrongCount:
        return Print(usage + read.stop + " иска " + std::to_string(program.n * (program.n + 1)) +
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
