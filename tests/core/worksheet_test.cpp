// A worksheet's text: equations as a textbook sets them, in columns; the answer key's lines; the
// sheet numbered and made again the same from its seed; mixed kinds, versions, the instruction.
#include "core/classroom/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/sheet_texts.h"
#include "core/classroom/system_likeness.h"
#include "core/classroom/textbook_text.h"
#include "core/solver/numbers.h"

namespace solver {
namespace {

using Texts = std::vector<std::string>;

// A system from its entries' texts, row by row.
ExactSystem SystemOf(int n, const Texts& entries) {
  ExactSystem system(n);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    system.At(static_cast<int>(k) / (n + 1) + 1, static_cast<int>(k) % (n + 1) + 1) =
        ExactValue(entries[k]).value();
  }
  return system;
}

// A term with a coefficient of zero is left out with its sign; 1 and -1 are the bare unknown; the
// first term carries its own minus; every minus is the minus sign.
TEST(TextbookTextTest, EquationsAreSetInColumnsAsATextbookWritesThem) {
  const struct {
    const char* name;
    int n;
    Texts row;
    Texts cells;
    const char* line;
  } kCases[] = {
      {"EveryTerm",
       3,
       {"2", "-1", "1", "3"},
       {"2x", "−", "y", "+", "z", "=", "3"},
       "2x − y + z = 3"},
      {"MiddleTermMissing",
       3,
       {"-1", "0", "3", "-4"},
       {"−x", "", "", "+", "3z", "=", "−4"},
       "−x + 3z = −4"},
      {"FirstTermMissing",
       3,
       {"0", "-9", "1", "69"},
       {"", "", "−9y", "+", "z", "=", "69"},
       "−9y + z = 69"},
      {"NoTermAtAll", 3, {"0", "0", "0", "5"}, {"0", "", "", "", "", "=", "5"}, "0 = 5"},
      {"AFraction",
       3,
       {"1/2", "-3/4", "-1", "0"},
       {"(1/2)x", "−", "(3/4)y", "−", "z", "=", "0"},
       "(1/2)x − (3/4)y − z = 0"},
      {"TwoUnknowns", 2, {"1", "-1", "-12"}, {"x", "−", "y", "=", "−12"}, "x − y = −12"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Texts entries = c.row;
    for (int k = 1; k < c.n; ++k) entries.insert(entries.end(), c.row.begin(), c.row.end());
    const WorksheetContent::Equation equation = TextbookEquation(SystemOf(c.n, entries), 1);
    EXPECT_EQ(equation.cells, c.cells);
    EXPECT_EQ(equation.line, c.line);
  }
  using Align = WorksheetContent::Align;
  EXPECT_EQ(TextbookColumns(2), (std::vector<Align>{Align::kRight, Align::kCenter, Align::kRight,
                                                    Align::kCenter, Align::kRight}));
}

// D and the column determinants, then the exact answer; where there is none, the fewest equations
// that contradict each other, by their numbers; where there are infinitely many, every unknown in
// the parameters t and s as the working takes them. No exclamation marks.
TEST(TextbookTextTest, AnswerKeyGivesTheDeterminantsAndTheAnswer) {
  const struct {
    const char* name;
    int n;
    Texts entries;
    Texts lines;
  } kCases[] = {
      {"WholeNumbers",
       3,
       {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"},
       {"D = 7; Dx = 7; Dy = 14; Dz = 21", "x = 1; y = 2; z = 3"}},
      {"Fractions",
       2,
       {"2", "0", "-5", "0", "3", "1"},
       {"D = 6; Dx = −15; Dy = 2", "x = −5/2; y = 1/3"}},
      {"NoSolution",
       2,
       {"1", "2", "3", "2", "4", "5"},
       {"D = 0; Dx = 2; Dy = −1", "Няма решение: уравнения 1 и 2 си противоречат."}},
      // The first and the third say x + y + z is 1 and 2; the second takes no part.
      {"TwoOfThreeContradict",
       3,
       {"1", "1", "1", "1", "1", "-1", "2", "0", "2", "2", "2", "4"},
       {"D = 0; Dx = 6; Dy = −2; Dz = −4", "Няма решение: уравнения 1 и 3 си противоречат."}},
      // No two contradict each other; all three do.
      {"AllThreeContradict",
       3,
       {"1", "0", "1", "1", "0", "1", "1", "1", "1", "1", "2", "5"},
       {"D = 0; Dx = −3; Dy = −3; Dz = 3", "Няма решение: уравнения 1, 2 и 3 си противоречат."}},
      // Three parallel planes: any two contradict, the first two named.
      {"EveryTwoContradict",
       3,
       {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"},
       {"D = 0; Dx = 0; Dy = 0; Dz = 0", "Няма решение: уравнения 1 и 2 си противоречат."}},
      // A leading minus of the general solution kept.
      {"InfinitelyManyWithOneParameter",
       2,
       {"1", "1", "0", "2", "2", "0"},
       {"D = 0; Dx = 0; Dy = 0", "Безброй решения, за всяко число t: x = −t; y = t"}},
      {"InfinitelyManyWithAFraction",
       3,
       {"2", "1", "0", "3", "0", "1", "-1", "1", "2", "2", "-1", "4"},
       {"D = 0; Dx = 0; Dy = 0; Dz = 0",
        "Безброй решения, за всяко число t: x = 1 − (1/2)t; y = 1 + t; z = t"}},
      {"InfinitelyManyWithTwoParameters",
       3,
       {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"},
       {"D = 0; Dx = 0; Dy = 0; Dz = 0",
        "Безброй решения, за всеки две числа t и s: x = 1 − t − s; y = t; z = s"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Texts lines = AnswerKeyLines(SystemOf(c.n, c.entries));
    EXPECT_EQ(lines, c.lines);
    for (const std::string& line : lines) EXPECT_EQ(line.find('!'), std::string::npos) << line;
  }
}

// Whether two systems say the same, rows reordered or multiplied by numbers: each row of one a
// multiple of a row of the other, every row met.
bool RowsProportional(const ExactSystem& a, int i, const ExactSystem& b, int k) {
  const int n = a.n();
  for (int p = 1; p <= n + 1; ++p) {
    for (int q = p + 1; q <= n + 1; ++q) {
      if (!(a.At(i, p) * b.At(k, q) - a.At(i, q) * b.At(k, p)).IsZero()) return false;
    }
  }
  return true;
}
bool SystemsAlike(const ExactSystem& a, const ExactSystem& b) {
  const auto covered = [](const ExactSystem& x, const ExactSystem& y) {
    for (int i = 1; i <= x.n(); ++i) {
      bool met = false;
      for (int k = 1; k <= y.n() && !met; ++k) met = RowsProportional(x, i, y, k);
      if (!met) return false;
    }
    return true;
  };
  return covered(a, b) && covered(b, a);
}

Verdict VerdictOf(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::kNone:
      return Verdict::kInconsistent;
    case ExerciseKind::kInfinite:
      return Verdict::kInfinite;
    case ExerciseKind::kIntegers:
    case ExerciseKind::kFractions:
      break;
  }
  return Verdict::kUnique;
}

// The sheet: its title, the line for a name, the method's instruction, its systems numbered, each
// with its key, and the number in the footer. The same request makes the same sheet; a longer
// sheet of one kind begins with a shorter one.
TEST(WorksheetTest, SystemsAreNumberedAndKeyedFromTheSeed) {
  const WorksheetRequest request{
      .n = 3, .count = 12, .kind = ExerciseKind::kFractions, .seed = 7, .title = "Контролно"};
  const WorksheetContent sheet = Worksheet(request);
  EXPECT_EQ(sheet.title, "Контролно");
  EXPECT_EQ(sheet.version, "");
  EXPECT_TRUE(sheet.name_line.starts_with("Име: ")) << sheet.name_line;
  EXPECT_EQ(sheet.instruction, "Решете системите по правилото на Крамер.");
  EXPECT_EQ(sheet.footer_note, "лист № 7");
  EXPECT_EQ(sheet.key_title, "Отговори");
  EXPECT_EQ(sheet.columns, TextbookColumns(3));
  EXPECT_FALSE(sheet.compact);
  ASSERT_EQ(sheet.systems.size(), 12u);
  ASSERT_EQ(sheet.key.size(), 12u);
  // The first system of sheet 7 (fractions, medium) and its key, worked out by hand: a change of
  // the generator, of the text or of the key shows here.
  std::vector<std::string> first;
  for (const auto& equation : sheet.systems.front().equations) first.push_back(equation.line);
  EXPECT_EQ(first, (Texts{"6x − 4y − 9z = −54", "3x − 3y − 6z = −36", "5x − 7y + z = −38"}));
  EXPECT_EQ(sheet.key.front().lines,
            (Texts{"D = −84; Dx = 132; Dy = −396; Dz = −240", "x = −11/7; y = 33/7; z = 20/7"}));
  const std::vector<ExactSystem> systems = WorksheetSystems(request).front();
  for (std::size_t k = 0; k < sheet.systems.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(sheet.systems[k].number, std::to_string(k + 1) + ".");
    EXPECT_EQ(sheet.key[k].number, sheet.systems[k].number);
    ASSERT_EQ(sheet.systems[k].equations.size(), 3u);
    EXPECT_EQ(sheet.key[k].lines, AnswerKeyLines(systems[k]));
  }
  EXPECT_EQ(Worksheet(request).key.back().lines, sheet.key.back().lines);

  WorksheetRequest shorter = request;
  shorter.count = 1;
  EXPECT_EQ(Worksheet(shorter).systems.front().equations.front().line,
            sheet.systems.front().equations.front().line);
  WorksheetRequest another = request;
  another.seed = 8;
  EXPECT_NE(Worksheet(another).key.front().lines, sheet.key.front().lines);
}

// A mixed sheet of N: N/10 with no solution and as many with infinitely many (half up, at least
// one of each from 3 on), N/5 with fractions (half up), the rest whole.
TEST(WorksheetTest, AMixedSheetHoldsEachKindInItsShare) {
  const struct {
    int total;
    KindCounts counts;  // integers, fractions, none, infinite
  } kCases[] = {
      {1, {1, 0, 0, 0}},   {2, {2, 0, 0, 0}},   {3, {0, 1, 1, 1}},       {4, {1, 1, 1, 1}},
      {5, {2, 1, 1, 1}},   {10, {6, 2, 1, 1}},  {15, {8, 3, 2, 2}},      {24, {15, 5, 2, 2}},
      {25, {14, 5, 3, 3}}, {30, {18, 6, 3, 3}}, {100, {60, 20, 10, 10}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(MixedCounts(c.total), c.counts);
  }
  // The kinds drawn are the counts', as the exact arithmetic decides them, in an order of the
  // sheet's own that every version keeps.
  for (const std::optional<KindCounts>& mix :
       {std::optional<KindCounts>(), std::optional<KindCounts>(KindCounts{2, 3, 4, 1})}) {
    for (int n : {2, 3}) {
      const WorksheetRequest request{
          .n = n, .count = 10, .seed = 41, .mixed = true, .mix = mix, .versions = 3};
      const std::vector<ExerciseKind> kinds = WorksheetKinds(request);
      const KindCounts expected = mix.value_or(MixedCounts(10));
      ASSERT_EQ(kinds.size(), 10u);
      for (ExerciseKind kind : kExerciseKinds) {
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), CountOf(expected, kind));
      }
      EXPECT_FALSE(std::is_sorted(kinds.begin(), kinds.end())) << "drawn in the kinds' order";
      for (const auto& systems : WorksheetSystems(request)) {
        ASSERT_EQ(systems.size(), kinds.size());
        for (std::size_t k = 0; k < kinds.size(); ++k) {
          EXPECT_EQ(SolveExactly(systems[k]).verdict, VerdictOf(kinds[k])) << k;
        }
      }
    }
  }
}

// Versions: "Вариант А" to "Вариант Г" in each heading, key and footer; the same kinds in the
// same order; no system of the whole sheet in two places, nor one like another (rows reordered
// or multiplied), in one version or in two, even where a level leaves few systems to draw.
TEST(WorksheetTest, VersionsHoldNoSystemTwiceNorOneAlike) {
  const WorksheetRequest request{.n = 3,
                                 .count = 10,
                                 .seed = 7,
                                 .title = "Контролно",
                                 .level = ExerciseLevel::kEasy,
                                 .mixed = true,
                                 .versions = 4};
  const std::vector<WorksheetContent> versions = WorksheetVersions(request);
  ASSERT_EQ(versions.size(), 4u);
  const char* kNames[] = {"Вариант А", "Вариант Б", "Вариант В", "Вариант Г"};
  for (std::size_t v = 0; v < versions.size(); ++v) {
    EXPECT_EQ(versions[v].version, kNames[v]);
    EXPECT_EQ(versions[v].title, "Контролно");
    EXPECT_EQ(versions[v].footer_note, std::string("лист № 7 · ") + kNames[v]);
    EXPECT_EQ(versions[v].key_title, std::string("Отговори · ") + kNames[v]);
  }
  WorksheetRequest many = request;
  many.n = 2;
  many.count = 100;
  many.kind = ExerciseKind::kInfinite;
  many.seed = 3;
  many.level = ExerciseLevel::kEasy;
  many.versions = 4;
  for (const WorksheetRequest& sheet : {request, many}) {
    std::vector<ExactSystem> all;
    for (const auto& systems : WorksheetSystems(sheet))
      all.insert(all.end(), systems.begin(), systems.end());
    ASSERT_EQ(all.size(), static_cast<std::size_t>(sheet.count * sheet.versions));
    for (std::size_t a = 0; a < all.size(); ++a) {
      for (std::size_t b = a + 1; b < all.size(); ++b) {
        EXPECT_FALSE(SystemsAlike(all[a], all[b])) << a << " and " << b;
      }
    }
  }
  // Alike, as the sheet judges it: the same rows reordered, or multiplied by numbers.
  const ExactSystem system = SystemOf(2, {"1", "2", "3", "2", "-1", "4"});
  EXPECT_EQ(SystemForm(SystemOf(2, {"2", "-1", "4", "1", "2", "3"})), SystemForm(system));
  EXPECT_EQ(SystemForm(SystemOf(2, {"-2", "-4", "-6", "6", "-3", "12"})), SystemForm(system));
  EXPECT_NE(SystemForm(SystemOf(2, {"1", "2", "3", "2", "-1", "5"})), SystemForm(system));
}

// The number, the level, the kinds, the counts and the versions decide the systems; the title,
// the method and the layout only how they read. Sheets "№ 7" of two kinds or two levels are no
// look-alikes: the number mixes in both.
TEST(WorksheetTest, WhatDecidesTheSystems) {
  const WorksheetRequest request{.n = 2, .count = 10, .kind = ExerciseKind::kNone, .seed = 7};
  WorksheetRequest read_otherwise = request;
  read_otherwise.title = "Домашна работа";
  read_otherwise.method = WorksheetMethod::kGauss;
  read_otherwise.layout = WorksheetLayout::kCompact;
  const WorksheetContent sheet = Worksheet(read_otherwise);
  EXPECT_EQ(sheet.instruction, "Решете системите по метода на Гаус.");
  EXPECT_TRUE(sheet.compact);
  EXPECT_EQ(sheet.key.back().lines, Worksheet(request).key.back().lines);

  const auto first_forms = [](const WorksheetRequest& r) {
    std::vector<std::vector<Rational>> forms;
    const std::vector<std::vector<ExactSystem>> versions = WorksheetSystems(r);
    for (const ExactSystem& system : versions.front()) {
      ExactSystem left(system.n());
      for (int i = 1; i <= system.n(); ++i) {
        for (int j = 1; j <= system.n(); ++j) left.At(i, j) = system.At(i, j);
      }
      forms.push_back(SystemForm(left));
    }
    return forms;
  };
  WorksheetRequest infinite = request;
  infinite.kind = ExerciseKind::kInfinite;
  WorksheetRequest hard = request;
  hard.level = ExerciseLevel::kHard;
  // The coefficients alone, whose look a pupil compares: none alike at the same place.
  const auto none_forms = first_forms(request);
  for (const WorksheetRequest& other : {infinite, hard}) {
    const auto forms = first_forms(other);
    int same = 0;
    for (std::size_t k = 0; k < forms.size(); ++k) same += forms[k] == none_forms[k] ? 1 : 0;
    EXPECT_LT(same, 3);
  }
}

// A sheet of three unknowns with no solution names, in its key, now a pair of equations that
// contradict each other, now all three where no two do: its answers are not all alike.
TEST(WorksheetTest, ContradictionsOfASheetAreNotAllAlike) {
  for (ExerciseLevel level : {ExerciseLevel::kEasy, ExerciseLevel::kMedium}) {
    SCOPED_TRACE(LevelName(level));
    const WorksheetContent sheet =
        Worksheet({.n = 3, .count = 20, .kind = ExerciseKind::kNone, .seed = 7, .level = level});
    int pairs = 0;
    int triples = 0;
    for (const auto& entry : sheet.key) {
      const std::string& line = entry.lines.back();
      ASSERT_TRUE(line.starts_with("Няма решение: уравнения ")) << line;
      (line.find(", ") == std::string::npos ? pairs : triples) += 1;
    }
    EXPECT_GE(pairs, 3);
    EXPECT_GE(triples, 3);
  }
}

// The instruction under the title, for each method.
TEST(WorksheetTest, TheInstructionNamesTheMethod) {
  const struct {
    const char* name;
    WorksheetMethod method;
    const char* instruction;
  } kCases[] = {
      {"cramer", WorksheetMethod::kCramer, "Решете системите по правилото на Крамер."},
      {"substitution", WorksheetMethod::kSubstitution, "Решете системите чрез заместване."},
      {"elimination", WorksheetMethod::kElimination, "Решете системите чрез събиране."},
      {"gauss", WorksheetMethod::kGauss, "Решете системите по метода на Гаус."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MethodNamed(c.name), c.method);
    EXPECT_EQ(Worksheet({.count = 1, .method = c.method}).instruction, c.instruction);
  }
  EXPECT_EQ(MethodNames(), "cramer, substitution, elimination и gauss");
  EXPECT_EQ(MethodNamed("Cramer"), std::nullopt);
  EXPECT_EQ(LayoutNamed("compact"), WorksheetLayout::kCompact);
  EXPECT_EQ(LayoutNamed("normal"), WorksheetLayout::kNormal);
  EXPECT_EQ(LayoutNamed("wide"), std::nullopt);
}

// A sheet's sentences are whole patterns whose named placeholders are filled, each wherever it
// stands; a brace that names nothing given stays as written.
TEST(WorksheetTest, PatternsAreFilledByName) {
  const struct {
    const char* pattern;
    const char* filled;
  } kCases[] = {
      {"лист № {number} · {version}", "лист № 7 · Вариант Б"},
      {"{version}: {number}, {number}", "Вариант Б: 7, 7"},
      {"{other} № {number}", "{other} № 7"},
      {"без място", "без място"},
      {"{number", "{number"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Filled(c.pattern, {{"number", "7"}, {"version", "Вариант Б"}}), c.filled);
  }
}

// --mix: the kinds by their names, each at most once, a count of digits each.
TEST(WorksheetTest, AMixIsReadByTheKindsNames) {
  const ReadMix read = ReadKindMix("integers=6,fractions=2,none=1,infinite=1");
  EXPECT_EQ(read.counts, (KindCounts{6, 2, 1, 1}));
  EXPECT_EQ(ReadKindMix("none=3,integers=7").counts, (KindCounts{7, 0, 3, 0}));
  EXPECT_EQ(KindMixText(KindCounts{6, 2, 1, 1}), "integers=6,fractions=2,none=1,infinite=1");
  const struct {
    const char* text;
    ReadMix::Problem problem;
    const char* part;
  } kBadInput[] = {
      {"", ReadMix::Problem::kForm, ""},
      {"integers", ReadMix::Problem::kForm, "integers"},
      {"integers=", ReadMix::Problem::kForm, "integers="},
      {"integers=+2", ReadMix::Problem::kForm, "integers=+2"},
      {"integers=6,none=-1", ReadMix::Problem::kForm, "none=-1"},
      {"integers=2,", ReadMix::Problem::kForm, ""},
      {"integers=2 ", ReadMix::Problem::kForm, "integers=2 "},
      {"integers=2,decimals=1", ReadMix::Problem::kUnknownKind, "decimals=1"},
      {"none=1,none=2", ReadMix::Problem::kTwice, "none=2"},
  };
  for (const auto& c : kBadInput) {
    SCOPED_TRACE(c.text);
    const ReadMix bad = ReadKindMix(c.text);
    EXPECT_EQ(bad.counts, std::nullopt);
    EXPECT_EQ(bad.problem, c.problem);
    EXPECT_EQ(bad.part, c.part);
  }
}

// A dialog and a command line keep the count to 1 ... 100, the versions to 1 ... 4 and a mix to
// the count; anything else is a programming error.
TEST(WorksheetTest, ACountOutOfItsRangeIsRefused) {
  for (int count : {0, -1, kMaxWorksheetSystems + 1}) {
    WorksheetRequest request;
    request.count = count;
    EXPECT_THROW(WorksheetSystems(request), std::invalid_argument) << count;
  }
  for (int versions : {0, 5}) {
    WorksheetRequest request;
    request.versions = versions;
    EXPECT_THROW(WorksheetSystems(request), std::invalid_argument) << versions;
  }
  WorksheetRequest unequal{.count = 10, .mixed = true, .mix = KindCounts{6, 2, 1, 0}};
  EXPECT_THROW(WorksheetSystems(unequal), std::invalid_argument);
  WorksheetRequest largest;
  largest.count = kMaxWorksheetSystems;
  largest.versions = kMaxWorksheetVersions;
  largest.mixed = true;
  const auto versions = WorksheetSystems(largest);
  ASSERT_EQ(versions.size(), 4u);
  for (const auto& systems : versions) EXPECT_EQ(systems.size(), 100u);
}

}  // namespace
}  // namespace solver
