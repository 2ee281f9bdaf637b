#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/working/method_working.h"
#include "core/text/write/command_solve.h"

namespace solver {

// What --working asks for: the method, and whether the computed trace follows Cramer's working.
struct WorkingRequest {
  WorkingMethod method = WorkingMethod::kCramer;
  bool computed = false;
};

// The working of a system given as text in the forms that pasting reads, as the working's window
// shows it for the method: exit 0 for every verdict, nothing on standard error; 1 with the same
// report as a solve gives where the text is refused or an entry has no exact value.
CommandAnswer WorkingOfText(std::string_view text, int n, const WorkingRequest& request,
                            const TextSource& source = TextSource::StandardInput());

// The same for the n (n + 1) entries' texts, row by row, each stored as typed.
CommandAnswer WorkingOfEntries(const std::vector<std::string>& entries, int n,
                               const WorkingRequest& request);

}  // namespace solver
