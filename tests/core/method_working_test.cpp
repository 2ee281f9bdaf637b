#include "core/text/working/method_working.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/classroom/exercise_generator.h"
#include "core/exact/rational_text.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/text/working/command_working.h"
#include "tests/core/text_lines.h"

namespace solver {

void PrintTo(const Rational& value, std::ostream* out) { *out << FractionText(value); }

namespace {

// An expression read back from a working's line: constant + Σ coefficient · letter, the letters
// the unknowns x, y, z and the parameters t, s, u.
struct Affine {
  Rational constant;
  std::map<char, Rational> terms;

  bool IsConstant() const {
    for (const auto& [letter, coefficient] : terms) {
      if (!coefficient.IsZero()) return false;
    }
    return true;
  }
  Affine Scaled(const Rational& factor) const {
    Affine result{constant * factor, terms};
    for (auto& [letter, coefficient] : result.terms) coefficient *= factor;
    return result;
  }
  Affine Plus(const Affine& other) const {
    Affine result = *this;
    result.constant += other.constant;
    for (const auto& [letter, coefficient] : other.terms) result.terms[letter] += coefficient;
    return result;
  }
  Rational At(const std::map<char, Rational>& point) const {
    Rational value = constant;
    for (const auto& [letter, coefficient] : terms) {
      if (coefficient.IsZero()) continue;
      value += coefficient * point.at(letter);
    }
    return value;
  }
};

// A recursive-descent reader of the working's arithmetic: numbers as the working writes them
// ("2,5", "8/7" as a quotient, "1,(142857)", "1E-15"), letters, + - · /, parentheses, and a
// product written without "·" ("2x", "3·(6 - y)", "(3/2)x"). Anything else is no expression.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Affine> Whole() {
    std::optional<Affine> value = Sum();
    Skip();
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  std::optional<Affine> Sum() {
    std::optional<Affine> value = Product();
    while (value) {
      if (Take("+")) {
        const std::optional<Affine> next = Product();
        if (!next) return std::nullopt;
        value = value->Plus(*next);
      } else if (Take("-")) {
        const std::optional<Affine> next = Product();
        if (!next) return std::nullopt;
        value = value->Plus(next->Scaled(-1));
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<Affine> Product() {
    std::optional<Affine> value = Factor();
    while (value) {
      Skip();
      std::optional<Affine> next;
      bool divide = false;
      if (Take("·")) {
        next = Factor();
      } else if (Take("/")) {
        divide = true;
        next = Factor();
      } else if (at_ < text_.size() && (text_[at_] == '(' || std::isalpha(text_[at_]))) {
        next = Factor();
      } else {
        break;
      }
      if (!next) return std::nullopt;
      if (divide) {
        if (!next->IsConstant() || next->constant.IsZero()) return std::nullopt;
        value = value->Scaled(Rational(1) / next->constant);
      } else if (value->IsConstant()) {
        value = next->Scaled(value->constant);
      } else if (next->IsConstant()) {
        value = value->Scaled(next->constant);
      } else {
        return std::nullopt;
      }
    }
    return value;
  }
  std::optional<Affine> Factor() {
    Skip();
    if (Take("-")) {
      std::optional<Affine> value = Factor();
      if (value) value = value->Scaled(-1);
      return value;
    }
    if (Take("(")) {
      std::optional<Affine> value = Sum();
      if (!value || !Take(")")) return std::nullopt;
      return value;
    }
    if (at_ < text_.size() && std::string_view("xyztsu").find(text_[at_]) != std::string::npos) {
      Affine letter;
      letter.terms[text_[at_++]] = 1;
      return letter;
    }
    return Number();
  }
  std::string Digits() {
    std::string digits;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      digits += text_[at_++];
    }
    return digits;
  }
  std::optional<Affine> Number() {
    const std::string whole = Digits();
    if (whole.empty()) return std::nullopt;
    std::string fixed;
    std::string period;
    if (at_ + 1 < text_.size() && text_[at_] == ',' &&
        (std::isdigit(static_cast<unsigned char>(text_[at_ + 1])) || text_[at_ + 1] == '(')) {
      ++at_;
      fixed = Digits();
      if (at_ < text_.size() && text_[at_] == '(') {
        ++at_;
        period = Digits();
        if (period.empty() || at_ == text_.size() || text_[at_] != ')') return std::nullopt;
        ++at_;
      }
    }
    std::int64_t exponent = -static_cast<std::int64_t>(fixed.size());
    if (at_ + 1 < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      const bool negative = at_ < text_.size() && text_[at_] == '-';
      if (negative || (at_ < text_.size() && text_[at_] == '+')) ++at_;
      const std::string power = Digits();
      if (power.empty()) return std::nullopt;
      exponent += negative ? -std::stoll(power) : std::stoll(power);
    }
    Affine value;
    value.constant = Rational::FromDecimal(false, whole + fixed, exponent);
    if (!period.empty()) {
      // 0,1(6) = 0,1 + 6 / 9 / 10.
      Rational nines = Rational::FromDecimal(false, "1" + std::string(period.size(), '0'), 0) - 1;
      value.constant +=
          Rational::FromDecimal(false, period, -static_cast<std::int64_t>(fixed.size())) / nines;
    }
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<Affine> Read(std::string_view text) { return Reader(text).Whole(); }

// A line of a working read as an equation: each side that is an expression; a Gauss row
// "( a  b  c | d )" as a·x + b·y + c·z = d.
std::vector<Affine> SidesOf(std::string line, int n) {
  while (!line.empty() && line.front() == ' ') line.erase(0, 1);
  std::vector<Affine> sides;
  if (line.find("→") != std::string::npos) return sides;
  if (line.starts_with("( ") && line.ends_with(" )") && line.find(" | ") != std::string::npos) {
    const std::string inner = line.substr(2, line.size() - 4);
    const std::size_t bar = inner.find(" | ");
    std::istringstream cells(inner.substr(0, bar));
    Affine left;
    int column = 0;
    for (std::string cell; cells >> cell; ++column) {
      const std::optional<Affine> value = Read(cell);
      if (!value || column >= n) return {};
      left.terms["xyz"[column]] = value->constant;
    }
    const std::optional<Affine> right = Read(inner.substr(bar + 3));
    if (!right || column != n) return {};
    return {left, *right};
  }
  // "2) … = 3 ✓": a check line.
  if (line.size() > 3 && std::isdigit(static_cast<unsigned char>(line[0])) && line[1] == ')') {
    line.erase(0, 3);
  }
  if (line.ends_with(" ✓")) line.erase(line.size() - std::string(" ✓").size());
  for (std::size_t at = 0;;) {
    const std::size_t equals = line.find(" = ", at);
    const std::string side = line.substr(at, equals == std::string::npos ? equals : equals - at);
    if (const std::optional<Affine> value = Read(side)) sides.push_back(*value);
    if (equals == std::string::npos) break;
    at = equals + 3;
  }
  return sides;
}

struct Point {
  std::map<char, Rational> letters;
};

// The invariant of every working: each equation it writes holds at the exact solution (at points
// of the general solution, for infinitely many), every Gauss row too, and its last lines give the
// exact answer or verdict.
void ExpectSound(WorkingMethod method, const CoefficientStore& store) {
  const int n = store.n();
  const ExactSystem system = ExactSystemOf(store);
  const ExactAnswer exact = SolveExactly(system);
  const std::string text = MethodSteps(method, store, system, exact);
  SCOPED_TRACE(std::string(MethodName(method)) + " working:\n" + text);
  const std::vector<std::string> lines = testing::Lines(text);
  ASSERT_GE(lines.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(text.find("✗"), std::string::npos);

  if (exact.verdict == Verdict::kInconsistent) {
    bool falsehood = false;
    for (const std::string& line : lines) {
      const std::vector<Affine> sides = SidesOf(line, n);
      falsehood = falsehood || (sides.size() == 2 && sides[0].IsConstant() &&
                                sides[1].IsConstant() && sides[0].constant != sides[1].constant);
    }
    EXPECT_TRUE(falsehood) << "no false equality";
    EXPECT_NE(lines.back().find("няма решение"), std::string::npos);
    return;
  }

  std::vector<Point> points;
  if (exact.verdict == Verdict::kUnique) {
    Point point;
    for (int k = 0; k < n; ++k) point.letters["xyz"[k]] = exact.unknowns[k];
    points.push_back(point);
    EXPECT_NE(text.find("има точно едно решение"), std::string::npos);
    // Every unknown is given as a number.
    for (int k = 0; k < n; ++k) {
      bool given = false;
      for (const std::string& line : lines) {
        const std::vector<Affine> sides = SidesOf(line, n);
        given =
            given || (sides.size() >= 2 && !sides[0].IsConstant() && sides[0].terms.size() == 1 &&
                      sides[0].terms.count("xyz"[k]) == 1 && sides[1].IsConstant());
      }
      EXPECT_TRUE(given) << "xyz"[k] << " is never given";
    }
  } else {
    EXPECT_NE(text.find("безброй решения"), std::string::npos);
    // The last n lines: "x = 3 - 2t", one per unknown, in the parameters alone.
    std::vector<Affine> general;
    for (int k = 0; k < n; ++k) {
      const std::string& line = lines[lines.size() - static_cast<std::size_t>(n - k)];
      const std::string lead = std::string("  ") + "xyz"[k] + " = ";
      ASSERT_TRUE(line.starts_with(lead)) << line;
      const std::optional<Affine> value = Read(line.substr(lead.size()));
      ASSERT_TRUE(value) << line;
      for (const auto& [letter, coefficient] : value->terms) {
        ASSERT_TRUE(coefficient.IsZero() ||
                    std::string_view("tsu").find(letter) != std::string::npos)
            << line;
      }
      general.push_back(*value);
    }
    // As many parameters as the system has unknowns to spare, each its own direction.
    const std::size_t spare = static_cast<std::size_t>(n - exact.coefficient_rank);
    std::vector<std::vector<Rational>> directions;
    for (char parameter : std::string("tsu").substr(0, spare)) {
      std::vector<Rational>& direction = directions.emplace_back();
      for (const Affine& value : general) {
        direction.push_back(value.terms.count(parameter) ? value.terms.at(parameter) : Rational());
      }
    }
    ExactSystem spanned(n);
    for (std::size_t p = 0; p < directions.size(); ++p) {
      for (int k = 0; k < n; ++k) spanned.At(static_cast<int>(p) + 1, k + 1) = directions[p][k];
    }
    EXPECT_EQ(static_cast<std::size_t>(SolveExactly(spanned).augmented_rank), spare);
    const long kValues[][3] = {{0, 0, 0}, {1, -2, 3}, {5, 7, -4}};
    for (const auto& values : kValues) {
      Point point;
      for (int p = 0; p < 3; ++p) point.letters["tsu"[p]] = values[p];
      for (int k = 0; k < n; ++k) point.letters["xyz"[k]] = general[k].At(point.letters);
      points.push_back(point);
      for (int row = 1; row <= n; ++row) {
        Rational left;
        for (int k = 1; k <= n; ++k) left += system.At(row, k) * point.letters["xyz"[k - 1]];
        EXPECT_EQ(left, system.At(row, n + 1)) << "the general solution misses equation " << row;
      }
    }
  }

  int equations = 0;
  for (const std::string& line : lines) {
    const std::vector<Affine> sides = SidesOf(line, n);
    if (sides.size() < 2) continue;
    ++equations;
    for (const Point& point : points) {
      for (std::size_t k = 1; k < sides.size(); ++k) {
        EXPECT_EQ(sides[0].At(point.letters), sides[k].At(point.letters)) << line;
      }
    }
  }
  EXPECT_GE(equations, n) << "too few equations read";
}

void ExpectAllSound(const CoefficientStore& store) {
  for (WorkingMethod method : kWorkingMethods) ExpectSound(method, store);
}

// The invariant over the exercises of every kind, as the classroom makes them.
TEST(MethodWorkingTest, EveryExerciseIsWorkedSoundly) {
  for (int n : {2, 3}) {
    for (ExerciseKind kind : kExerciseKinds) {
      ExerciseGenerator generator(2027u + static_cast<std::uint32_t>(n));
      for (int k = 0; k < 40; ++k) {
        const std::vector<std::string> texts = EntryTextsOf(generator.Next(n, kind));
        SCOPED_TRACE(std::string(KindName(kind)) + " #" + std::to_string(k));
        ExpectAllSound(CoefficientStore::FromTexts(n, EntryTexts(texts.begin(), texts.end())));
      }
    }
  }
}

// A number of `digits` digits, the same on every run.
std::string LongNumber(std::uint32_t seed, std::size_t digits) {
  std::string text;
  for (std::size_t k = 0; k < digits; ++k) {
    seed = seed * 1664525u + 1013904223u;
    text += static_cast<char>('0' + (k == 0 ? 1 + (seed >> 24) % 9 : (seed >> 24) % 10));
  }
  return text;
}

struct Awkward {
  const char* name;
  int n;
  std::vector<std::string> entries;
};

std::vector<Awkward> AwkwardSystems() {
  std::vector<Awkward> systems = {
      {"ZeroFirstPivot2", 2, {"0", "1", "2", "1", "0", "3"}},
      {"MissingUnknowns2", 2, {"0", "2", "4", "3", "0", "6"}},
      {"Decimals2", 2, {"0,1", "0,2", "0,7", "0,3", "0,9", "1,1"}},
      {"Fractions2", 2, {"1/2", "1/3", "1", "1/4", "-1/5", "2"}},
      {"NothingEntered2", 2, {}},
      {"ZeroRowFalse2", 2, {"0", "0", "1", "1", "1", "2"}},
      {"ZeroRowTrue2", 2, {"0", "0", "0", "1", "1", "2"}},
      {"Parallel2", 2, {"2", "4", "1", "1", "2", "3"}},
      {"Multiple2", 2, {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"}},
      {"NoUnitCoefficient2", 2, {"4", "6", "2", "6", "-9", "3"}},
      {"Tiny2", 2, {"1E-15", "1E15", "0", "0", "1E-15", "-1E15"}},
      {"Classroom3", 3, {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}},
      {"ZeroPivots3", 3, {"0", "1", "1", "2", "1", "0", "1", "2", "1", "1", "0", "2"}},
      {"Triangular3", 3, {"1", "1", "1", "6", "0", "1", "1", "5", "0", "0", "1", "3"}},
      {"MissingUnknowns3", 3, {"1", "0", "1", "2", "0", "1", "0", "3", "1", "1", "0", "4"}},
      {"ZeroColumn3", 3, {"1", "2", "0", "3", "2", "1", "0", "3", "1", "1", "0", "2"}},
      {"SameLeftSides3", 3, {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"}},
      {"OneEquationThrice3", 3, {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"}},
      {"CombinationContradicts3",
       3,
       {"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"}},
      {"SumOfTheOthers3", 3, {"1", "2", "3", "4", "2", "1", "1", "1", "3", "3", "4", "5"}},
      {"Fractions3", 3, {"1/2", "1/3", "0", "1", "0", "1/4", "-1/5", "2", "2/7", "0", "3", "-1"}},
      {"NothingEntered3", 3, {}},
      {"OnlyConstants3", 3, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4"}},
  };
  // Decimals of 10,000 digits: a whole number that long lies beyond the double range, which an
  // entry may not.
  for (const int n : {2, 3}) {
    Awkward huge{n == 2 ? "TenThousandDigits2" : "TenThousandDigits3", n, {}};
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n * (n + 1)); ++k) {
      const std::string digits = LongNumber(k + 7u * static_cast<std::uint32_t>(n), 10000);
      huge.entries.push_back((k % 3 ? "" : "-") + digits.substr(0, 3) + "," + digits.substr(3));
    }
    systems.push_back(huge);
  }
  return systems;
}

// The invariant where a teacher's choices are hardest: zero pivots, a missing unknown, a zero row
// or column, a triangular system, decimals, fractions, entries of 10,000 digits.
TEST(MethodWorkingTest, AwkwardSystemsAreWorkedSoundly) {
  for (const Awkward& awkward : AwkwardSystems()) {
    SCOPED_TRACE(awkward.name);
    ExpectAllSound(CoefficientStore::FromTexts(
        awkward.n, EntryTexts(awkward.entries.begin(), awkward.entries.end())));
  }
}

struct WholeWorking {
  const char* name;
  WorkingMethod method;
  int n;
  std::vector<std::string> entries;
  std::string text;
};

void PrintTo(const WholeWorking& c, std::ostream* out) { *out << c.name; }

// clang-format off
const WholeWorking kWholeWorkings[] = {
    {"SubstitutionOneSolution", WorkingMethod::kSubstitution, 2, {"2", "3", "8", "1", "-1", "-1"},
     "Ход на решението чрез заместване\n"
     "\n"
     "Системата:\n"
     "  2x + 3y = 8\n"
     "  x - y = -1\n"
     "\n"
     "Изразяваме x от второто уравнение, защото коефициентът пред x е 1:\n"
     "  x = y - 1\n"
     "\n"
     "Заместваме x в първото уравнение:\n"
     "  2·(y - 1) + 3y = 8\n"
     "  5y = 10\n"
     "\n"
     "От уравнението 5y = 10 намираме y:\n"
     "  y = 2\n"
     "\n"
     "Заместваме y в израза за x:\n"
     "  x = y - 1 = -1 + 2 = 1\n"
     "\n"
     "Следователно системата има точно едно решение:\n"
     "  x = 1\n"
     "  y = 2\n"
     "\n"
     "Проверка: заместваме x и y във всяко уравнение на системата.\n"
     "  1) 2·1 + 3·2 = 8 ✓\n"
     "  2) 1 - 2 = -1 ✓\n"},
    {"EliminationNoSolution", WorkingMethod::kElimination, 2, {"2", "4", "1", "1", "2", "3"},
     "Ход на решението чрез събиране\n"
     "\n"
     "Системата:\n"
     "  2x + 4y = 1\n"
     "  x + 2y = 3\n"
     "\n"
     "Умножаваме второто уравнение по -2 и го събираме с първото, за да изчезне x:\n"
     "  -2·(x + 2y) + (2x + 4y) = -2·3 + 1\n"
     "  0 = -5\n"
     "Това равенство не е вярно за никои стойности на неизвестните.\n"
     "Следователно системата няма решение: първото и второто уравнение на дадената система си\n"
     "  противоречат.\n"},
    {"GaussInfinitelyMany", WorkingMethod::kGauss, 3, {"1", "2", "3", "4", "2", "1", "1", "1", "3", "3", "4", "5"},
     "Ход на решението по метода на Гаус\n"
     "\n"
     "Системата:\n"
     "  x + 2y + 3z = 4\n"
     "  2x + y + z = 1\n"
     "  3x + 3y + 4z = 5\n"
     "\n"
     "Записваме разширената матрица на системата; всеки ред е едно уравнение:\n"
     "  ( 1  2  3 | 4 )\n"
     "  ( 2  1  1 | 1 )\n"
     "  ( 3  3  4 | 5 )\n"
     "\n"
     "Получаваме нули под коефициента пред x в R1:\n"
     "  R2 → R2 - 2·R1\n"
     "  R3 → R3 - 3·R1\n"
     "  ( 1   2   3 |  4 )\n"
     "  ( 0  -3  -5 | -7 )\n"
     "  ( 0  -3  -5 | -7 )\n"
     "\n"
     "Получаваме нули под коефициента пред y в R2:\n"
     "  R3 → R3 - R2\n"
     "  ( 1   2   3 |  4 )\n"
     "  ( 0  -3  -5 | -7 )\n"
     "  ( 0   0   0 |  0 )\n"
     "\n"
     "Матрицата е стъпаловидна. Тя отговаря на системата:\n"
     "  x + 2y + 3z = 4\n"
     "  -3y - 5z = -7\n"
     "\n"
     "Редът R3 отговаря на равенството:\n"
     "  0 = 0\n"
     "Това равенство е вярно винаги: уравнението не казва нищо за неизвестните и отпада.\n"
     "\n"
     "Неизвестното z може да е произволно число: полагаме z = t.\n"
     "\n"
     "Заместваме z в уравнението -3y - 5z = -7:\n"
     "  -3y - 5t = -7\n"
     "  -3y = 5t - 7\n"
     "  y = 7/3 - (5/3)t\n"
     "\n"
     "Заместваме y и z в уравнението x + 2y + 3z = 4:\n"
     "  x + 2·(7/3 - (5/3)t) + 3t = 4\n"
     "  x = (1/3)t - 2/3\n"
     "\n"
     "Следователно системата има безброй решения: за всяко число t\n"
     "  x = (1/3)t - 2/3\n"
     "  y = 7/3 - (5/3)t\n"
     "  z = t\n"},
    {"CramerNoSolutionShowsTheFalseEquality", WorkingMethod::kCramer, 2, {"1", "1", "2", "1", "1", "3"},
     "Ход на решението по правилото на Крамер\n"
     "\n"
     "Системата:\n"
     "  x + y = 2\n"
     "  x + y = 3\n"
     "\n"
     "Детерминантите, пресметнати точно:\n"
     "\n"
     "D е детерминантата от коефициентите пред x и y:\n"
     "  D = | 1  1 |\n"
     "      | 1  1 |\n"
     "    = 1·1 - 1·1\n"
     "    = 1 - 1\n"
     "    = 0\n"
     "\n"
     "Dx е същата детерминанта, но стълбът на x е заменен със свободните членове:\n"
     "  Dx = | 2  1 |\n"
     "       | 3  1 |\n"
     "     = 2·1 - 1·3\n"
     "     = 2 - 3\n"
     "     = -1\n"
     "\n"
     "Dy е същата детерминанта, но стълбът на y е заменен със свободните членове:\n"
     "  Dy = | 1  2 |\n"
     "       | 1  3 |\n"
     "     = 1·3 - 2·1\n"
     "     = 3 - 2\n"
     "     = 1\n"
     "\n"
     "D = 0, затова правилото на Крамер не дава едно решение.\n"
     "Уравненията си противоречат:\n"
     "  Левите страни на уравнение 1 и уравнение 2 са едни и същи, а десните са различни:\n"
     "  x + y не може да е едновременно 2 и 3.\n"
     "По правилото на Крамер D·x = Dx, а тук D = 0, така че:\n"
     "  0·x = -1\n"
     "Това равенство не е вярно за никои стойности на неизвестните.\n"
     "Следователно системата няма решение.\n"},
};
// clang-format on

class WholeMethodWorkingTest : public ::testing::TestWithParam<WholeWorking> {};

// Whole workings, word for word, as the window and the command line show them.
TEST_P(WholeMethodWorkingTest, ReadsAsWritten) {
  const WholeWorking& c = GetParam();
  const CoefficientStore store =
      CoefficientStore::FromTexts(c.n, EntryTexts(c.entries.begin(), c.entries.end()));
  SolveTrace trace;
  CramerSolver().Solve(store, &trace);
  const std::optional<ExactAnswer> exact = ExactAnswerOf(store);
  EXPECT_EQ(MethodWorkingText(c.method, store, &trace, &*exact, false), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeMethodWorkingTest, ::testing::ValuesIn(kWholeWorkings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MethodWorkingTest, NamesEachMethodAsTheCommandLineDoes) {
  for (WorkingMethod method : kWorkingMethods) {
    EXPECT_EQ(MethodNamed(MethodName(method)), method);
  }
  EXPECT_EQ(MethodNamed("Gauss"), std::nullopt);
  EXPECT_EQ(MethodNames(), "cramer, substitution, elimination и gauss");
}

TEST(MethodWorkingTest, BeforeAnySolveAndWithoutExactValues) {
  EXPECT_EQ(MethodWorkingText(WorkingMethod::kGauss, CoefficientStore(2), nullptr, nullptr),
            "Ход на решението по метода на Гаус\n"
            "\n"
            "Системата още не е решавана: натиснете „реши системата“.\n");
  const CoefficientStore store = CoefficientStore::FromTexts(2, {"1", "abc", "1", "0", "1", "1"});
  SolveTrace trace;
  EXPECT_EQ(MethodWorkingText(WorkingMethod::kSubstitution, store, &trace, nullptr),
            "Ход на решението чрез заместване\n"
            "\n"
            "Системата:\n"
            "  x + abc·y = 1\n"
            "  y = 1\n"
            "\n"
            "Този метод работи с точните стойности на коефициентите, а някой от тях не е число.\n");
}

// --working's answer: exit 0 with the working for every verdict, nothing on standard error; 1
// with the solve's own report where the text is refused or an entry is no number.
TEST(MethodWorkingTest, CommandAnswersWithTheWorkingOrTheReport) {
  const CommandAnswer none =
      WorkingOfText("x + y = 1\nx + y = 2\n", 2, {WorkingMethod::kElimination, false});
  EXPECT_EQ(none.exit_code, 0);
  EXPECT_TRUE(none.err.empty());
  EXPECT_TRUE(none.out.starts_with("Ход на решението чрез събиране\n"));
  const CommandAnswer computed =
      WorkingOfEntries({"2", "3", "8", "1", "-1", "-1"}, 2, {WorkingMethod::kCramer, true});
  EXPECT_NE(computed.out.find("Как пресмята самата програма"), std::string::npos);
  EXPECT_EQ(WorkingOfEntries({"2", "3", "8", "1", "-1", "-1"}, 2, {WorkingMethod::kCramer, false})
                .out.find("Как пресмята самата програма"),
            std::string::npos);

  const CommandAnswer no_number =
      WorkingOfEntries({"1", "abc", "1", "0", "1", "1"}, 2, {WorkingMethod::kGauss, false});
  EXPECT_EQ(no_number.exit_code, 1);
  EXPECT_TRUE(no_number.out.empty());
  EXPECT_EQ(no_number.err, SolveEntries({"1", "abc", "1", "0", "1", "1"}, 2).err);
  const CommandAnswer refused = WorkingOfText("1 2 3", 2, {WorkingMethod::kGauss, false});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, SolveText("1 2 3", 2).err);
}

}  // namespace
}  // namespace solver
