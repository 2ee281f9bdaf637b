#include "core/form_services.h"

namespace solver {

void RunHandler(FormServices& services, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Failure& failure) {
    services.ReportFailure(failure);
  }
}

}  // namespace solver
