// --working: its options read before the system, given as to --solve.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace solver {
namespace {

// Checks --working at two levels: the parsing of its options in-process, and the text, error
// stream and exit code of the built programs. The parsing tests go through Read and inspect the
// CommandLine it returns, while the program tests go through RunProgram, which starts a real
// process by way of the shell and collects its output from files. Usage errors are expected to end
// with code 2, a bad coefficient with 1, and a system without a solution still with 0.
const ProgramInfo kTrisolve{"trisolve", 3};

// Puts a program path in front, since ReadCommandLine expects the whole argument list, as main
// receives it.
CommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/trisolve");
  return ReadCommandLine(arguments, kTrisolve);
}

// The method and --computed lead, in either order and either spelling; what follows is the
// system, as after --solve.
TEST(WorkingCommandTest, TakesItsOptionsThenTheSystem) {
  // With no --method given, Cramer is the default; three texts for a system of three are taken as
  // equations.
  const CommandLine plain = Read({"--working", "x + y + z = 6", "2x - y + z = 3", "x = 1"});
  EXPECT_EQ(plain.action, CommandLine::Action::kSolve);
  ASSERT_TRUE(plain.working);
  EXPECT_EQ(plain.working->method, WorkingMethod::kCramer);
  EXPECT_FALSE(plain.working->computed);
  EXPECT_EQ(plain.equations.size(), 3u);
  EXPECT_FALSE(Read({"--solve", "a.txt"}).working);

  const CommandLine gauss = Read({"--working", "--computed", "--method", "gauss", "a.txt"});
  ASSERT_TRUE(gauss.working);
  EXPECT_EQ(gauss.working->method, WorkingMethod::kGauss);
  EXPECT_TRUE(gauss.working->computed);
  EXPECT_EQ(gauss.file, "a.txt");
  // No system follows the options, which is no usage error: file and entries both stay empty.
  const CommandLine joined = Read({"--working", "--method=substitution"});
  ASSERT_TRUE(joined.working);
  EXPECT_EQ(joined.working->method, WorkingMethod::kSubstitution);
  EXPECT_TRUE(joined.file.empty());
  EXPECT_TRUE(joined.entries.empty());
}

TEST(WorkingCommandTest, UsageErrorsNameWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    std::string text;
  };
  // Method names are case-sensitive, so "Gauss" is refused; a closing --method has no value to
  // take; two numbers are neither 12 coefficients nor 3 equations.
  const Case cases[] = {
      {{"--working", "--method", "Gauss"},
       "trisolve: непознат метод „Gauss“: методите са cramer, substitution, elimination и gauss; "
       "вижте trisolve --help\n"},
      {{"--working", "--method"},
       "trisolve: опцията „--method“ иска стойност; вижте trisolve --help\n"},
      {{"--working", "1", "2"},
       "trisolve: --working иска 12 коефициента, ред по ред, или 3 уравнения, а са дадени 2; "
       "вижте trisolve --help\n"},
  };
  for (const Case& c : cases) {
    const CommandLine command = Read(c.arguments);
    EXPECT_EQ(command.action, CommandLine::Action::kPrint);
    EXPECT_EQ(command.exit_code, 2);
    EXPECT_TRUE(command.text_is_error);
    EXPECT_EQ(command.text, c.text);
  }
}

// What a run of a program printed and how it ended, its standard input given; each run in a
// folder of its own, removed after it.
struct ProgramRun {
  // Stays -1 when the program did not exit by itself, for example when a signal ended it.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// The folder is named after the process id, so test processes running side by side keep apart, but
// runs within one process must follow one another.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input = "") {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("working_command_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // shell opens it.
  std::ofstream(folder / "in") << input;
  std::string command = "'" + program + "'";
  // Single quotes keep spaces and signs from the shell; an argument must not itself contain a
  // single quote.
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " <'" + (folder / "in").string() + "' >'" + (folder / "out").string() + "' 2>'" +
             (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto read = [&](const char* name) {
    std::ostringstream text;
    // An empty file sets only the fail state of the stream, and str() still gives an empty string.
    text << std::ifstream(folder / name).rdbuf();
    return text.str();
  };
  run.out = read("out");
  run.err = read("err");
  std::filesystem::remove_all(folder);
  return run;
}

// The programs print the working for every verdict with nothing on standard error, from
// arguments or standard input; a text that is no number fails as --solve fails on it.
TEST(WorkingProgramTest, PrintsTheWorkingOrFailsAsSolveDoes) {
  const ProgramRun gauss = RunProgram(
      SOLVER_TRISOLVE,
      {"--working", "--method", "gauss", "x + y + z = 6", "2x - y + z = 3", "x + 2y - z = 2,5"});
  EXPECT_EQ(gauss.exit_code, 0);
  EXPECT_TRUE(gauss.err.empty()) << gauss.err;
  EXPECT_TRUE(gauss.out.starts_with("Ход на решението по метода на Гаус\n")) << gauss.out;
  // 39/14 is 2,7857142857142…, so the repeating digits 857142 stand in parentheses.
  EXPECT_NE(gauss.out.find("  z = 39/14 = 2,7(857142)\n"), std::string::npos) << gauss.out;

  // The system comes from standard input here; subtracting the equations leaves 0 = 1, which is a
  // verdict and not a failure.
  const ProgramRun none =
      RunProgram(SOLVER_BISOLVE, {"--working", "--method=elimination"}, "x + y = 1\nx + y = 2\n");
  EXPECT_EQ(none.exit_code, 0);
  EXPECT_TRUE(none.err.empty()) << none.err;
  EXPECT_NE(none.out.find("  0 = 1\n"), std::string::npos) << none.out;

  const ProgramRun cramer =
      RunProgram(SOLVER_BISOLVE, {"--working", "2", "3", "8", "1", "-1", "-1"});
  EXPECT_EQ(cramer.exit_code, 0);
  EXPECT_EQ(cramer.out.find("Как пресмята самата програма"), std::string::npos);
  const ProgramRun computed =
      RunProgram(SOLVER_BISOLVE, {"--working", "--computed", "2", "3", "8", "1", "-1", "-1"});
  // --computed may only append: the text without it must be an unchanged beginning of the text
  // with it.
  EXPECT_TRUE(computed.out.starts_with(cramer.out)) << computed.out;
  EXPECT_NE(computed.out.find("Как пресмята самата програма"), std::string::npos);

  // Row by row for two unknowns, "abc" is the second entry of the first row. The count of six is
  // right, so the failure comes from the number itself and gives 1, not 2.
  const std::vector<std::string> no_number = {"1", "abc", "1", "0", "1", "1"};
  std::vector<std::string> solve = {"--solve"};
  solve.insert(solve.end(), no_number.begin(), no_number.end());
  std::vector<std::string> working = {"--working", "--method", "substitution"};
  working.insert(working.end(), no_number.begin(), no_number.end());
  const ProgramRun failed = RunProgram(SOLVER_BISOLVE, working);
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_TRUE(failed.out.empty());
  EXPECT_EQ(failed.err, RunProgram(SOLVER_BISOLVE, solve).err);

  const ProgramRun unknown = RunProgram(SOLVER_BISOLVE, {"--working", "--method", "graphs"});
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_NE(unknown.err.find("cramer, substitution, elimination и gauss"), std::string::npos);
}

}  // namespace
}  // namespace solver
