// --working: its options read before the system, given as to --solve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace solver {
namespace {

const ProgramInfo kTrisolve{"trisolve", 3};

CommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/trisolve");
  return ReadCommandLine(arguments, kTrisolve);
}

// The method and --computed lead, in either order and either spelling; what follows is the
// system, as after --solve.
TEST(WorkingCommandTest, TakesItsOptionsThenTheSystem) {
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

}  // namespace
}  // namespace solver
