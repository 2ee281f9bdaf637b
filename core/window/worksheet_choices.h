#pragma once

#include <cstdint>
#include <string>

#include "core/classroom/worksheet.h"
#include "core/window/document_services.h"

namespace solver {

// The worksheet's dialog as the window asks it: every field's label and choices, opening on the
// last answer (`last`), with `new_number` the number a sheet gets when the field is left empty.
// The file a new sheet is suggested to go in holds its number ("работен лист 7.pdf"), in the
// folder of the last one.
WorksheetQuestion WorksheetQuestionFor(const WorksheetChoice& last, std::uint32_t new_number);

// The dialog's first answer: ten systems with whole answers, at the default level.
WorksheetChoice FirstWorksheetChoice();

// The sheet the dialog's answer asks for, of n unknowns: its number as typed, or `new_number`; a
// mixed sheet's count the sum of its counts. Every choice kept to its range.
WorksheetRequest WorksheetRequestFor(const WorksheetChoice& choice, int n,
                                     std::uint32_t new_number);

}  // namespace solver
