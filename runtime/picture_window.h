#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/picture/system_picture.h"
#include "core/text/read/file_problem.h"

namespace solver::runtime {

// The window "графика": the picture of the system (PictureCanvas) and the button that saves it.
// Nothing of it is made before it is first shown: a program that never shows it pays nothing.
class PictureWindow {
 public:
  PictureWindow();
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  // Shows the window (made now, the first time) with this picture, raised, the picture focused.
  void Show(picture::SystemPicture picture);
  bool IsShown() const;
  // Draws a new picture in its first look, the window shown or not.
  void Update(picture::SystemPicture picture);
  // What the button "запиши картинката…" does.
  void OnSave(std::function<void()> save);
  // Writes the picture as the window shows it, by the path's suffix, as WritePictureFile writes.
  FileProblem Write(const std::string& path) const;
  // Whether the picture shows, from what it shows: for the tests.
  std::string Description() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::function<void()> save_;
};

}  // namespace solver::runtime
