/*
 * Connects the picture's window to the solver's entries and to the file dialog. Show and Follow
 * keep a copy of the entries last drawn, so that Follow can tell by comparison whether a redraw is
 * due. Save goes from the dialog through the suffix check to the write, and each failure ends in a
 * message box.
 */
#include "app/picture_binding.h"

#include <string_view>
#include <vector>

#include "core/picture/picture_format.h"
#include "core/picture/picture_texts.h"
#include "core/picture/system_picture.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/read/file_text.h"

namespace solver {
namespace {

// G for "графика"; no desktop binds it in a window without text fields.
constexpr const char* kPictureKeys = "Ctrl+G";

}  // namespace

// Both callbacks hold this object's address, so it must outlive them and stay where it is.
PictureBinding::PictureBinding(runtime::FormRuntime& runtime, const SolverWindow& window)
    : runtime_(runtime), window_(window) {
  // The button runs as the window's operations run, inside the one failure handler.
  picture_.OnSave([this] { runtime_.Post([this] { Save(); }); });
}

runtime::MenuItem PictureBinding::Item() {
  return runtime::MenuItem(
      std::string(picture::texts::kPictureItem), [this] { Show(); },
      runtime::StandardShortcut::kNone, kPictureKeys);
}

void PictureBinding::Show() {
  drawn_ = window_.store();
  picture_.Show(picture::PictureOrWhyNot(*drawn_));
}

// While the window is hidden the copy may grow old; Show takes a new one each time.
void PictureBinding::Follow() {
  if (!drawn_ || !picture_.IsShown() || *drawn_ == window_.store()) return;
  drawn_ = window_.store();
  picture_.Update(picture::PictureOrWhyNot(*drawn_));
}

void PictureBinding::Save() {
  const std::vector<std::string_view> filters = {picture::texts::kSvgFilter,
                                                 picture::texts::kPngFilter};
  const std::optional<std::string> path = runtime_.desktop().ChooseFileToSave(
      picture::texts::kSaveDialogTitle, filters,
      file_.empty() ? picture::texts::kSuggestedFile : std::string_view(file_));
  if (!path) return;
  if (!picture::PictureFormatOf(*path)) {
    runtime_.services().ShowMessage(
        picture::texts::Filled(picture::texts::kNoPictureSuffix, {{"file", QuotedPath(*path)}}),
        messages::kSaveTitle);
    return;
  }
  const FileProblem problem = picture_.Write(*path);
  if (problem != FileProblem::kNone) {
    runtime_.services().ShowMessage(SaveProblemText(*path, problem), messages::kSaveTitle);
    return;
  }
  // Reached only after a successful write, so a cancelled or failed save leaves the next
  // suggestion as it was.
  file_ = *path;
}

}  // namespace solver
