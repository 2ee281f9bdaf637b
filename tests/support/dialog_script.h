#pragma once

#include <QDialog>
#include <QObject>
#include <QPlainTextEdit>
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
    enum Kind { kTypeAndAccept, kCancel, kAcceptMessage, kCloseText, kAnswer } kind;
    QString text;
    std::function<void(QDialog*)> answer = {};
  };

  // Polls for the next dialog every poll_ms milliseconds; 0 polls on every turn of the loop.
  explicit DialogScript(int poll_ms = 5);

  DialogScript& Type(const QString& text);            // type into a prompt, then Enter
  DialogScript& Cancel();                             // Escape in a prompt
  DialogScript& TypeThenCancel(const QString& text);  // type into a prompt, then Escape
  DialogScript& AcceptMessage();                      // dismiss a message box
  DialogScript& CloseText();                          // close a window of text with Escape
  // Any other dialog: `answer` fills it and closes it (or leaves it open, which fails the step).
  DialogScript& Answer(std::function<void(QDialog*)> answer);

  bool Done() const { return steps_.empty(); }

  // What each prompt and box showed: "title|text", and the texts of its buttons.
  QStringList seen;
  QStringList buttons;
  // The text of each message box as it reads on screen and to a screen reader.
  QStringList read;
  // Called while each prompt waits, before it is answered.
  std::function<void()> on_prompt;
  // Called while a window of text is open, before it is closed.
  std::function<void(QPlainTextEdit*)> on_text;
  QStringList unexpected;

 private:
  void Poll();

  std::deque<Step> steps_;
  QTimer timer_;
};
