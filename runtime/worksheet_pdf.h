#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/classroom/worksheet_content.h"

namespace solver::runtime {

// A worksheet on PdfPages: the title and the name line head the first page; the systems follow,
// numbered, each equation in the sheet's columns behind a brace, with room to work under each
// (three systems of three unknowns to a page, four of two); the answer key begins a page of its
// own. False with why in `error` when the file cannot be written. Needs a QGuiApplication, for
// the faces.
bool WriteWorksheetPdf(const WorksheetContent& sheet, const QString& path, QString* error);

// The same where there may be no display (a command line), for a program that makes no
// QApplication of its own: the drawing needs a QGuiApplication, which this makes for the time of
// the writing on Qt's offscreen platform, whatever display the environment names. None, or why
// the file could not be written; the path and the reason in UTF-8.
std::optional<std::string> WriteWorksheetPdfWithoutDisplay(const WorksheetContent& sheet,
                                                           std::string_view path);

}  // namespace solver::runtime
