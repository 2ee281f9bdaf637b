#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "core/picture/look.h"
#include "core/picture/system_picture.h"
#include "core/text/read/file_problem.h"

namespace solver::runtime {

// The picture as seen in `look`, of `size` pixels, on a light ground.
QImage PictureImage(const picture::SystemPicture& picture, const picture::Look& look, QSize size,
                    double scale = 1);

// Writes the picture as SVG or PNG, by the path's suffix (PictureFormatOf), `size` pixels (an
// SVG's size in pixels too), what it shows in words (PictureDescription) in the SVG's
// description and in the PNG's text; written as
// WriteFileAtomically writes: whole or not at all, nothing left on a failure. kNone, or why not
// (kOther for a suffix of neither kind, or an SVG writer that cannot be loaded). Needs a
// QGuiApplication, for the faces.
FileProblem WritePictureFile(const picture::SystemPicture& picture, const picture::Look& look,
                             const QString& path, QSize size);

// The working's PDF: its text in lines (DrawTextLines), then the picture on a page of its own,
// as large as the page's body takes at the window's proportions, in vector shapes and text.
FileProblem WriteWorkingPdfFile(const QString& path, const QString& title, const QString& text,
                                const picture::SystemPicture& picture);

}  // namespace solver::runtime
