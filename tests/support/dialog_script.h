#pragma once

#include <QElapsedTimer>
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
    enum Kind { kTypeAndAccept, kCancel, kAcceptMessage, kCloseText, kChooseFile, kPress } kind;
    QString text;
  };

  // Polls for the next dialog every poll_ms milliseconds; 0 polls on every turn of the loop.
  explicit DialogScript(int poll_ms = 5);

  DialogScript& Type(const QString& text);            // type into a prompt, then Enter
  DialogScript& Cancel();                             // Escape in a prompt
  DialogScript& TypeThenCancel(const QString& text);  // type into a prompt, then Escape
  DialogScript& AcceptMessage();                      // dismiss a message box
  DialogScript& CloseText();                          // close a window of text with Escape
  // In Qt's own file dialog (the one there is under the offscreen platform): choose the file and
  // accept, as Enter would; Cancel() cancels it.
  DialogScript& ChooseFile(const QString& path);
  // Press a dialog's button by its caption; the dialog stays open for the next steps.
  DialogScript& Press(const QString& caption);

  bool Done() const { return steps_.empty(); }

  // What each prompt and box showed: "title|text" (a file dialog: "title|filter;;filter"), and
  // the texts of its buttons.
  QStringList seen;
  // The file each file dialog opened on (a save dialog's suggested file; an open dialog's folder).
  QStringList files_offered;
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

  // Runs the action on the dialog later, once this poll has returned (so that a dialog the action
  // opens is answered by the next steps, not inside this one); until it has run, the dialog is
  // left alone.
  void Later(QWidget* dialog, std::function<void()> action);

  std::deque<Step> steps_;
  QTimer timer_;
  QWidget* waiting_on_ = nullptr;
  // Since when the dialog on top has not been the one the next step is for.
  QElapsedTimer mismatch_;
};
