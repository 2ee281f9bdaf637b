/*
 * Runs one handler and hands a Failure it throws to the services' report.
 */
#include "core/window/window_services.h"

namespace solver {

void RunHandler(WindowServices& services, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Failure& failure) {
    services.ReportFailure(failure);
  }
}

}  // namespace solver
