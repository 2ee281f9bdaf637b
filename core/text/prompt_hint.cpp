/*
 * Tests the field's text for blanks first and then for a number, and fills {role} in the fixed
 * sentence when it is neither, so an untouched prompt shows no complaint.
 */
#include "core/text/prompt_hint.h"

#include "core/solver/blanks.h"
#include "core/solver/numbers.h"
#include "core/text/wording.h"

namespace solver {
namespace {

constexpr std::string_view kNotOneNumber =
    "Това не е число. Тук се въвежда само едно число: {role}. Цяла система се въвежда с "
    "„редактирай системата“ или „постави система“ от менюто на прозореца.";

}  // namespace

std::string PromptHint(std::string_view typed, std::string_view spoken_role) {
  if (IsAllBlanks(typed) || ReadNumber(typed).IsNumber()) return {};
  return Format(kNotOneNumber, {{"role", spoken_role}});
}

}  // namespace solver
