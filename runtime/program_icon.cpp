#include "runtime/program_icon.h"

#include <QImage>
#include <QPixmap>

#include "runtime/window_icon_pixels.h"

namespace solver::runtime {

// From pixels compiled in rather than from the PNGs: reading those would load Qt's image-format
// plugins, and the libraries behind them, for the rest of the program's life.
QIcon ProgramIcon() {
  QIcon icon;
  for (const WindowIconPixels& picture : kWindowIconPixels) {
    icon.addPixmap(QPixmap::fromImage(QImage(picture.rgba, picture.size, picture.size,
                                             picture.size * 4, QImage::Format_RGBA8888)));
  }
  return icon;
}

}  // namespace solver::runtime
