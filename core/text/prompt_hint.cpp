#include "core/text/prompt_hint.h"

#include "core/solver/blanks.h"
#include "core/solver/number_check.h"

namespace solver {
namespace {

constexpr std::string_view kRole = "{role}";
constexpr std::string_view kNotOneNumber =
    "Това не е число. Тук се въвежда само едно число: {role}. Цяла система се въвежда с "
    "„редактирай системата“ или „постави система“ от менюто на прозореца.";

}  // namespace

std::string PromptHint(std::string_view typed, std::string_view spoken_role) {
  if (IsAllBlanks(typed) || !NumberFailure(typed)) return {};
  std::string hint(kNotOneNumber);
  hint.replace(hint.find(kRole), kRole.size(), spoken_role);
  return hint;
}

}  // namespace solver
