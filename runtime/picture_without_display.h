#pragma once

#include <string_view>

#include "core/picture/system_picture.h"
#include "core/text/read/file_problem.h"

namespace solver::runtime {

// A picture written as WritePictureFile writes it (runtime/picture_files.h), in its first look,
// where there may be no display (the command line), for a program that makes no
// QApplication of its own, as WriteWorksheetPdfWithoutDisplay does. The path in UTF-8.
FileProblem WritePictureWithoutDisplay(const picture::SystemPicture& picture, std::string_view path,
                                       int width, int height, std::string_view program);

}  // namespace solver::runtime
