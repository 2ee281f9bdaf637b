#include "core/classroom/worksheet.h"

#include <stdexcept>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/sheet_texts.h"
#include "core/classroom/system_likeness.h"
#include "core/classroom/textbook_text.h"

namespace solver {
namespace {

// Far more draws in a row like one taken than any kind at any level comes near (of 400 systems
// of two unknowns with infinitely many, the easy level's fewest, the last take some 15): a request
// the draws cannot meet is a programming error, not a hang.
constexpr int kMostMisses = 1'000'000;

void CheckRanges(const WorksheetRequest& request) {
  if (request.count < 1 || request.count > kMaxWorksheetSystems) {
    throw std::invalid_argument("a worksheet's count out of its range");
  }
  if (request.versions < 1 || request.versions > kMaxWorksheetVersions) {
    throw std::invalid_argument("a worksheet's versions out of their range");
  }
  if (request.mixed && request.mix && TotalOf(*request.mix) != request.count) {
    throw std::invalid_argument("a worksheet's mix that does not add up to its count");
  }
}

// The draws of a sheet of one number differ with its kind and its level: sheets "№ 7" of two
// kinds are no look-alikes.
ExerciseGenerator SheetGenerator(const WorksheetRequest& request) {
  const auto kind = static_cast<std::uint32_t>(
      request.mixed ? kExerciseKinds.size() : static_cast<std::size_t>(request.kind));
  return ExerciseGenerator({request.seed, kind, static_cast<std::uint32_t>(request.level)});
}

std::vector<ExerciseKind> KindsInOrder(const WorksheetRequest& request,
                                       ExerciseGenerator& generator) {
  if (!request.mixed)
    return std::vector<ExerciseKind>(static_cast<std::size_t>(request.count), request.kind);
  const KindCounts counts = request.mix.value_or(MixedCounts(request.count));
  std::vector<ExerciseKind> kinds;
  for (ExerciseKind kind : kExerciseKinds)
    kinds.insert(kinds.end(), static_cast<std::size_t>(CountOf(counts, kind)), kind);
  for (int i = static_cast<int>(kinds.size()) - 1; i > 0; --i) {
    std::swap(kinds[static_cast<std::size_t>(i)],
              kinds[static_cast<std::size_t>(generator.Draw(0, i))]);
  }
  return kinds;
}

}  // namespace

std::vector<ExerciseKind> WorksheetKinds(const WorksheetRequest& request) {
  CheckRanges(request);
  ExerciseGenerator generator = SheetGenerator(request);
  return KindsInOrder(request, generator);
}

std::vector<std::vector<ExactSystem>> WorksheetSystems(const WorksheetRequest& request) {
  CheckRanges(request);
  ExerciseGenerator generator = SheetGenerator(request);
  const std::vector<ExerciseKind> kinds = KindsInOrder(request, generator);
  SheetSystems taken;
  std::vector<std::vector<ExactSystem>> versions(static_cast<std::size_t>(request.versions));
  for (auto& systems : versions) {
    for (ExerciseKind kind : kinds) {
      for (int misses = 0;; ++misses) {
        if (misses == kMostMisses) throw std::invalid_argument("a worksheet its draws cannot fill");
        ExactSystem system = generator.Next(request.n, kind, request.level);
        if (!taken.Take(system)) continue;
        systems.push_back(std::move(system));
        break;
      }
    }
  }
  return versions;
}

std::vector<WorksheetContent> WorksheetVersions(const WorksheetRequest& request) {
  const std::vector<std::vector<ExactSystem>> versions = WorksheetSystems(request);
  std::vector<WorksheetContent> sheets;
  for (std::size_t v = 0; v < versions.size(); ++v) {
    WorksheetContent& sheet = sheets.emplace_back();
    sheet.title = request.title;
    if (request.versions > 1) sheet.version = sheet_texts::kVersionNames[v];
    sheet.name_line = sheet_texts::kNameLine;
    sheet.instruction = MethodInstruction(request.method);
    sheet.footer_note = SheetNumberText(request.seed, static_cast<int>(v), request.versions);
    sheet.columns = TextbookColumns(request.n);
    sheet.key_title = request.versions > 1
                          ? Filled(sheet_texts::kKeyTitleOfVersion, {{"version", sheet.version}})
                          : std::string(sheet_texts::kAnswerKeyTitle);
    sheet.compact = request.layout == WorksheetLayout::kCompact;
    const std::vector<ExactSystem>& systems = versions[v];
    for (std::size_t k = 0; k < systems.size(); ++k) {
      const std::string number = std::to_string(k + 1) + ".";
      WorksheetContent::System& system = sheet.systems.emplace_back();
      system.number = number;
      for (int row = 1; row <= request.n; ++row) {
        system.equations.push_back(TextbookEquation(systems[k], row));
      }
      sheet.key.push_back({number, AnswerKeyLines(systems[k])});
    }
  }
  return sheets;
}

WorksheetContent Worksheet(const WorksheetRequest& request) {
  return WorksheetVersions(request).front();
}

std::string SheetNumberText(std::uint32_t seed) {
  return Filled(sheet_texts::kSheetNumber, {{"number", std::to_string(seed)}});
}

std::string SheetNumberText(std::uint32_t seed, int version, int versions) {
  if (versions <= 1) return SheetNumberText(seed);
  return Filled(sheet_texts::kSheetNumberOfVersion,
                {{"number", std::to_string(seed)},
                 {"version", sheet_texts::kVersionNames[static_cast<std::size_t>(version)]}});
}

}  // namespace solver
