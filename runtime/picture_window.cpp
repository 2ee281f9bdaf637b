/*
 * Keeps a window that is built at the first Show and then lives as long as its PictureWindow.
 * Closing it only hides it, so a later Show reuses the same widgets with a new picture. The canvas
 * holds the picture, and Update, Write and Description all go through it.
 */
#include "runtime/picture_window.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "core/picture/picture_texts.h"
#include "runtime/picture_canvas.h"
#include "runtime/picture_files.h"
#include "runtime/qt_text.h"

namespace solver::runtime {

// The window is held by value and owns the canvas and the button as its children; the two pointers
// only refer to them.
struct PictureWindow::Parts {
  explicit Parts(const std::function<void()>& save) {
    window.setWindowTitle(ToQString(picture::texts::kWindowTitle));
    // The program ends with its own window, whatever this one does.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.resize(800, 640);
    auto* layout = new QVBoxLayout(&window);
    canvas = new PictureCanvas(&window);
    layout->addWidget(canvas, 1);
    button = new QPushButton(ToQString(picture::texts::kSaveButton), &window);
    layout->addWidget(button, 0, Qt::AlignRight);
    // Refers to the save_ member itself, not to a copy, so an OnSave called after the window is
    // built still takes effect. An empty function makes the press do nothing.
    const auto press = [&save] {
      if (save) save();
    };
    QObject::connect(button, &QPushButton::clicked, button, press);
    // Escape closes it, as it closes the program's other windows of their own.
    auto* close = new QAction(&window);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
  }

  QWidget window;
  PictureCanvas* canvas = nullptr;
  QPushButton* button = nullptr;
};

PictureWindow::PictureWindow() = default;
// Defined here because the unique_ptr needs the complete Parts to delete it.
PictureWindow::~PictureWindow() = default;

void PictureWindow::Show(picture::SystemPicture picture) {
  if (!parts_) parts_ = std::make_unique<Parts>(save_);
  parts_->canvas->SetPicture(std::move(picture));
  parts_->window.show();
  parts_->window.raise();
  parts_->window.activateWindow();
  parts_->canvas->setFocus();
}

bool PictureWindow::IsShown() const { return parts_ && parts_->window.isVisible(); }

void PictureWindow::Update(picture::SystemPicture picture) {
  // Before the first Show the picture is dropped; Show brings its own.
  if (parts_) parts_->canvas->SetPicture(std::move(picture));
}

void PictureWindow::OnSave(std::function<void()> save) { save_ = std::move(save); }

FileProblem PictureWindow::Write(const std::string& path) const {
  // There is no canvas to take a picture, look or size from until the first Show; a closed window
  // can still be written.
  if (!parts_) return FileProblem::kOther;
  const PictureCanvas& canvas = *parts_->canvas;
  return WritePictureFile(canvas.system_picture(), canvas.look(), ToQString(path), canvas.size());
}

std::string PictureWindow::Description() const {
  return parts_ ? ToUtf8(parts_->canvas->accessibleDescription()) : std::string();
}

}  // namespace solver::runtime
