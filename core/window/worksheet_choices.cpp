/*
 * Carries a worksheet's settings between the dialog and the sheet generator. The first choice
 * supplies defaults, each question is built around the previous choice, and the answer is turned
 * into a request whose numbers and list positions are brought into range. Kind, level, layout and
 * method travel as positions in the lists offered, so the order in which the question fills those
 * lists must match the tables the request looks them up in.
 */
#include "core/window/worksheet_choices.h"

#include <algorithm>
#include <charconv>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/sheet_texts.h"
#include "core/text/messages.h"

namespace solver {
namespace {

// The name of the file's folder with its last slash ("/дом/"), or nothing for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileFor(const std::string& number) {
  return Filled(sheet_texts::kSheetFile, {{"number", number}});
}

}  // namespace

WorksheetChoice FirstWorksheetChoice() {
  WorksheetChoice choice;
  choice.count = kDefaultWorksheetSystems;
  choice.title = messages::kWorksheetDefaultTitle;
  // The level is kept as a position, so the cast relies on kExerciseLevels listing the levels in
  // the order of their enum values.
  choice.level = static_cast<std::size_t>(kDefaultExerciseLevel);
  const KindCounts counts = MixedCounts(choice.count);
  choice.counts.assign(counts.begin(), counts.end());
  return choice;
}

WorksheetQuestion WorksheetQuestionFor(const WorksheetChoice& last, std::uint32_t new_number) {
  WorksheetQuestion question{.title = std::string(messages::kWorksheetTitle),
                             .count_label = std::string(messages::kWorksheetCountLabel),
                             .max_count = kMaxWorksheetSystems,
                             .kind_label = std::string(messages::kWorksheetKindLabel),
                             .kinds = {},
                             .heading_label = std::string(messages::kWorksheetHeadingLabel),
                             .file_label = std::string(messages::kWorksheetFileLabel),
                             .browse = std::string(messages::kWorksheetBrowse),
                             .file_filters = {std::string(messages::kPdfFilesFilter),
                                              std::string(messages::kAllFilesFilter)},
                             .number_label = std::string(sheet_texts::kNumberLabel),
                             .new_number = std::to_string(new_number),
                             .largest_number = UINT32_MAX,
                             .file_pattern = std::string(sheet_texts::kSheetFile),
                             .level_label = std::string(sheet_texts::kLevelLabel),
                             .levels = {},
                             .counts_label = std::string(sheet_texts::kCountsLabel),
                             .count_kinds = {},
                             .versions_label = std::string(sheet_texts::kVersionsLabel),
                             .max_versions = kMaxWorksheetVersions,
                             .layout_label = std::string(sheet_texts::kLayoutLabel),
                             .layouts = {},
                             .method_label = std::string(sheet_texts::kMethodLabel),
                             .methods = {},
                             .replace_question = std::string(sheet_texts::kReplaceQuestion),
                             .replace = std::string(sheet_texts::kReplace),
                             .choice = last};
  for (ExerciseKind kind : kExerciseKinds) {
    question.kinds.push_back(KindCaption(kind));
    question.count_kinds.push_back(KindCaption(kind));
  }
  // The mixed kind comes last, at position kExerciseKinds.size(); WorksheetRequestFor takes any
  // position from there on as mixed, so a kind added after it would be read as mixed too.
  question.kinds.emplace_back(sheet_texts::kMixedKind);
  for (ExerciseLevel level : kExerciseLevels) question.levels.emplace_back(LevelCaption(level));
  for (std::string_view layout : sheet_texts::kLayoutCaptions)
    question.layouts.emplace_back(layout);
  for (std::string_view method : sheet_texts::kMethodCaptions)
    question.methods.emplace_back(method);
  // A new sheet each time: the number typed for the last is not offered again, and the file
  // suggested is the new number's, beside the last sheet.
  question.choice.number.clear();
  // Only the folder of the last path is kept; a path without a slash, or an empty one, leaves a
  // bare file name. The question holds its own copy of the choice, so `last` keeps its number and
  // path.
  question.choice.path = FolderOf(last.path) + FileFor(question.new_number);
  return question;
}

WorksheetRequest WorksheetRequestFor(const WorksheetChoice& choice, int n,
                                     std::uint32_t new_number) {
  WorksheetRequest request{
      .n = n, .count = choice.count, .seed = new_number, .title = choice.title};
  if (!choice.number.empty()) {
    std::uint32_t number = 0;
    const char* end = choice.number.data() + choice.number.size();
    const auto [stop, error] = std::from_chars(choice.number.data(), end, number);
    // The typed number counts only if all of it is digits that fit 32 bits. "12" gives seed 12;
    // "12a" stops before the end and "4294967296" is out of range, so both keep the new number.
    if (error == std::errc() && stop == end) request.seed = number;
  }
  if (choice.kind < kExerciseKinds.size()) {
    request.kind = kExerciseKinds.at(choice.kind);
  } else {
    request.mixed = true;
    KindCounts counts{};
    // Stops at the shorter of the two lists: missing counts stay zero and extra ones are ignored.
    for (std::size_t k = 0; k < counts.size() && k < choice.counts.size(); ++k) {
      counts[k] = choice.counts[k];
    }
    // The counts make up the count; counts that make up none leave the mixed sheet's own shares.
    const int total = TotalOf(counts);
    // A usable total replaces the count asked for: counts of 1, 2, 0 and 3 make a sheet of 6,
    // whatever choice.count says. A total of zero or above the maximum leaves both the count and
    // the mix as they were.
    if (total >= 1 && total <= kMaxWorksheetSystems) {
      request.mix = counts;
      request.count = total;
    }
  }
  // Every choice kept to its range, so that no answer of a dialog is a request the sheet refuses.
  request.count = std::clamp(request.count, 1, kMaxWorksheetSystems);
  // A position past the end falls back to the last item of its table; positions are unsigned, so
  // only the upper end needs a bound.
  request.level = kExerciseLevels[std::min(choice.level, kExerciseLevels.size() - 1)];
  request.versions = std::clamp(choice.versions, 1, kMaxWorksheetVersions);
  request.layout = kWorksheetLayouts[std::min(choice.layout, kWorksheetLayouts.size() - 1)];
  request.method = kWorksheetMethods[std::min(choice.method, kWorksheetMethods.size() - 1)];
  return request;
}

}  // namespace solver
