#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

// Answers the modal dialogs a click opens, in order, from a script. A dialog that comes when the
// script is empty is rejected and recorded, so that a test fails instead of hanging.
class DialogScript : public QObject {
 public:
  struct Step {
    enum Kind { kTypeAndAccept, kCancel, kAcceptMessage } kind;
    QString text;
  };

  DialogScript();

  DialogScript& Type(const QString& text);  // answer a prompt with OK
  DialogScript& Cancel();                   // answer a prompt with Cancel
  DialogScript& AcceptMessage();            // dismiss a message box

  bool Done() const { return steps_.empty(); }

  // What each prompt and box showed: a prompt's label and title, a box's title and text.
  QStringList seen;
  // Called while each prompt waits, before it is answered.
  std::function<void()> on_prompt;
  QStringList unexpected;

 private:
  void Poll();

  std::deque<Step> steps_;
  QTimer timer_;
};
