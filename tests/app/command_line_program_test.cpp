// The real programs' command-line habits, each run a process of its own without a display:
// --help and --version, an unknown option, no display, --solve, whose answers are the window's,
// bit for bit, and --worksheet, which writes a PDF without a display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/classroom/worksheet.h"
#include "core/solver/failure.h"
#include "core/text/read/system_reader.h"
#include "core/text/write/failure_report.h"
#include "core/text/write/system_writer.h"
#include "tests/support/pdf_tools.h"

namespace solver {
namespace {

struct ProcessResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// The folder of the test that runs, made on its first use in the temporary folder and removed,
// with all that the test and its programs wrote there, when the test ends; ctest runs the tests
// of this file side by side, and none leaves a file behind.
class TestFolder : public ::testing::EmptyTestEventListener {
 public:
  static const std::string& Path() {
    static TestFolder* const folder = [] {
      auto* listener = new TestFolder;  // owned by the listeners from here on
      ::testing::UnitTest::GetInstance()->listeners().Append(listener);
      return listener;
    }();
    if (folder->path_.empty()) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::string made =
          (std::filesystem::path(::testing::TempDir()) / (name + "_XXXXXX")).string();
      if (mkdtemp(made.data()) == nullptr) ADD_FAILURE() << "no folder " << made;
      folder->path_ = made;
    }
    return folder->path_;
  }

 private:
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
  }

  std::string path_;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Where a run's standard output or input goes instead of its file: a descriptor closed.
const std::string kClosed = "&-";

// The real program, with no display, its output captured. `output` and `input_from` name where
// standard output goes and standard input comes from, instead of the files of the run.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = "", const std::string& environment = "",
                         const std::string& output = "", const std::string& input_from = "") {
  // Each run of a test has files of its own.
  static int runs = 0;
  const std::string base = TestFolder::Path() + "/run" + std::to_string(++runs);
  std::ofstream(base + ".in") << input;
  std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " timeout 20 " + Quote(program);
  for (const std::string& argument : arguments) command += " " + Quote(argument);
  command += " <" + (input_from.empty() ? base + ".in" : input_from) + " >" +
             (output.empty() ? base + ".out" : output) + " 2>" + base + ".err";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(base + ".out"), Slurp(base + ".err")};
}

TEST(ProgramTest, PrintsHelpAndVersionAndRefusesUnknownOptionsWithoutADisplay) {
  for (const char* program : {SOLVER_TRISOLVE, SOLVER_BISOLVE}) {
    SCOPED_TRACE(program);
    const ProcessResult help = RunProgram(program, {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--solve"), std::string::npos) << help.out;
    const ProcessResult version = RunProgram(program, {"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_NE(version.out.find(" 1."), std::string::npos) << version.out;
    const ProcessResult unknown = RunProgram(program, {"--bogus"});
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_EQ(unknown.err.find('\n'), unknown.err.size() - 1) << unknown.err;
  }
}

// What the platform says while it starts is held back, and let through once when it has started:
// here Qt's report of where it looks for its own platform plugins, which it makes once.
TEST(ProgramTest, StartMessagesComeThroughOnce) {
  const ProcessResult run = RunProgram(
      SOLVER_TRISOLVE, {}, "",
      "QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=offscreen timeout --preserve-status -s TERM 2");
  const std::string said = "plugins/platforms\" ...";
  const std::size_t first = run.err.find(said);
  ASSERT_NE(first, std::string::npos) << run.err.substr(0, 2000);
  EXPECT_EQ(run.err.find(said, first + 1), std::string::npos) << run.err.substr(0, 2000);
}

// Without any of the window's faces the captions may come as empty boxes: the program says which
// fonts to install, once its window is up, and goes on; with one of them it says nothing.
TEST(ProgramTest, SaysWhichFontsToInstallWhereTheWindowHasNone) {
  const std::string advice =
      "trisolve: не е инсталиран нито един от шрифтовете на прозореца (Liberation Sans, Arimo, "
      "Arial, DejaVu Sans) и надписите може да не се виждат; инсталирайте fonts-liberation2 "
      "(Debian 12), fonts-liberation (Debian 13) или fonts-dejavu-core\n";
  const struct {
    const char* name;
    std::string fonts;  // a fontconfig configuration, or the system's own
    bool advised;
  } kCases[] = {
      {"NoFontAtAll", "FONTCONFIG_FILE=" SOLVER_TEST_FONTS "/no-fonts.conf", true},
      {"DejaVuSansAlone", "FONTCONFIG_FILE=" SOLVER_TEST_FONTS "/no-liberation-fonts.conf", false},
      {"AsInstalled", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run =
        RunProgram(SOLVER_TRISOLVE, {}, "",
                   c.fonts + " QT_QPA_PLATFORM=offscreen timeout --preserve-status -s TERM 2");
    EXPECT_EQ(run.err.find(advice) != std::string::npos, c.advised) << run.err;
  }
}

// A platform that cannot start for another reason says so, with Qt's reason, in one line.
TEST(ProgramTest, APlatformThatCannotStartSaysWhy) {
  const ProcessResult run = RunProgram(SOLVER_TRISOLVE, {"-platform", "nosuchplatform"});
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find("прозорецът не може да се отвори"), std::string::npos) << run.err;
}

// A text that cannot be written is a failure, and says so where it can: the help, the version
// and the answer of a solve, to a full disk or to a closed descriptor.
TEST(ProgramTest, FailsAndSaysSoWhenItsOutputCannotBeWritten) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    const char* said;
  } kCases[] = {
      {{"--help"}, "/dev/full", "bisolve: текстът не може да се запише в стандартния изход\n"},
      {{"--version"}, kClosed, "bisolve: текстът не може да се запише в стандартния изход\n"},
      {{"--solve", "2", "3", "8", "1", "-1", "-1"},
       "/dev/full",
       "bisolve: отговорът не може да се запише в стандартния изход\n"},
      {{"--solve", "2", "3", "8", "1", "-1", "-1"},
       kClosed,
       "bisolve: отговорът не може да се запише в стандартния изход\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.front() + " >" + c.output);
    const ProcessResult run = RunProgram(SOLVER_BISOLVE, c.arguments, "", "", c.output);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, c.said);
  }
}

// A folder on the way that may not be searched is said to be so, not that there is no file. Root,
// whom no right stops, runs the program as nobody.
TEST(ProgramTest, SolveSaysAFolderOnTheWayIsClosed) {
  const std::string folder = ::testing::TempDir() + "/closed_" + std::to_string(getpid());
  std::filesystem::create_directories(folder + "/задачи");
  std::ofstream(folder + "/задачи/две.txt") << "2x + 3y = 8\nx - y = -1\n";
  ASSERT_EQ(chmod((folder + "/задачи").c_str(), 0), 0);
  const std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  const ProcessResult run =
      RunProgram(SOLVER_BISOLVE, {"--solve", folder + "/задачи/две.txt"}, "", as);
  chmod((folder + "/задачи").c_str(), 0700);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "Файлът „две.txt“ не може да се отвори: нямате право да влизате в някоя от папките по "
            "пътя до него.\n");
}

// A standard input that cannot be read is no empty system: it says so.
TEST(ProgramTest, SolveSaysWhenStandardInputCannotBeRead) {
  for (const std::string& input_from : {TestFolder::Path(), kClosed}) {
    SCOPED_TRACE(input_from);
    const ProcessResult run = RunProgram(SOLVER_TRISOLVE, {"--solve"}, "", "", "", input_from);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "trisolve: стандартният вход не може да се прочете\n");
  }
}

