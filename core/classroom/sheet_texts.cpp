/*
 * Fills a worksheet text's placeholders by passing it on to Format.
 */
#include "core/classroom/sheet_texts.h"

namespace solver {

std::string Filled(std::string_view pattern, std::initializer_list<Slot> values) {
  return Format(pattern, values);
}

}  // namespace solver
