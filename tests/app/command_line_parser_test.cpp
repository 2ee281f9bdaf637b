// The command line as the programs read it, in process, before any window: the action it asks
// for, what reaches Qt, the forms of --solve and --worksheet, and each usage error in one line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "core/classroom/worksheet.h"

namespace solver {
namespace {

// Checks how a list of arguments becomes a CommandLine, without starting a program. Most tests go
// through Read, which hands the list to ReadCommandLine with this three-unknown program's data,
// and then look at the action and the fields that belong to it. Usage errors are kept in tables: a
// row pairs the arguments with a fragment of the expected message, and the loop below it also
// checks the exit code and that the message is one line. File names are compared as strings. The
// last test calls SolveArgumentsOf directly, which lets it cover two unknowns as well as three.
const ProgramInfo kTrisolve{"trisolve", 3};

// The list is taken by value, so putting the program's path in front, where argv[0] stands,
// changes only this copy. A caller can extend its own list and read it again, as the --solve test
// does.
CommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/trisolve");
  return ReadCommandLine(arguments, kTrisolve);
}

// Qt's options that change what the window shows never reach Qt; -platform and -display do.
TEST(CommandLineTest, HandsOnlyThePlatformAndTheDisplayToQt) {
  // With an empty list only the program's path is left, and the default action is to open the
  // window.
  const CommandLine plain = Read({});
  EXPECT_EQ(plain.action, CommandLine::Action::kOpenWindow);
  // Some of these options stand alone and some take the next argument as a value; one has two
  // dashes and its value after "=".
  const CommandLine qt =
      Read({"-reverse", "-qwindowtitle", "Чужд", "-stylesheet", "x.qss", "-platform", "xcb",
            "-display", ":7", "--style=fusion", "-icon", "x.png", "-qdebug", "-qdevel"});
  // This also shows that the values were skipped with their options. Had "Чужд" and "x.qss" been
  // left over, they would be two plain arguments, which is a usage error and not a window.
  EXPECT_EQ(qt.action, CommandLine::Action::kOpenWindow);
  EXPECT_EQ(qt.display.platform, "xcb");
  EXPECT_EQ(qt.display.display, ":7");
}

TEST(CommandLineTest, HelpVersionAndUsageErrors) {
  const struct {
    std::vector<std::string> arguments;
    // 0 where the text was asked for, 2 where the command line was wrong.
    int exit_code;
    bool is_error;
    // A fragment that must occur in the text. The rows also fix which argument gets the blame: in
    // "-style --version=2 -display" the middle one is swallowed as the value of -style, so the
    // complaint is about -display, while "--version=2" alone is refused for having a value. In
    // "a.txt --solve" the file name is the unexpected one, since --solve has to come before its
    // arguments.
    const char* found;
  } kCases[] = {
      {{"--help"}, 0, false, "--solve"},
      {{"-h"}, 0, false, "Употреба: trisolve"},
      {{"--version"}, 0, false, "trisolve 1."},
      {{"--frobnicate"}, 2, true, "непозната опция „frobnicate“"},
      {{"-x"}, 2, true, "непозната опция „x“"},
      {{"a.txt", "b.txt"}, 2, true, "неочакван аргумент „b.txt“"},
      {{"a.txt", "--solve"}, 2, true, "неочакван аргумент „a.txt“"},
      {{"-platform"}, 2, true, "trisolve: опцията „-platform“ иска стойност; вижте"},
      {{"-platform", "xcb", "-display"}, 2, true, "опцията „-display“ иска стойност"},
      {{"-style", "--version=2", "-display"}, 2, true, "опцията „-display“ иска стойност"},
      {{"--version=2"}, 2, true, "опцията „--version“ не приема стойност"},
      {{"-reverse=1"}, 2, true, "опцията „-reverse“ не приема стойност"},
  };
  for (const auto& c : kCases) {
    // front() needs a row with at least one argument.
    SCOPED_TRACE(c.arguments.front());
    const CommandLine command = Read(c.arguments);
    // Help, version and usage errors share this action; the exit code and text_is_error tell them
    // apart.
    EXPECT_EQ(command.action, CommandLine::Action::kPrint);
    EXPECT_EQ(command.exit_code, c.exit_code);
    EXPECT_EQ(command.text_is_error, c.is_error);
    EXPECT_NE(command.text.find(c.found), std::string::npos) << command.text;
    if (c.is_error) {
      // The first line break must be the last character. For an empty text both sides would be
      // npos and compare equal, so it is the search for the fragment above that rules an empty
      // message out.
      EXPECT_EQ(command.text.find('\n'), command.text.size() - 1) << "one line: " << command.text;
    }
  }
}

// Every argument after --solve is one entry, negative numbers and option-like texts included;
// with none, standard input is read; any other count is a usage error.
TEST(CommandLineTest, SolveTakesEveryArgumentAfterIt) {
  // Twelve texts, the count for three equations of three coefficients and a right side: 3 × 4 =
  // 12. Several are no numbers, because at this stage only their count matters.
  const std::vector<std::string> entries = {"-1", "--help", "2,5", "1 2", "",  "x",
                                            "0",  "0",      "0",   "0",   "0", "-0"};
  // Three arguments stand before the entries, which is why --exact is later inserted at begin() +
  // 3, directly behind --solve.
  std::vector<std::string> arguments = {"-platform", "xcb", "--solve"};
  arguments.insert(arguments.end(), entries.begin(), entries.end());
  const CommandLine command = Read(arguments);
  EXPECT_EQ(command.action, CommandLine::Action::kSolve);
  // The texts come through unchanged and in order: "--help" prints no help, and the empty one
  // keeps its place.
  EXPECT_EQ(command.entries, entries);
  EXPECT_EQ(command.display.platform, "xcb");
  EXPECT_TRUE(Read({"--solve"}).entries.empty());
  EXPECT_FALSE(command.exact);
  // --exact right after --solve asks for the exact answer; anywhere else it is an entry.
  arguments.insert(arguments.begin() + 3, "--exact");
  // The list now has 13 arguments after --solve, yet it is no wrong count: a leading --exact is
  // taken off before the other 12 are counted.
  const CommandLine exact = Read(arguments);
  EXPECT_TRUE(exact.exact);
  EXPECT_EQ(exact.entries, entries);
  EXPECT_TRUE(Read({"--solve", "--exact"}).exact);
  // As many arguments as the system has equations are its equations, one each.
  const CommandLine equations = Read({"--solve", "--exact", "x = 1", "y = 2", "z = 3"});
  EXPECT_EQ(equations.action, CommandLine::Action::kSolve);
  EXPECT_TRUE(equations.exact);
  EXPECT_EQ(equations.equations, (std::vector<std::string>{"x = 1", "y = 2", "z = 3"}));
  // Equations and entries are separate fields, and the form that was not used stays empty.
  EXPECT_TRUE(equations.entries.empty());
  // "--solve=" gives its first argument as the options of --worksheet give their values.
  const CommandLine equals = Read({"--solve=система.txt"});
  EXPECT_EQ(equals.action, CommandLine::Action::kSolve) << equals.text;
  EXPECT_EQ(equals.file, "система.txt");
  // The text after "=" stands where the first argument would, so here it is read as the --exact
  // switch and three equations remain.
  const CommandLine equals_exact = Read({"--solve=--exact", "x = 1", "y = 2", "z = 3"});
  EXPECT_TRUE(equals_exact.exact);
  EXPECT_EQ(equals_exact.equations, (std::vector<std::string>{"x = 1", "y = 2", "z = 3"}));
  // Two arguments fit none of the forms for three unknowns: one file, three equations or twelve
  // entries.
  const CommandLine short_one = Read({"--solve", "1", "2"});
  EXPECT_EQ(short_one.exit_code, 2);
  EXPECT_NE(short_one.text.find("--solve иска 12 коефициента"), std::string::npos)
      << short_one.text;
}

// One argument that is no option is a file: the window opens with its system, or, after --solve,
// it is solved ("-" is standard input).
TEST(CommandLineTest, OneArgumentIsAFile) {
  const CommandLine window = Read({"-platform", "xcb", "задачи/система 1.txt"});
  EXPECT_EQ(window.action, CommandLine::Action::kOpenWindow);
  EXPECT_EQ(window.file, "задачи/система 1.txt");
  EXPECT_EQ(window.display.platform, "xcb");
  // An empty name means that no file was given.
  EXPECT_EQ(Read({}).file, "");
  const CommandLine solve = Read({"--solve", "система.txt"});
  EXPECT_EQ(solve.action, CommandLine::Action::kSolve);
  EXPECT_EQ(solve.file, "система.txt");
  EXPECT_TRUE(solve.entries.empty());
  // The dash is kept as it was typed, so "-" and a bare --solve remain different values of file
  // although both stand for standard input.
  const CommandLine exact = Read({"--solve", "--exact", "-"});
  EXPECT_EQ(exact.action, CommandLine::Action::kSolve);
  EXPECT_TRUE(exact.exact);
  EXPECT_EQ(exact.file, "-");
  EXPECT_EQ(Read({"--solve"}).file, "");
}

// --worksheet COUNT, then its options in any order, each "--name value" or "--name=value".
TEST(CommandLineTest, WorksheetTakesItsCountAndOptions) {
  const CommandLine command =
      Read({"--worksheet", "20", "--seed", "7", "--kind", "fractions", "--output", "лист.pdf"});
  EXPECT_EQ(command.action, CommandLine::Action::kWorksheet);
  EXPECT_EQ(command.worksheet.count, 20);
  EXPECT_EQ(command.worksheet.kind, ExerciseKind::kFractions);
  EXPECT_EQ(command.worksheet.seed, 7u);
  // A separate flag is needed because every value from 0 to 4294967295 is a valid seed, so none
  // could mean "not given".
  EXPECT_TRUE(command.seed_given);
  EXPECT_EQ(command.output, "лист.pdf");
  EXPECT_EQ(command.worksheet.title, "Системи линейни уравнения — правило на Крамер");

  // Both upper limits are accepted: 100 systems, and 4294967295, which is 2^32 - 1. The error
  // table below holds the first values beyond them, 101 and 4294967296.
  const CommandLine other = Read({"-platform", "xcb", "--worksheet", "100", "--output=a.pdf",
                                  "--title=Контролно", "--seed=4294967295", "--kind", "none"});
  EXPECT_EQ(other.action, CommandLine::Action::kWorksheet);
  EXPECT_EQ(other.worksheet.count, 100);
  EXPECT_EQ(other.worksheet.seed, 4294967295u);
  EXPECT_EQ(other.worksheet.kind, ExerciseKind::kNone);
  EXPECT_EQ(other.worksheet.title, "Контролно");
  EXPECT_EQ(other.output, "a.pdf");

  // The shortest valid command: a count and an output file. The checks of defaults further down
  // use this result too.
  const CommandLine fresh = Read({"--worksheet", "1", "--output", "a.pdf"});
  EXPECT_FALSE(fresh.seed_given);
  EXPECT_EQ(fresh.worksheet.kind, ExerciseKind::kIntegers);

  // The level, the kinds and their counts, the versions, the key's file, the method, the layout.
  const CommandLine sheet =
      Read({"--worksheet", "10", "--kind", "mixed", "--level", "easy", "--versions=2", "--key",
            "ответи.pdf", "--method", "gauss", "--layout", "compact", "--output", "a.pdf"});
  // An assertion that stops the test: after a usage error the checks below would only add noise,
  // and the streamed text already says what was refused.
  ASSERT_EQ(sheet.action, CommandLine::Action::kWorksheet) << sheet.text;
  EXPECT_TRUE(sheet.worksheet.mixed);
  // Mixed without counts is a valid request of its own; the reader leaves mix unset instead of
  // filling in a division.
  EXPECT_EQ(sheet.worksheet.mix, std::nullopt);
  EXPECT_EQ(sheet.worksheet.level, ExerciseLevel::kEasy);
  EXPECT_EQ(sheet.worksheet.versions, 2);
  EXPECT_EQ(sheet.key, "ответи.pdf");
  EXPECT_EQ(sheet.worksheet.method, WorksheetMethod::kGauss);
  EXPECT_EQ(sheet.worksheet.layout, WorksheetLayout::kCompact);
  EXPECT_EQ(fresh.worksheet.level, ExerciseLevel::kMedium);
  EXPECT_EQ(fresh.worksheet.versions, 1);
  EXPECT_EQ(fresh.worksheet.method, WorksheetMethod::kCramer);
  EXPECT_EQ(fresh.worksheet.layout, WorksheetLayout::kNormal);
  EXPECT_FALSE(fresh.worksheet.mixed);
  // An empty key means that no separate file for the keys was asked for.
  EXPECT_EQ(fresh.key, "");
  // --mix alone makes the sheet mixed.
  const CommandLine mix = Read({"--worksheet", "10", "--mix",
                                "integers=6,fractions=2,none=1,infinite=1", "--output", "a.pdf"});
  ASSERT_EQ(mix.action, CommandLine::Action::kWorksheet) << mix.text;
  EXPECT_TRUE(mix.worksheet.mixed);
  // The counts must add up to the size of the sheet: 6 + 2 + 1 + 1 = 10. A mix that adds up to 9
  // for 10 systems is among the errors below.
  EXPECT_EQ(mix.worksheet.mix, (KindCounts{6, 2, 1, 1}));

  // The count as its options are given, "--worksheet=COUNT".
  const CommandLine equals = Read({"--worksheet=5", "--output=a.pdf"});
  EXPECT_EQ(equals.action, CommandLine::Action::kWorksheet) << equals.text;
  EXPECT_EQ(equals.worksheet.count, 5);
}

// Each usage error is one line on standard error, exit code 2.
TEST(CommandLineTest, WorksheetUsageErrors) {
  const struct {
    // One literal in the rows is split after "\x1B" because a hexadecimal escape takes in every
    // hex digit that follows, and the "e" of "es" would become part of it. The escapes followed by
    // "[" or "t" need no split.
    std::vector<std::string> arguments;
    // The rows also show that a repeated option is refused even with the same value, as with
    // --seed 1 twice, and that "-1" after --seed is taken as its value and then refused by its
    // range, not read as an option.
    const char* found;
  } kCases[] = {
      {{"--worksheet"}, "trisolve: --worksheet иска брой системи, от 1 до 100; вижте"},
      {{"--worksheet", "--output", "a.pdf"}, "--worksheet иска брой системи, от 1 до 100"},
      {{"--worksheet", "0", "--output", "a.pdf"},
       "броят системи (--worksheet) е цяло число от 1 до 100, а е даден „0“"},
      {{"--worksheet", "101", "--output", "a.pdf"}, "а е даден „101“"},
      {{"--worksheet", "+5", "--output", "a.pdf"}, "а е даден „+5“"},
      {{"--worksheet", "2,5", "--output", "a.pdf"}, "а е даден „2,5“"},
      {{"--worksheet", "5", "--kind", "decimals", "--output", "a.pdf"},
       "непознат вид задачи (--kind) „decimals“: видовете са integers, fractions, none, infinite "
       "и mixed"},
      {{"--worksheet", "5", "--level", "tricky", "--output", "a.pdf"},
       "непозната трудност (--level) „tricky“: трудностите са easy, medium и hard"},
      {{"--worksheet", "5", "--versions", "5", "--output", "a.pdf"},
       "броят варианти (--versions) е цяло число от 1 до 4, а е даден „5“"},
      {{"--worksheet", "5", "--versions=0", "--output", "a.pdf"}, "а е даден „0“"},
      {{"--worksheet", "5", "--method", "guess", "--output", "a.pdf"},
       "непознат метод (--method) „guess“: методите са cramer, substitution, elimination и gauss"},
      {{"--worksheet", "5", "--layout", "wide", "--output", "a.pdf"},
       "непознато оформление (--layout) „wide“: оформленията са normal и compact"},
      {{"--worksheet", "10", "--kind", "mixed", "--mix", "integers=6,fractions=2,none=1",
        "--output", "a.pdf"},
       "броевете в --mix „integers=6,fractions=2,none=1“ са общо 9, а листът е от 10 системи: "
       "сборът трябва да е 10"},
      {{"--worksheet", "10", "--mix", "integers=9,decimals=1", "--output", "a.pdf"},
       "непознат вид задачи в --mix „decimals=1“: видовете са integers, fractions, none и "
       "infinite"},
      {{"--worksheet", "10", "--mix", "none=5,none=5", "--output", "a.pdf"},
       "в --mix „none=5,none=5“ един вид е даден два пъти"},
      {{"--worksheet", "10", "--mix", "integers:10", "--output", "a.pdf"},
       "--mix иска видове с броя им, като „integers=6,fractions=2,none=1,infinite=1“, а е дадено "
       "„integers:10“: видовете са integers, fractions, none и infinite, всеки най-много веднъж"},
      {{"--worksheet", "10", "--kind", "none", "--mix", "none=10", "--output", "a.pdf"},
       "--mix дава броевете на --kind mixed, а е дадено --kind „none“"},
      {{"--worksheet", "5", "--key=", "--output", "a.pdf"}, "опцията „--key“ иска име на файл"},
      {{"--worksheet", "5", "--key", "a.pdf", "--output", "a.pdf"},
       "--key и --output са един и същ файл „a.pdf“"},
      {{"--worksheet", "5", "--seed", "-1", "--output", "a.pdf"},
       "номерът на листа (--seed) е цяло число от 0 до 4294967295, а е даден „-1“"},
      {{"--worksheet", "5", "--seed", "4294967296", "--output", "a.pdf"}, "„4294967296“"},
      {{"--worksheet", "5"}, "--worksheet иска --output ФАЙЛ"},
      {{"--worksheet", "5", "--output"}, "опцията „--output“ иска стойност"},
      {{"--worksheet", "5", "--output="}, "опцията „--output“ иска име на файл"},
      {{"--worksheet", "5", "--output", "a.pdf", "--pages", "2"}, "непозната опция „--pages“"},
      // Which of two files was meant is not guessed.
      {{"--worksheet", "5", "--output", "a.pdf", "--output=b.pdf"},
       "опцията „--output“ е дадена повече от веднъж"},
      {{"--worksheet", "5", "--seed", "1", "--output", "a.pdf", "--seed", "1"},
       "опцията „--seed“ е дадена повече от веднъж"},
      {{"--worksheet", "5", "extra", "--output", "a.pdf"}, "неочакван аргумент „extra“"},
      // What the user typed is quoted as any argument is: a control character as its picture.
      {{"--worksheet", "5\x1B[31m", "--output", "a.pdf"}, "а е даден „5\u241B[31m“"},
      {{"--worksheet", "5", "--kind", "\x1B[2J", "--output", "a.pdf"},
       "непознат вид задачи (--kind) „\u241B[2J“: видовете са"},
      {{"--worksheet", "5", "--seed=7\x1B", "--output", "a.pdf"}, "а е даден „7\u241B“"},
      {{"--worksheet", "5", "--output", "a.pdf",
        "--pag\x1B"
        "es"},
       "непозната опция „--pag\u241Bes“"},
      {{"--worksheet", "5", "ex\x07tra", "--output", "a.pdf"}, "неочакван аргумент „ex\u2407tra“"},
  };
  for (const auto& c : kCases) {
    // Traced by the expected fragment, since the rows nearly all begin with the same
    // "--worksheet".
    SCOPED_TRACE(c.found);
    const CommandLine command = Read(c.arguments);
    EXPECT_EQ(command.action, CommandLine::Action::kPrint);
    EXPECT_EQ(command.exit_code, 2);
    EXPECT_TRUE(command.text_is_error);
    EXPECT_NE(command.text.find(c.found), std::string::npos) << command.text;
    EXPECT_EQ(command.text.find('\n'), command.text.size() - 1) << "one line: " << command.text;
    // A typed control character has to appear as its picture, whose code is 0x2400 plus the
    // character's own: 0x1B becomes U+241B and 0x07 becomes U+2407. The last two marks are
    // invisible direction isolates, which must not surround a quoted argument here. The search
    // runs over each row's message, including those with nothing unusual typed.
    for (std::string_view mark : {"\x1B", "\x07", "\u2068", "\u2069"}) {
      EXPECT_EQ(command.text.find(mark), std::string::npos) << command.text;
    }
  }
}

// The count of the arguments alone tells the forms apart, for either program.
TEST(CommandLineTest, TheCountTellsTheFormsApart) {
  // For two unknowns the accepted counts are 0, 1, 2 and 6, for three 0, 1, 3 and 12, so within
  // one program no count has two meanings. Between programs it can: 6 arguments are entries for
  // two unknowns and a wrong count for three, and 3 are equations for three and a wrong count for
  // two.
  const struct {
    std::size_t count;
    int n;
    SolveArguments form;
  } kCases[] = {
      {0, 3, SolveArguments::kNone},        {3, 3, SolveArguments::kEquations},
      {12, 3, SolveArguments::kEntries},    {1, 3, SolveArguments::kFile},
      {1, 2, SolveArguments::kFile},        {2, 3, SolveArguments::kWrongCount},
      {6, 3, SolveArguments::kWrongCount},  {2, 2, SolveArguments::kEquations},
      {6, 2, SolveArguments::kEntries},     {3, 2, SolveArguments::kWrongCount},
      {12, 2, SolveArguments::kWrongCount},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.count) + " for " + std::to_string(c.n));
    EXPECT_EQ(SolveArgumentsOf(c.count, c.n), c.form);
  }
}

}  // namespace
}  // namespace solver