// Without a display: one line on standard error, exit code 1, no abort.
TEST(ProgramTest, WithoutADisplaySaysSoInOneLine) {
  for (const char* platform : {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=wayland", ""}) {
    SCOPED_TRACE(platform);
    const ProcessResult run = RunProgram(SOLVER_TRISOLVE, {}, "", platform);
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("дисплей"), std::string::npos) << run.err;
  }
}

// --solve answers as the window would: its results as the window writes them, in single
// precision where that differs from exact arithmetic, or the verdict's sentence.
TEST(ProgramTest, SolveAnswersAsTheWindowDoes) {
  const struct {
    int n;
    std::vector<std::string> entries;
    const char* answer;
    const char* warning = "";  // on standard error, where the exact answer is another
  } kSystems[] = {
      {3,
       {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"},
       "x = 1,1428572\ny = 2,0714285\nz = 2,7857144\n"},
      {3,
       {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
       "Системата има безброй решения!\n"},
      // D is 1 exactly, but 1e17 + 1 is 1e17 in double precision, so D evaluates to 0.
      {3,
       {"1E17", "1", "1E17", "1", "0", "1", "1", "1", "1", "0", "1", "1"},
       "Системата няма решение!\n",
       "Внимание: точният отговор е x = -99999999999999999, y = -99999999999999999, z = "
       "100000000000000000; показаният отговор идва от пресмятане със закръглени числа.\n"},
      {2, {"3", "0", "1", "0", "3", "2"}, "x = 0,33333334\ny = 0,6666667\n"},
      // 16777217 has no single: Dx is stored as 16777216.
      {2, {"1", "0", "16777217", "0", "1", "0"}, "x = 16777216\ny = 0\n"},
      // D = 1e-40 is below the normal single range, and still divides.
      {2, {"1E-20", "0", "1E-20", "0", "1E-20", "1E-20"}, "x = 1\ny = 1\n"},
      {2, {"0", "1", "1", "0", "-1", "1"}, "Системата няма решение!\n"},
      {2, {"-1,5e3", "2", "0,1", "7", "−2", "1e-3"}, "x = -6,764903e-05\ny = -0,0007367716\n"},
  };
  for (const auto& system : kSystems) {
    SCOPED_TRACE(system.entries.front() + " ... " + system.entries.back());
    std::vector<std::string> arguments = {"--solve"};
    arguments.insert(arguments.end(), system.entries.begin(), system.entries.end());
    const ProcessResult run =
        RunProgram(system.n == 3 ? SOLVER_TRISOLVE : SOLVER_BISOLVE, arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, system.answer);
    EXPECT_EQ(run.err, system.warning);
  }
}

// With no entries given, standard input is read in the forms a paste reads; a failure prints the
// failure report on standard error.
// --solve --exact prints the exact answer, from arguments or standard input.
TEST(ProgramTest, SolveExactlyPrintsFractions) {
  const ProcessResult arguments = RunProgram(
      SOLVER_TRISOLVE,
      {"--solve", "--exact", "1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
  EXPECT_EQ(arguments.exit_code, 0) << arguments.err;
  EXPECT_EQ(arguments.out, "x = 8/7\ny = 29/14\nz = 39/14\n");
  EXPECT_EQ(arguments.err, "");
  const ProcessResult input =
      RunProgram(SOLVER_BISOLVE, {"--solve", "--exact"}, "0,1 0,2 0,3\n0,3 0,6 0,9\n");
  EXPECT_EQ(input.exit_code, 0) << input.err;
  EXPECT_EQ(input.out, "Системата има безброй решения!\n");
  const ProcessResult no_number =
      RunProgram(SOLVER_BISOLVE, {"--solve", "--exact", "1", "0", "abc", "0", "1", "1"});
  EXPECT_EQ(no_number.exit_code, 1);
  EXPECT_EQ(no_number.out, "");
  EXPECT_TRUE(no_number.err.starts_with("Коефициентът a13 не е число")) << no_number.err;
}

TEST(ProgramTest, SolveReadsStandardInputAndReportsFailures) {
  const ProcessResult equations = RunProgram(SOLVER_TRISOLVE, {"--solve"},
                                             "x + y + z = 6\n2x - y + z = 3\nx + 2·y − z = 2,5\n");
  EXPECT_EQ(equations.exit_code, 0) << equations.err;
  EXPECT_EQ(equations.out, "x = 1,1428572\ny = 2,0714285\nz = 2,7857144\n");

  const ProcessResult failure =
      RunProgram(SOLVER_BISOLVE, {"--solve", "1E-15", "1E15", "0", "0", "1E-15", "-1E15"});
  EXPECT_EQ(failure.exit_code, 1);
  EXPECT_EQ(failure.out, "");
  EXPECT_EQ(failure.err,
            FailureReportText(Failure::Overflow(Quantity::kX, FailedStep::kQuotient)) + "\n");

  const ProcessResult refused = RunProgram(SOLVER_BISOLVE, {"--solve"}, "1 2 3");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("6"), std::string::npos) << refused.err;
}

// --solve FILE reads the file as the window's Open does: its answer, or the refusal naming the
// file; "-" is standard input.
TEST(ProgramTest, SolveReadsAFile) {
  const std::string folder = TestFolder::Path() + "/solve_file";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string system = folder + "/система 1.txt";
  std::ofstream(system) << "\xEF\xBB\xBFx + y + z = 6\r\n2x - y + z = 3\r\nx + 2y - z = 2,5\r\n\n"
                           "x = 1,1428572 (точно 8/7)\ny = 2,0714285 (точно 29/14)\n"
                           "z = 2,7857144 (точно 39/14)\n";
  std::ofstream(folder + "/две.txt") << "2x + 3y = 8\nx - y = -1\n";
  // Saved by an older Windows editor, in Windows-1251: Cyrillic х and у, an en dash.
  const std::string cp1251_text = "2\xF5 + 3\xF3 = 8\r\n\xF5 \x96 \xF3 = -1\r\n";
  std::ofstream(folder + "/стара.txt") << cp1251_text;
  std::ofstream(folder + "/utf16.txt") << std::string(
      "\xFF\xFE"
      "2\0x\0=\0"
      "8\0",
      10);
  // A name in CP1251 ("задача.txt"), as an old archive gives it.
  const std::string cp1251 = folder + "/\xE7\xE0\xE4\xE0\xF7\xE0.txt";
  std::ofstream(cp1251) << "2x + 3y = 8\nx - y = -1\n";
  const std::string loop = folder + "/кръг.txt";
  std::filesystem::remove(loop);
  std::filesystem::create_symlink("кръг.txt", loop);
  // A pipe that a shell's "<(...)" gives, its writer waiting for the program to read.
  const std::string pipe = folder + "/канал";
  std::filesystem::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::system(
      ("timeout 20 sh -c 'printf \"2x + 3y = 8\\nx - y = -1\\n\" >" + Quote(pipe) + "' &").c_str());
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    std::string input;
    int exit_code;
    std::string out;
    std::string err;
  } kCases[] = {
      {SOLVER_TRISOLVE,
       {"--solve", system},
       "",
       0,
       "x = 1,1428572\ny = 2,0714285\nz = 2,7857144\n",
       ""},
      {SOLVER_TRISOLVE,
       {"--solve", "--exact", system},
       "",
       0,
       "x = 8/7\ny = 29/14\nz = 39/14\n",
       ""},
      {SOLVER_BISOLVE, {"--solve", "-"}, "2x + 3y = 8\nx - y = -1\n", 0, "x = 1\ny = 2\n", ""},
      {SOLVER_BISOLVE,
       {"--solve", folder + "/няма.txt"},
       "",
       1,
       "",
       "Файлът „няма.txt“ не може да се отвори: няма такъв файл.\n"},
      {SOLVER_BISOLVE,
       {"--solve", folder},
       "",
       1,
       "",
       "Файлът „solve_file“ не може да се отвори: това име е на папка.\n"},
      {SOLVER_TRISOLVE,
       {"--solve", folder + "/две.txt"},
       "",
       1,
       "",
       "Очакват се 3 уравнения, по едно на ред, а във файла „две.txt“ са намерени 2; последното е "
       "на ред 2. Оставете точно 3 уравнения, всяко на свой ред, и опитайте отново. Системата не "
       "е решена.\n"},
      {SOLVER_BISOLVE,
       {"--solve", folder + "/стара.txt"},
       "",
       0,
       "x = 1\ny = 2\n",
       "Файлът „стара.txt“ не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на "
       "по-старите редактори за Windows. Проверете дали системата е вярна; запишете ли я, тя се "
       "записва в UTF-8.\n"},
      {SOLVER_BISOLVE,
       {"--solve"},
       cp1251_text,
       0,
       "x = 1\ny = 2\n",
       "Входът не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на по-старите "
       "редактори за Windows.\n"},
      {SOLVER_BISOLVE, {"--solve", cp1251}, "", 0, "x = 1\ny = 2\n", ""},
      {SOLVER_BISOLVE, {"--solve", pipe}, "", 0, "x = 1\ny = 2\n", ""},
      {SOLVER_BISOLVE,
       {"--solve", loop},
       "",
       1,
       "",
       "Файлът „кръг.txt“ не може да се отвори: символните връзки по пътя до него водят в кръг.\n"},
      // A file saved in UTF-16 (by a Windows editor) is said to be no UTF-8, and how to mend it.
      {SOLVER_BISOLVE,
       {"--solve", folder + "/utf16.txt"},
       "",
       1,
       "",
       "Файлът „utf16.txt“ е в кодиране UTF-16, а програмата чете текст в UTF-8. Запишете го в "
       "UTF-8 (в текстовия редактор: „Запиши като“, кодиране UTF-8) и опитайте отново. Системата "
       "не е решена.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.back());
    const ProcessResult run = RunProgram(c.program, c.arguments, c.input);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// --solve takes exactly the entries or the equations of a system: any other count is a usage
// error, not a solve.
TEST(ProgramTest, SolveRefusesAnyOtherCountOfEntries) {
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* said;
  } kCases[] = {
      {SOLVER_BISOLVE,
       {"--solve", "2", "3", "8", "1", "-1", "-1", "5"},
       "bisolve: --solve иска 6 коефициента, ред по ред, или 2 уравнения, а са дадени 7; вижте "
       "bisolve --help\n"},
      {SOLVER_TRISOLVE,
       {"--solve", "1", "2"},
       "trisolve: --solve иска 12 коефициента, ред по ред, или 3 уравнения, а са дадени 2; вижте "
       "trisolve --help\n"},
      {SOLVER_BISOLVE,
       {"--solve", "--exact", "x + y = 1", "x - y = 1", "x = 1"},
       "bisolve: --solve иска 6 коефициента, ред по ред, или 2 уравнения, а са дадени 3; вижте "
       "bisolve --help\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    const ProcessResult run = RunProgram(c.program, c.arguments);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.said);
  }
}

// Standard input is read whole, however it comes in, up to the limit of a paste in characters;
// a text beyond the limit is refused as too long, not cut to a shorter system that solves.
TEST(ProgramTest, SolveReadsStandardInputWholeUpToTheLimit) {
  std::string straddling = "1 1 1 6 2 -1 1 3 1 2 -1";
  straddling.resize(4'095, ' ');
  straddling += "2,5\n";  // across the end of the first 4,096 bytes
  std::string beyond = "1 2 3 4 5 6";
  beyond.resize(kMaxPastedCharacters, ' ');
  beyond += "7";
  std::string beyond_in_two_byte_blanks = "1 2 3 4 5 6";
  for (std::size_t k = 11; k < kMaxPastedCharacters; ++k) beyond_in_two_byte_blanks += "\u00A0";
  beyond_in_two_byte_blanks += "7";
  const std::string too_long = "Входът е твърде дълъг: позволени са най-много " +
                               std::to_string(kMaxPastedCharacters) +
                               " знака. Оставете в него само системата и опитайте отново. "
                               "Системата не е решена.\n";
  const struct {
    const char* name;
    const char* program;
    std::string input;
    int exit_code;
    std::string out;
    std::string err;
  } kCases[] = {
      {"NumberAcrossTheFirstRead", SOLVER_TRISOLVE, straddling, 0,
       "x = 1,1428572\ny = 2,0714285\nz = 2,7857144\n", ""},
      {"OneCharacterBeyondTheLimit", SOLVER_BISOLVE, beyond, 1, "", too_long},
      {"OneCharacterBeyondTheLimitInTwoByteBlanks", SOLVER_BISOLVE, beyond_in_two_byte_blanks, 1,
       "", too_long},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = RunProgram(c.program, {"--solve"}, c.input);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// What a user typed or piped in reaches the terminal only as visible text: a control character in
// a refusal or a failure report on standard error would act on the terminal (colours, the bell).
TEST(ProgramTest, NoControlCharacterFromTheInputReachesTheTerminal) {
  const std::string controls = "\x1B[31m\a\x7F";
  const ProcessResult refused = RunProgram(SOLVER_TRISOLVE, {"--solve"}, "a" + controls);
  std::vector<std::string> arguments = {"--solve", "1" + controls};
  arguments.resize(13, "1");
  const ProcessResult failure = RunProgram(SOLVER_TRISOLVE, arguments);
  for (const ProcessResult& run : {refused, failure}) {
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("\u241B[31m\u2407\u2421"), std::string::npos) << run.err;
    for (char c : run.err) {
      const bool control = (c >= 0 && c < 0x20 && c != '\n') || c == 0x7F;
      EXPECT_FALSE(control) << "control " << int(c) << " in " << run.err;
    }
  }
}

// The text of a PDF as pdftotext reads it, each run of blanks one space.
std::string PdfText(const std::string& path) {
  return testing::PdfTextCollapsed(QString::fromStdString(path)).toStdString();
}

// A worksheet needs no display: with none, or with a platform that has none, the real program
// writes the sheet, says nothing and exits 0. The same seed gives the same sheet; without one, a
// fresh one is in the footer.
TEST(ProgramTest, WritesAWorksheetWithoutADisplay) {
  const std::string base = TestFolder::Path() + "/лист";
  const ProcessResult run = RunProgram(
      SOLVER_TRISOLVE,
      {"--worksheet", "20", "--seed", "7", "--kind", "integers", "--output", base + "1.pdf"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  const std::string text = PdfText(base + "1.pdf");
  // The first and the last of the 20 systems of sheet 7, and their keys, worked out by hand.
  for (const char* line :
       {"1. 8y − 6z = 2", " 6x + 3y − z = −45", " 8x + y + 2z = −64", "20. 2x + 6y + z = 37",
        " x + 6y + 5z = 11", " −3x − 4y − 3z = −5", "1. D = −52; Dx = 364; Dy = 104; Dz = 156",
        " x = −7; y = −2; z = −3", "20. D = −54; Dx = 108; Dy = −432; Dz = 378",
        " x = −2; y = 8; z = −7"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_NE(text.find("лист № 7"), std::string::npos) << text;

  const ProcessResult again =
      RunProgram(SOLVER_TRISOLVE, {"--worksheet", "20", "--seed", "7", "--output", base + "2.pdf"},
                 "", "QT_QPA_PLATFORM=xcb");
  EXPECT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(PdfText(base + "2.pdf"), text);

  const ProcessResult fresh =
      RunProgram(SOLVER_BISOLVE, {"--worksheet", "3", "--kind", "none", "--output", base + "3.pdf"},
                 "", "QT_QPA_PLATFORM=wayland");
  EXPECT_EQ(fresh.exit_code, 0) << fresh.err;
  const std::string fresh_text = PdfText(base + "3.pdf");
  const std::size_t number = fresh_text.find("лист № ");
  ASSERT_NE(number, std::string::npos) << fresh_text;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(fresh_text[number + sizeof("лист № ") - 1])))
      << fresh_text;
  EXPECT_NE(fresh_text.find("Няма решение: уравнения 1 и 2 си противоречат."), std::string::npos)
      << fresh_text;
  // Each file names the program that made it.
  EXPECT_TRUE(testing::PdfInfo(QString::fromStdString(base + "1.pdf"))
                  .contains(QRegularExpression("Creator:\\s+trisolve\\n")));
  EXPECT_TRUE(testing::PdfInfo(QString::fromStdString(base + "3.pdf"))
                  .contains(QRegularExpression("Creator:\\s+bisolve\\n")));
}

// Without the faces of the PDFs the sheet is drawn in another face: the program says so once,
// and writes it all the same; with them it says nothing.
TEST(ProgramTest, SaysOnceWhereThePdfFacesAreMissing) {
  const std::string advice =
      "trisolve: не са инсталирани шрифтовете DejaVu Sans и DejaVu Sans Mono: PDF файлът е "
      "записан с друг шрифт, в който буквите може да липсват; инсталирайте fonts-dejavu-core\n";
  const struct {
    const char* name;
    std::string fonts;
    std::string said;
  } kCases[] = {
      {"WithoutDejaVu", "FONTCONFIG_FILE=" SOLVER_TEST_FONTS "/no-dejavu-fonts.conf", advice},
      {"AsInstalled", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = TestFolder::Path() + "/шрифт_" + c.name + ".pdf";
    const ProcessResult run =
        RunProgram(SOLVER_TRISOLVE, {"--worksheet", "4", "--output", path}, "", c.fonts);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, c.said);
    EXPECT_TRUE(std::ifstream(path).good());
  }
}

// With no face of Cyrillic letters installed every letter of a sheet would be an empty box: none is
// written, the program says which fonts to install, and exits 1.
TEST(ProgramTest, WithNoFontAtAllNoWorksheetIsWritten) {
  const std::string path = ::testing::TempDir() + "/без шрифт_" + std::to_string(getpid()) + ".pdf";
  const ProcessResult run = RunProgram(SOLVER_TRISOLVE, {"--worksheet", "4", "--output", path}, "",
                                       "FONTCONFIG_FILE=" SOLVER_TEST_FONTS "/no-fonts.conf");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "Работният лист не може да се запише в „" + path +
                         "“: на компютъра не е инсталиран нито един шрифт с кирилица, а без него "
                         "буквите излизат като празни квадратчета; инсталирайте "
                         "fonts-dejavu-core.\n");
  EXPECT_FALSE(std::ifstream(path).good());
}

// A usage error says so in one line and exits 2, writing nothing; a file that cannot be written
// says so in one line, as the window's box does: the whole path, and why; then exits 1.
TEST(ProgramTest, WorksheetErrorsSayWhy) {
  const std::string path = TestFolder::Path() + "/лист.pdf";
  const std::string long_path =
      "/няма/Документи/Математика/Девети клас/Правило на Крамер/\x1B[31mлист.pdf";
  const std::string pipe = TestFolder::Path() + "/тръба";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A folder anyone may write, with a read-only file; one where only a file's owner may replace it
  // (as /tmp), with a file of another user's that anyone may write.
  const std::string open_folder = ::testing::TempDir() + "/листове_" + std::to_string(getpid());
  std::filesystem::create_directories(open_folder + "/лепкава");
  ASSERT_EQ(chmod(open_folder.c_str(), 0777), 0);
  ASSERT_EQ(chmod((open_folder + "/лепкава").c_str(), 01777), 0);
  const std::string read_only = open_folder + "/само за четене.pdf";
  std::ofstream(read_only) << "стар лист";
  ASSERT_EQ(chmod(read_only.c_str(), 0444), 0);
  const std::string others = open_folder + "/лепкава/чужд.pdf";
  std::ofstream(others) << "стар лист";
  ASSERT_EQ(chmod(others.c_str(), 0666), 0);
  // Root, whom no right stops, writes as nobody, and the other user's file is root's; anyone
  // else may own no other user's file.
  const bool root = geteuid() == 0;
  const std::string as_nobody = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  const std::string dangling = open_folder + "/връзка.pdf";
  std::filesystem::create_symlink(open_folder + "/няма/лист.pdf", dangling);
  const std::string long_name = ::testing::TempDir() + "/" + std::string(300, 'a') + ".pdf";
  const struct {
    std::vector<std::string> arguments;
    int exit_code;
    std::string said;
    std::string environment = "";
  } kCases[] = {
      {{"--worksheet", "0", "--output", path},
       2,
       "trisolve: броят системи (--worksheet) е цяло число от 1 до 100, а е даден „0“; вижте "
       "trisolve --help\n"},
      {{"--worksheet", "101", "--output", path},
       2,
       "trisolve: броят системи (--worksheet) е цяло число от 1 до 100, а е даден „101“; вижте "
       "trisolve --help\n"},
      {{"--worksheet", "5", "--kind", "decimals", "--output", path},
       2,
       "trisolve: непознат вид задачи (--kind) „decimals“: видовете са integers, fractions, none, "
       "infinite и mixed; вижте trisolve --help\n"},
      {{"--worksheet", "5", "--output", "/няма/такава/папка/лист.pdf"},
       1,
       "Работният лист не може да се запише в „/няма/такава/папка/лист.pdf“: папката му не "
       "съществува.\n"},
      // Written beside and renamed over it, a pipe or a device would be replaced by a file
      // (where the folder can be written, as /dev can by root).
      {{"--worksheet", "5", "--output", pipe},
       1,
       "Работният лист не може да се запише в „" + pipe + "“: това не е обикновен файл.\n"},
      {{"--worksheet", "5", "--output", TestFolder::Path()},
       1,
       "Работният лист не може да се запише в „" + TestFolder::Path() +
           "“: това име е на папка.\n"},
      {{"--worksheet", "5", "--output", read_only},
       1,
       "Работният лист не може да се запише в „" + read_only + "“: файлът е само за четене.\n",
       as_nobody},
      {{"--worksheet", "5", "--output", root ? others : read_only},
       1,
       root ? "Работният лист не може да се запише в „" + others +
                  "“: файлът е на друг потребител, а в тази папка само собственикът на файл може "
                  "да го замени.\n"
            : "Работният лист не може да се запише в „" + read_only +
                  "“: файлът е само за четене.\n",
       as_nobody},
      // Written through, a link to a folder that is not there has no folder to write in.
      {{"--worksheet", "5", "--output", dangling},
       1,
       "Работният лист не може да се запише в „" + dangling + "“: папката му не съществува.\n"},
      {{"--worksheet", "5", "--output", long_name},
       1,
       "Работният лист не може да се запише в „" + long_name + "“: името му е твърде дълго.\n"},
      // The whole path, however long, its control characters shown and none sent.
      {{"--worksheet", "5", "--output", long_path},
       1,
       "Работният лист не може да се запише в „/няма/Документи/Математика/Девети клас/Правило на "
       "Крамер/\u241B[31mлист.pdf“: папката му не съществува.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    const ProcessResult run = RunProgram(SOLVER_TRISOLVE, c.arguments, "", c.environment);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.said);
  }
  EXPECT_FALSE(std::ifstream(path).good()) << "a usage error writes nothing";
  EXPECT_EQ(Slurp(read_only), "стар лист");
  EXPECT_EQ(Slurp(others), "стар лист");
  std::filesystem::remove_all(open_folder);
  struct stat status = {};
  EXPECT_EQ(stat(pipe.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still a pipe";
  unlink(pipe.c_str());
}

// Versions and their keys in a file of their own: the sheet holds only the systems, under each
// version's name; the keys file every version's key under the same. A key that cannot be written
// exits 1 and leaves the sheet's old file as it was.
TEST(ProgramTest, WritesVersionsAndTheirKeysApart) {
  const std::string base = TestFolder::Path() + "/варианти";
  const std::string sheet = base + "-лист.pdf";
  const std::string key = base + "-отговори.pdf";
  const ProcessResult run = RunProgram(
      SOLVER_BISOLVE, {"--worksheet", "10", "--kind", "mixed", "--level", "easy", "--versions", "2",
                       "--seed", "7", "--method", "substitution", "--key", key, "--output", sheet});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string sheet_text = PdfText(sheet);
  const std::string key_text = PdfText(key);
  for (const char* line : {"Вариант А", "Вариант Б", "Решете системите чрез заместване.",
                           "лист № 7 · Вариант А", "лист № 7 · Вариант Б"}) {
    EXPECT_NE(sheet_text.find(line), std::string::npos) << line << "\n" << sheet_text;
  }
  EXPECT_EQ(sheet_text.find("Отговори"), std::string::npos) << sheet_text;
  EXPECT_LT(sheet_text.find("Вариант А"), sheet_text.find("Вариант Б"));
  for (const char* line : {"Отговори · Вариант А", "Отговори · Вариант Б",
                           "D = ", "Няма решение: уравнения 1 и 2 си противоречат.",
                           "Безброй решения, за всяко число t: "}) {
    EXPECT_NE(key_text.find(line), std::string::npos) << line << "\n" << key_text;
  }
  EXPECT_EQ(key_text.find("Решете"), std::string::npos) << key_text;

  {
    std::ofstream old(sheet, std::ios::trunc);
    old << "старият лист";
  }
  const ProcessResult failed = RunProgram(
      SOLVER_BISOLVE, {"--worksheet", "10", "--key", "/няма/отговори.pdf", "--output", sheet});
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_EQ(failed.err,
            "Работният лист не може да се запише в „/няма/отговори.pdf“: папката му не "
            "съществува.\n");
  std::ifstream left(sheet);
  std::stringstream kept;
  kept << left.rdbuf();
  EXPECT_EQ(kept.str(), "старият лист");
  // A sheet that cannot be written leaves the key's old file as it was, or none where there was
  // none: a key without its sheet would not match the sheet handed out.
  {
    std::ofstream old(key, std::ios::trunc);
    old << "старите отговори";
  }
  const std::string new_key = base + "-нови-отговори.pdf";
  for (const std::string& written : {key, new_key}) {
    SCOPED_TRACE(written);
    const ProcessResult sheet_failed = RunProgram(
        SOLVER_BISOLVE, {"--worksheet", "10", "--key", written, "--output", "/няма/лист.pdf"});
    EXPECT_EQ(sheet_failed.exit_code, 1);
    EXPECT_EQ(sheet_failed.err,
              "Работният лист не може да се запише в „/няма/лист.pdf“: папката му не "
              "съществува.\n");
  }
  std::ifstream old_key(key);
  std::stringstream key_kept;
  key_kept << old_key.rdbuf();
  EXPECT_EQ(key_kept.str(), "старите отговори");
  EXPECT_FALSE(std::ifstream(new_key).good()) << "a key left behind";
  std::remove(sheet.c_str());
  std::remove(key.c_str());
  std::remove(new_key.c_str());
}

// n equations as n arguments solve as the same system typed in any other form does.
TEST(ProgramTest, SolveTakesTheEquationsAsArguments) {
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* out;
  } kCases[] = {
      {SOLVER_TRISOLVE,
       {"--solve", "--exact", "2x+3y-z=5", "x-y+z=1", "x+y+z=3"},
       "x = 4/3\ny = 1\nz = 2/3\n"},
      {SOLVER_TRISOLVE,
       {"--solve", "x + y + z = 6", "2x \u2212 y + z = 3", "x + 2\u00B7y \u2013 z = 2,5"},
       "x = 1,1428572\ny = 2,0714285\nz = 2,7857144\n"},
      {SOLVER_BISOLVE, {"--solve", "x = 2y + 1", "x + y = 4"}, "x = 3\ny = 1\n"},
      // A line break inside an argument keeps the equation on its line.
      {SOLVER_BISOLVE, {"--solve", "--exact", "x +\ny = 4", "x - y = 1/2"}, "x = 9/4\ny = 7/4\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.back());
    const ProcessResult run = RunProgram(c.program, c.arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// The refusals of --solve speak of where the system came from: the input, or the arguments.
TEST(ProgramTest, SolveRefusalsSpeakOfTheInputOrTheArguments) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
  } kCases[] = {
      {"Input",
       {"--solve"},
       "2x + 3y = 8\nx - a = -1\n",
       "Във входа, на ред 2, знак 5: „a“ не е нито число, нито неизвестно на системата. "
       "Неизвестните са x и y. Поправете члена и опитайте отново. Системата не е решена.\n"},
      {"EmptyInput",
       {"--solve", "--exact"},
       "\n\n",
       "Входът е празен: в него няма нито числа, нито уравнения. Очакват се 2 уравнения, по едно "
       "на ред, или 6 числа. Подайте системата и опитайте отново. Системата не е решена.\n"},
      {"Arguments",
       {"--solve", "2x + 3y = 8", "x 2y = 1"},
       "",
       "В уравненията от командния ред, на аргумент 2, знак 3: след „x“ се очаква „+“, „-“ или "
       "„=“, а стои „2y“. Сложете знак между членовете и опитайте отново. Системата не е "
       "решена.\n"},
      {"EmptyArguments",
       {"--solve", "", ""},
       "",
       "Текстът от командния ред е празен: в него няма нито числа, нито уравнения. Очакват се 2 "
       "уравнения, по едно в аргумент, или 6 числа. Дайте системата и опитайте отново. Системата "
       "не е решена.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = RunProgram(SOLVER_BISOLVE, c.arguments, c.input);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// No mark that a terminal does not show reaches it: the isolates that guard a quote on screen
// are left out, and an invisible mark that was typed is written as its code.
TEST(ProgramTest, NoInvisibleMarkReachesTheTerminal) {
  std::vector<std::string> arguments = {"--solve", "1\u200B2"};
  arguments.resize(7, "1");
  const ProcessResult entry = RunProgram(SOLVER_BISOLVE, arguments);
  EXPECT_EQ(entry.exit_code, 1);
  EXPECT_TRUE(entry.err.starts_with("Коефициентът a11 не е число: „1<U+200B>2“.\n")) << entry.err;
  const ProcessResult input = RunProgram(SOLVER_BISOLVE, {"--solve"}, "1 2 3 4 5 abc");
  EXPECT_EQ(input.exit_code, 1);
  EXPECT_NE(input.err.find(" „abc“ "), std::string::npos) << input.err;
  const ProcessResult option = RunProgram(SOLVER_BISOLVE, {"--\u202Esolve"});
  EXPECT_EQ(option.exit_code, 2);
  EXPECT_NE(option.err.find("„<U+202E>solve“"), std::string::npos) << option.err;
  for (const ProcessResult& run : {entry, input, option}) {
    for (std::string_view mark : {"\u2068", "\u2069", "\u200B", "\u202E"}) {
      EXPECT_EQ(run.err.find(mark), std::string::npos) << run.err;
    }
  }
}

// Every example of --solve that a program's help gives is one that program solves.
TEST(ProgramTest, TheHelpsExamplesSolve) {
  for (const char* program : {SOLVER_TRISOLVE, SOLVER_BISOLVE}) {
    SCOPED_TRACE(program);
    const std::string help = RunProgram(program, {"--help"}).out;
    const std::string name = std::string(program).substr(std::string(program).rfind('/') + 1);
    const std::string call = "(" + name + " --solve ";
    int examples = 0;
    for (std::size_t at = help.find(call); at != std::string::npos; at = help.find(call, at + 1)) {
      // The arguments up to the closing parenthesis, single-quoted ones whole.
      std::vector<std::string> arguments = {"--solve"};
      std::string argument;
      bool quoted = false;
      bool pending = false;
      std::size_t k = at + call.size();
      for (; k < help.size() && (quoted || help[k] != ')'); ++k) {
        if (help[k] == '\'') {
          quoted = !quoted;
          pending = true;
        } else if (help[k] == ' ' && !quoted) {
          if (pending) arguments.push_back(argument);
          argument.clear();
          pending = false;
        } else {
          argument += help[k];
          pending = true;
        }
      }
      if (pending) arguments.push_back(argument);
      SCOPED_TRACE(help.substr(at, k - at));
      const ProcessResult run = RunProgram(program, arguments);
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_TRUE(run.out.starts_with("x = ")) << run.out;
      ++examples;
    }
    EXPECT_GE(examples, 2) << help;
  }
}

}  // namespace
}  // namespace solver
