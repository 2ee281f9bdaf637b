#pragma once

#include <string_view>

#include "core/classroom/worksheet_content.h"
#include "core/text/read/file_problem.h"

namespace solver::runtime {

// A worksheet on PdfPages: the title and the name line head the first page; the systems follow,
// numbered, each equation in the sheet's columns behind a brace, with room to work under each
// (three systems of three unknowns to a page, four of two); the answer key begins a page of its
// own. Written as WritePdfFile writes: kNone, or why not. The path in UTF-8. Needs a
// QGuiApplication, for the faces.
FileProblem WriteWorksheetPdf(const WorksheetContent& sheet, std::string_view path);

// The same where there may be no display (a command line), for a program that makes no
// QApplication of its own: the drawing needs a QGuiApplication, which this makes for the time of
// the writing on Qt's offscreen platform, whatever display the environment names. The path in
// UTF-8; the program's name for what it says on standard error.
FileProblem WriteWorksheetPdfWithoutDisplay(const WorksheetContent& sheet, std::string_view path,
                                            std::string_view program);

}  // namespace solver::runtime
