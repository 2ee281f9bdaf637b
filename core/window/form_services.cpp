#include "core/window/form_services.h"

namespace solver {

std::optional<std::string> FormServices::PromptToEdit(std::string_view, std::string_view,
                                                      std::string_view) {
  throw Failure(FailureKind::kRefusedCall, "PromptToEdit");
}

std::optional<std::string> FormServices::ClipboardText() {
  throw Failure(FailureKind::kRefusedCall, "ClipboardText");
}

void FormServices::SetClipboardText(std::string_view) {
  throw Failure(FailureKind::kRefusedCall, "SetClipboardText");
}

void FormServices::ShowText(std::string_view, std::string_view) {
  throw Failure(FailureKind::kRefusedCall, "ShowText");
}

void RunHandler(FormServices& services, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Failure& failure) {
    services.ReportFailure(failure);
  }
}

}  // namespace solver
