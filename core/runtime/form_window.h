#pragma once

#include <QWidget>

namespace solver::runtime {

// The program's window. Its own class lets assistive tools be told that it is an application
// window (a bare QWidget reads as an anonymous filler).
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow();
};

}  // namespace solver::runtime
