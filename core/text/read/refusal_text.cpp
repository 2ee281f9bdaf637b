/*
 * Turns a Refusal into the Bulgarian text shown to the user. RefusalText picks two sets of phrases
 * by the text's source, one naming the source and one naming its lines, and fills the pattern that
 * PatternOf gives for the kind. Filling runs from the inside out: the place phrase goes into the
 * "where" phrase and the count sentence, and these go finished into the outer pattern. No state is
 * kept between calls, so the same arguments give the same text.
 */
#include "core/text/read/refusal_text.h"

#include "core/text/quoting.h"
#include "core/text/read/refusal_catalogue.h"
#include "core/text/wording.h"

namespace solver {
namespace {

namespace catalogue = refusal_catalogue;

std::string Count(std::size_t count) { return std::to_string(count); }

// The reference is to a constant of the catalogue, so it stays valid after the call. A paste
// leaves the switch and takes the return at the end.
const catalogue::SourcePhrases& PhrasesOf(const TextSource& source) {
  switch (source.kind) {
    case TextSource::Kind::kStandardInput:
      return catalogue::kStandardInput;
    case TextSource::Kind::kArguments:
      return catalogue::kArguments;
    case TextSource::Kind::kFile:
      // The reader matters only for a file: the window says the coefficients are unchanged, the
      // command line that the system is not solved.
      return source.reader == TextSource::Reader::kCommandLine ? catalogue::kCommandLineFile
                                                               : catalogue::kWindowFile;
    case TextSource::Kind::kEditor:
      return catalogue::kEditor;
    case TextSource::Kind::kPaste:
      break;
  }
  return catalogue::kPasted;
}

// "в клетка № 7 (ред 2, колона 3)", "на ред 2, знак 5", "на ред 2".
std::string PlacePhrase(const TextPlace& place, const catalogue::LinePhrases& lines) {
  const std::string_view pattern = place.cell > 0     ? lines.at_cell
                                   : place.column > 0 ? lines.at_column
                                                      : lines.at_line;
  return Format(
      pattern,
      {{"cell", Count(place.cell)}, {"line", Count(place.line)}, {"column", Count(place.column)}});
}

// The count found, and where the first one beyond the expected or the last one found stands.
std::string_view FoundPattern(std::size_t found, std::size_t expected) {
  // None and one come before the comparison because their sentences are worded apart. One is
  // always too few, as a system has at least two equations.
  if (found == 0) return catalogue::kFoundNone;
  if (found == 1) return catalogue::kFoundOne;
  return found > expected ? catalogue::kFoundTooMany : catalogue::kFoundTooFew;
}

std::string_view PatternOf(const Refusal& r) {
  // A bad number in a cell is mended by correcting the cell, one in an equation by correcting the
  // number or denominator, so three kinds have two patterns each.
  const bool at_cell = r.place.cell > 0;
  switch (r.kind) {
    case RefusalKind::kTooLong:
      return catalogue::kTooLong;
    case RefusalKind::kUtf16:
      return catalogue::kUtf16;
    case RefusalKind::kUtf32:
      return catalogue::kUtf32;
    case RefusalKind::kEmpty:
      return catalogue::kEmpty;
    case RefusalKind::kEntryTooLong:
      return catalogue::kEntryTooLong;
    case RefusalKind::kCellCount:
      return catalogue::kCellCount;
    case RefusalKind::kEquationCount:
      return catalogue::kEquationCount;
    case RefusalKind::kNoEquals:
      return catalogue::kNoEquals;
    case RefusalKind::kManyEquals:
      return catalogue::kManyEquals;
    case RefusalKind::kEmptyLeftSide:
      return catalogue::kEmptyLeftSide;
    case RefusalKind::kEmptyRightSide:
      return catalogue::kEmptyRightSide;
    case RefusalKind::kNoUnknown:
      return catalogue::kNoUnknown;
    case RefusalKind::kNotANumber:
      return at_cell ? catalogue::kNotANumberAtCell : catalogue::kNotANumberInLine;
    case RefusalKind::kNumberTooLarge:
      return at_cell ? catalogue::kNumberTooLargeAtCell : catalogue::kNumberTooLargeInLine;
    case RefusalKind::kZeroDenominator:
      return at_cell ? catalogue::kZeroDenominatorAtCell : catalogue::kZeroDenominatorInLine;
    case RefusalKind::kForeignUnknown:
      return catalogue::kForeignUnknown;
    case RefusalKind::kSignWithoutTerm:
      return catalogue::kSignWithoutTerm;
    case RefusalKind::kTimesWithoutNumber:
      return catalogue::kTimesWithoutNumber;
    case RefusalKind::kTimesWithoutUnknown:
      return catalogue::kTimesWithoutUnknown;
    case RefusalKind::kSlashWithoutNumber:
      return catalogue::kSlashWithoutNumber;
    case RefusalKind::kMissingOperator:
      return catalogue::kMissingOperator;
    case RefusalKind::kSumTooLarge:
      // An empty name stands for the constant term, whose pattern has no {name} to fill.
      return r.name.empty() ? catalogue::kConstantTooLarge : catalogue::kCoefficientTooLarge;
    case RefusalKind::kSumTooPrecise:
      return r.name.empty() ? catalogue::kConstantTooPrecise : catalogue::kCoefficientTooPrecise;
    case RefusalKind::kProductOfUnknowns:
      return catalogue::kProductOfUnknowns;
    case RefusalKind::kUnknownInDenominator:
      return catalogue::kUnknownInDenominator;
    case RefusalKind::kPower:
      return catalogue::kPower;
    case RefusalKind::kIndex:
      return catalogue::kIndex;
    case RefusalKind::kUnclosedBracket:
      return catalogue::kUnclosedBracket;
    case RefusalKind::kUnopenedBracket:
      return catalogue::kUnopenedBracket;
    case RefusalKind::kEmptyBrackets:
      return catalogue::kEmptyBrackets;
  }
  // Every enumerator returns above, so only a value outside the enumeration gets here.
  return catalogue::kNotASystem;
}

}  // namespace

// ReadSystem lets through only 2 or 3 for n. The wording below treats whatever is not 2 as three
// unknowns, so another size needs its own phrases.
std::string RefusalText(const Refusal& refusal, int n, const TextSource& source) {
  const catalogue::SourcePhrases& phrases = PhrasesOf(source);
  // On the command line a line number is the number of an argument, and the advice speaks of
  // arguments as well.
  const catalogue::LinePhrases& lines = source.kind == TextSource::Kind::kArguments
                                            ? catalogue::kArgumentLines
                                            : catalogue::kTextLines;
  const std::string file = QuotedText(source.file_name);
  const auto sourced = [&](std::string_view pattern, std::string_view place) {
    return Format(pattern, {{"file", file}, {"place", place}});
  };
  const std::string place = PlacePhrase(refusal.place, lines);
  // The phrase for "within" holds no {place}, so an empty one is passed.
  const std::string within = sourced(phrases.within, {});

  // What a count is set against: the numbers of the whole system, or its equations.
  const auto equations = static_cast<std::size_t>(n);
  // Each equation has n coefficients and a constant term: 2 * 3 = 6 numbers for n = 2, 3 * 4 = 12
  // for n = 3.
  const std::size_t numbers = equations * (equations + 1);
  const std::size_t expected = refusal.kind == RefusalKind::kCellCount ? numbers : equations;
  const std::string found_count =
      Format(FoundPattern(refusal.count, expected),
             {{"within", within}, {"count", Count(refusal.count)}, {"place", place}});
  const bool two = n == 2;
  // The name is passed twice: bare as {name} for an entry or an unknown, quoted as {term} for the
  // term before a missing operator. A new placeholder in the catalogue needs its pair in this
  // list.
  return Format(PatternOf(refusal),
                {{"where", sourced(phrases.where, place)},
                 // What draws nothing is shown by its code, so that a reader sees what to mend.
                 {"found", QuotedText(UnseenAsCodes(refusal.found))},
                 {"found_count", found_count},
                 {"name", refusal.name},
                 {"term", QuotedText(UnseenAsCodes(refusal.name))},
                 {"count", Count(refusal.count)},
                 {"equations", Count(equations)},
                 {"numbers", Count(numbers)},
                 {"per_row", Count(equations + 1)},
                 {"subject", sourced(phrases.subject, {})},
                 {"give", phrases.give},
                 {"again", phrases.again},
                 {"closing", phrases.closing},
                 {"the_line", lines.the_line},
                 {"each_line", lines.each_line},
                 {"own_line", lines.own_line},
                 {"lines", lines.lines},
                 {"unknowns", two ? catalogue::kUnknowns2 : catalogue::kUnknowns3},
                 {"the_equations", two ? catalogue::kTheEquations2 : catalogue::kTheEquations3},
                 {"sample", two ? catalogue::kSample2 : catalogue::kSample3}});
}

namespace refusals {

// Needs no Refusal and no source, since no text arrived to be read.
std::string NoAnswer() { return std::string(refusal_catalogue::kNoAnswer); }

}  // namespace refusals
}  // namespace solver
