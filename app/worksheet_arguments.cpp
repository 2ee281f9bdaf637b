/*
 * Turns the words after --worksheet into a WorksheetArguments, or into one Bulgarian sentence
 * saying what is wrong with them. ReadWorksheetArguments checks the leading count, then walks the
 * options once, splitting each into name and value and storing the value in the request. The first
 * error ends the reading, so a caller gets a single sentence. Checks that depend on several
 * options (--mix against --kind and the count, --key against --output) wait until the walk is
 * over, which is what lets the options come in any order. The helpers above it hold the message
 * patterns, the strict number reading and the list of known names.
 */
#include "app/worksheet_arguments.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/classroom/exercise_kind.h"
#include "core/classroom/exercise_level.h"
#include "core/classroom/kind_mix.h"
#include "core/classroom/sheet_texts.h"
#include "core/classroom/worksheet_options.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/wording.h"

namespace solver {
namespace {

// The usage errors of --worksheet, each a whole sentence; {value} is the argument quoted.
constexpr std::string_view kNeedsCount = "--worksheet иска брой системи, от 1 до {largest}";
constexpr std::string_view kBadCount =
    "броят системи (--worksheet) е цяло число от 1 до {largest}, а е даден {value}";
constexpr std::string_view kUnknownOption = "непозната опция {value}";
constexpr std::string_view kUnexpected = "неочакван аргумент {value}";
constexpr std::string_view kNeedsValue = "опцията {option} иска стойност";
constexpr std::string_view kGivenTwice = "опцията {option} е дадена повече от веднъж";
// This pattern brings its own quotation marks, so its callers fill in the bare option name, while
// the patterns without them get the name through Quoted.
constexpr std::string_view kNeedsFile = "опцията „{option}“ иска име на файл";
constexpr std::string_view kNeedsOutput = "--worksheet иска --output ФАЙЛ, където да запише листа";
constexpr std::string_view kUnknownKind =
    "непознат вид задачи (--kind) {value}: видовете са {allowed}";
constexpr std::string_view kUnknownLevel =
    "непозната трудност (--level) {value}: трудностите са {allowed}";
constexpr std::string_view kUnknownMethod =
    "непознат метод (--method) {value}: методите са {allowed}";
constexpr std::string_view kUnknownLayout =
    "непознато оформление (--layout) {value}: оформленията са {allowed}";
constexpr std::string_view kBadSeed =
    "номерът на листа (--seed) е цяло число от 0 до {largest}, а е даден {value}";
constexpr std::string_view kBadVersions =
    "броят варианти (--versions) е цяло число от 1 до {largest}, а е даден {value}";
constexpr std::string_view kBadMix =
    "--mix иска видове с броя им, като „integers=6,fractions=2,none=1,infinite=1“, а е дадено "
    "{value}: видовете са {allowed}, всеки най-много веднъж";
constexpr std::string_view kMixUnknownKind =
    "непознат вид задачи в --mix {value}: видовете са {allowed}";
constexpr std::string_view kMixTwice =
    "в --mix {value} един вид е даден два пъти: всеки вид е най-много веднъж";
constexpr std::string_view kMixSum =
    "броевете в --mix {value} са общо {sum}, а листът е от {count} системи: сборът трябва да е "
    "{count}";
constexpr std::string_view kMixNotMixed =
    "--mix дава броевете на --kind mixed, а е дадено --kind {value}";
constexpr std::string_view kSameFile = "--key и --output са един и същ файл {value}";

// An argument as a usage error quotes it: its control characters shown, nothing invisible.
std::string Quoted(std::string_view argument) { return TerminalText(QuotedText(argument)); }

// A whole number of digits alone, within [low, high]; none for anything else.
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t low,
                                         std::uint64_t high) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  // The first character must be a digit, so an empty text, a sign or a leading space is refused
  // before any parsing.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so "12x" leaves stop short of end and
  // is refused rather than read as 12. A number too large for 64 bits is reported through error,
  // not wrapped round.
  if (error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

// The kinds --kind takes: the four, and "mixed".
std::string KindChoices() {
  std::vector<std::string> names;
  for (ExerciseKind kind : kExerciseKinds) names.emplace_back(KindName(kind));
  // The mixed choice is no ExerciseKind, so the loop can't supply its name; choosing it sets
  // request.mixed instead of request.kind.
  names.emplace_back(kMixedKindName);
  return Listed(names);
}

// A new option needs its name here and a branch of its own in ReadWorksheetArguments: the last
// branch there takes whatever name is left as --output.
constexpr const char* kOptions[] = {"--kind", "--seed",     "--title", "--output", "--level",
                                    "--mix",  "--versions", "--key",   "--method", "--layout"};

bool Known(const std::string& name) {
  for (const char* option : kOptions) {
    if (name == option) return true;
  }
  return false;
}

}  // namespace

std::variant<WorksheetArguments, std::string> ReadWorksheetArguments(
    const std::vector<std::string>& rest) {
  const std::string largest_count = std::to_string(kMaxWorksheetSystems);
  // A first word that begins with a dash counts as a missing count, so "--output" and "-5" both
  // get the sentence that asks for one, not the one about a bad number.
  if (rest.empty() || rest.front().starts_with("-")) {
    return Filled(kNeedsCount, {{"largest", largest_count}});
  }
  WorksheetArguments read;
  // Set before the options are read, so that --title replaces it; an empty --title is accepted and
  // leaves the title empty.
  read.request.title = messages::kWorksheetDefaultTitle;
  const std::optional<std::uint64_t> count =
      WholeNumber(rest.front(), 1, static_cast<std::uint64_t>(kMaxWorksheetSystems));
  if (!count)
    return Filled(kBadCount, {{"largest", largest_count}, {"value", Quoted(rest.front())}});
  read.request.count = static_cast<int>(*count);
  std::set<std::string> given;
  bool kind_given = false;
  std::optional<std::string> mix;
  for (std::size_t k = 1; k < rest.size(); ++k) {
    std::string name = rest[k];
    std::optional<std::string> value;
    // Only the first equals sign divides name from value: "--mix=integers=6,none=1" gives "--mix"
    // and "integers=6,none=1". The value is copied out before resize cuts it off the name.
    if (const std::size_t equals = name.find('=');
        name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (!Known(name)) {
      return Filled(name.starts_with("-") ? kUnknownOption : kUnexpected,
                    {{"value", Quoted(name)}});
    }
    // Which of two values was meant is not guessed.
    if (!given.insert(name).second) return Filled(kGivenTwice, {{"option", Quoted(name)}});
    // An option written as "--title=" already has a value, an empty one, and takes nothing more.
    // Otherwise the next argument is the value whatever it looks like, even with a leading dash,
    // and advancing k keeps the loop from reading it again as an option.
    if (!value) {
      if (k + 1 == rest.size()) return Filled(kNeedsValue, {{"option", Quoted(name)}});
      value = rest[++k];
    }
    const std::string quoted = Quoted(*value);
    if (name == "--kind") {
      kind_given = true;
      if (*value == kMixedKindName) {
        read.request.mixed = true;
        continue;
      }
      const std::optional<ExerciseKind> kind = KindNamed(*value);
      if (!kind) return Filled(kUnknownKind, {{"value", quoted}, {"allowed", KindChoices()}});
      read.request.kind = *kind;
      read.request.mixed = false;
    } else if (name == "--level") {
      const std::optional<ExerciseLevel> level = LevelNamed(*value);
      if (!level) return Filled(kUnknownLevel, {{"value", quoted}, {"allowed", LevelNames()}});
      read.request.level = *level;
    } else if (name == "--method") {
      const std::optional<WorksheetMethod> method = MethodNamed(*value);
      if (!method) return Filled(kUnknownMethod, {{"value", quoted}, {"allowed", MethodNames()}});
      read.request.method = *method;
    } else if (name == "--layout") {
      const std::optional<WorksheetLayout> layout = LayoutNamed(*value);
      if (!layout) return Filled(kUnknownLayout, {{"value", quoted}, {"allowed", LayoutNames()}});
      read.request.layout = *layout;
    } else if (name == "--seed") {
      // The upper bound makes the cast to 32 bits below lossless.
      const std::optional<std::uint64_t> seed = WholeNumber(*value, 0, UINT32_MAX);
      if (!seed) {
        return Filled(kBadSeed, {{"largest", std::to_string(UINT32_MAX)}, {"value", quoted}});
      }
      read.request.seed = static_cast<std::uint32_t>(*seed);
      // Zero is a valid seed, so the number alone can't tell whether one was given.
      read.seed_given = true;
    } else if (name == "--versions") {
      const std::optional<std::uint64_t> versions =
          WholeNumber(*value, 1, static_cast<std::uint64_t>(kMaxWorksheetVersions));
      if (!versions) {
        return Filled(kBadVersions,
                      {{"largest", std::to_string(kMaxWorksheetVersions)}, {"value", quoted}});
      }
      read.request.versions = static_cast<int>(*versions);
    } else if (name == "--mix") {
      // Kept as text for now: its check needs the count and --kind, and --kind may still follow.
      mix = *value;
    } else if (name == "--title") {
      read.request.title = *value;
    } else if (name == "--key") {
      if (value->empty()) return Filled(kNeedsFile, {{"option", name}});
      read.key = *value;
    } else {
      // Only --output reaches this branch, as Known has refused other names and the branches above
      // have taken the rest.
      if (value->empty()) return Filled(kNeedsFile, {{"option", name}});
      read.output = *value;
    }
  }
  if (mix) {
    const std::string quoted = Quoted(*mix);
    // Without --kind, --mix by itself makes the sheet mixed; with it, only "mixed" agrees. For
    // example, "--kind integers" beside a --mix is refused, and request.kind still holds the kind
    // to quote.
    if (kind_given && !read.request.mixed) {
      return Filled(kMixNotMixed, {{"value", Quoted(KindName(read.request.kind))}});
    }
    const ReadMix counts = ReadKindMix(*mix);
    // Each problem returns its own sentence, so the counts are dereferenced below only when there
    // was none.
    switch (counts.problem) {
      case ReadMix::Problem::kNone:
        break;
      case ReadMix::Problem::kForm:
        return Filled(kBadMix, {{"value", quoted}, {"allowed", KindNames()}});
      case ReadMix::Problem::kUnknownKind:
        return Filled(kMixUnknownKind, {{"value", Quoted(counts.part)}, {"allowed", KindNames()}});
      case ReadMix::Problem::kTwice:
        return Filled(kMixTwice, {{"value", quoted}});
    }
    // The mix must account for exactly the systems asked for:
    // "integers=6,fractions=2,none=1,infinite=1" adds up to 10, so it suits a count of 10 and is
    // refused for 12.
    if (TotalOf(*counts.counts) != read.request.count) {
      return Filled(kMixSum, {{"value", quoted},
                              {"sum", std::to_string(TotalOf(*counts.counts))},
                              {"count", std::to_string(read.request.count)}});
    }
    read.request.mixed = true;
    read.request.mix = counts.counts;
  }
  // An empty file name was refused in the loop, so once --output was given read.output is not
  // empty. The pattern has no placeholders and is returned as it stands.
  if (!given.contains("--output")) return std::string(kNeedsOutput);
  // An empty key means that --key was not given, so there is nothing to compare.
  if (!read.key.empty() && read.key == read.output)
    return Filled(kSameFile, {{"value", Quoted(read.key)}});
  return read;
}

}  // namespace solver
