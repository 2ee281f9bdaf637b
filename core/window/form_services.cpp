#include "core/window/form_services.h"

namespace solver {

void FormServices::SetDescription(std::string_view, std::string_view) {}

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

void FormServices::ShowText(std::string_view, std::string_view) {
  throw Failure::RefusedCall("ShowText");
}

std::optional<WorksheetChoice> FormServices::AskForWorksheet(const WorksheetQuestion&) {
  throw Failure::RefusedCall("AskForWorksheet");
}

std::optional<std::string> FormServices::WriteWorksheet(const WorksheetContent&, std::string_view) {
  throw Failure::RefusedCall("WriteWorksheet");
}

void RunHandler(FormServices& services, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Failure& failure) {
    services.ReportFailure(failure);
  }
}

}  // namespace solver
