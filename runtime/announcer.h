#pragma once

#include <QString>
#include <QWidget>

namespace solver::runtime {

// What a screen reader says without the focus moving: a child of the window that draws nothing,
// takes no focus and no click, and stands outside the tab chain. Assistive tools see it as a
// notification (FormWindow::InstallAccessibility), which a screen reader reads out whenever one
// appears: each sentence is its name as it is shown again. Orca does so from release 43 on, with
// Qt 6.4 and later alike, where a changed name or description of the focused control is not read
// everywhere.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  void Say(const QString& sentence);
};

}  // namespace solver::runtime
