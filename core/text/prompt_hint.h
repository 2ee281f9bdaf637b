#pragma once

#include <string>
#include <string_view>

namespace solver {

// What the line under a prompt of the entry run says while its field holds `typed`, for the entry
// `spoken_role` names ("a11, коефициентът пред x в първото уравнение", spoken::EntryPlace):
// nothing while the field is empty or holds a number; else that the prompt takes one number, and
// where a whole system is typed or pasted. It only says so: the prompt takes what is typed.
std::string PromptHint(std::string_view typed, std::string_view spoken_role);

}  // namespace solver
