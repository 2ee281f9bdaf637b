/*
 * Gives a runtime fallbacks for the services it does not override, and runs click handlers. Calls
 * that only assist a listener do nothing, so handlers can make them unconditionally. Calls whose
 * result or effect the handler relies on throw a Failure instead, which leaves the handler and
 * reaches the user through RunHandler.
 */
#include "core/window/form_services.h"

namespace solver {

void FormServices::SetDescription(std::string_view, std::string_view) {}
void FormServices::SetSpokenRole(std::string_view, std::string_view) {}
void FormServices::Announce(std::string_view) {}

// Throws rather than returning none, which a caller would take for a cancelled prompt.
std::optional<std::string> FormServices::PromptToEdit(std::string_view, std::string_view,
                                                      std::string_view) {
  throw Failure::RefusedCall("PromptToEdit");
}

std::optional<std::string> FormServices::ClipboardText() {
  throw Failure::RefusedCall("ClipboardText");
}

void FormServices::SetClipboardText(std::string_view) {
  throw Failure::RefusedCall("SetClipboardText");
}

void FormServices::ShowText(std::string_view, std::string_view, const std::vector<TextButton>&) {
  throw Failure::RefusedCall("ShowText");
}

// Joins the pages and goes through the virtual ShowText, so a runtime that overrides only that one
// shows paged texts too; without it, the refusal names ShowText.
void FormServices::ShowTextPages(std::string_view title, const TextPages& pages,
                                 const std::vector<TextButton>& buttons) {
  ShowText(title, pages.text(), buttons);
}

std::optional<std::string> FormServices::ChooseFileToOpen(std::string_view,
                                                          const std::vector<std::string_view>&) {
  throw Failure::RefusedCall("ChooseFileToOpen");
}

std::optional<std::string> FormServices::ChooseFileToSave(std::string_view,
                                                          const std::vector<std::string_view>&,
                                                          std::string_view) {
  throw Failure::RefusedCall("ChooseFileToSave");
}

FormServices::FileText FormServices::ReadFile(std::string_view, std::size_t) {
  throw Failure::RefusedCall("ReadFile");
}

// A FileProblem returned here would read as a failed write, so the missing service is thrown
// instead.
FileProblem FormServices::WriteFile(std::string_view, std::string_view) {
  throw Failure::RefusedCall("WriteFile");
}

FileProblem FormServices::WritePdf(std::string_view, std::string_view, std::string_view) {
  throw Failure::RefusedCall("WritePdf");
}

std::optional<WorksheetChoice> FormServices::AskForWorksheet(const WorksheetQuestion&) {
  throw Failure::RefusedCall("AskForWorksheet");
}

FileProblem FormServices::WriteWorksheet(const WorksheetContent&, std::string_view) {
  throw Failure::RefusedCall("WriteWorksheet");
}

void RunHandler(FormServices& services, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Failure& failure) {
    // What the handler did before throwing stays done; an exception leaving ReportFailure itself
    // is not caught here.
    services.ReportFailure(failure);
  }
}

}  // namespace solver
