#include "tests/support/dialog_script.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace {

constexpr qint64 kMismatchPatienceMs = 1000;

// Key by key, as a keyboard would send them; characters beyond ASCII (the minus sign, Cyrillic)
// arrive as key events that carry only their text.
void TypeText(QWidget* field, const QString& text) {
  for (qsizetype k = 0; k < text.size(); ++k) {
    const QChar c = text[k];
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(field, c.toLatin1());
      continue;
    }
    QString character(c);
    if (c.isHighSurrogate() && k + 1 < text.size()) character += text[++k];
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
  }
}

}  // namespace

DialogScript::DialogScript(int poll_ms) {
  timer_.setInterval(poll_ms);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
}

DialogScript& DialogScript::Type(const QString& text) {
  steps_.push_back({Step::kTypeAndAccept, text});
  return *this;
}

DialogScript& DialogScript::Cancel() {
  steps_.push_back({Step::kCancel, {}});
  return *this;
}

DialogScript& DialogScript::TypeThenCancel(const QString& text) {
  steps_.push_back({Step::kCancel, text});
  return *this;
}

DialogScript& DialogScript::CloseText() {
  steps_.push_back({Step::kCloseText, {}});
  return *this;
}

DialogScript& DialogScript::ChooseFile(const QString& path) {
  steps_.push_back({Step::kChooseFile, path});
  return *this;
}

DialogScript& DialogScript::Press(const QString& caption) {
  steps_.push_back({Step::kPress, caption});
  return *this;
}

DialogScript& DialogScript::Answer(std::function<void(QDialog*)> answer) {
  steps_.push_back({Step::kAnswer, {}, std::move(answer)});
  return *this;
}

DialogScript& DialogScript::AcceptMessage() {
  steps_.push_back({Step::kAcceptMessage, {}});
  return *this;
}

void DialogScript::Later(QWidget* dialog, std::function<void()> action) {
  waiting_on_ = dialog;
  QMetaObject::invokeMethod(
      this,
      [this, action = std::move(action)] {
        action();
        waiting_on_ = nullptr;
      },
      Qt::QueuedConnection);
}

void DialogScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal == waiting_on_) return;
  auto* prompt = qobject_cast<QInputDialog*>(modal);
  auto* box = qobject_cast<QMessageBox*>(modal);
  // A window of text shows it read-only; a dialog with a box to type in is answered otherwise.
  auto* text_view = modal->findChild<QPlainTextEdit*>();
  if (text_view != nullptr && !text_view->isReadOnly()) text_view = nullptr;
  auto* file_dialog = qobject_cast<QFileDialog*>(modal);
  // A dialog that opened another is active again for a moment after that one is answered and
  // before the next one (a box saying how it went) opens: a step that is not for it waits.
  if (!steps_.empty()) {
    const Step::Kind next = steps_.front().kind;
    const bool fits = next == Step::kPress || (next == Step::kChooseFile && file_dialog) ||
                      (next == Step::kCancel && (prompt || file_dialog)) ||
                      (next == Step::kTypeAndAccept && prompt) ||
                      (next == Step::kAcceptMessage && box) ||
                      (next == Step::kCloseText && text_view) ||
                      (next == Step::kAnswer && !prompt && !box && !text_view && !file_dialog);
    if (!fits) {
      if (!mismatch_.isValid()) mismatch_.start();
      if (mismatch_.elapsed() < kMismatchPatienceMs) return;
    }
  }
  mismatch_.invalidate();
  if (file_dialog != nullptr) {
    seen << file_dialog->windowTitle() + "|" + file_dialog->nameFilters().join(";;");
    files_offered << (file_dialog->acceptMode() == QFileDialog::AcceptSave
                          ? file_dialog->selectedFiles().value(0)
                          : file_dialog->directory().absolutePath());
  }
  if (prompt != nullptr) seen << prompt->windowTitle() + "|" + prompt->labelText();
  if (text_view != nullptr) seen << modal->windowTitle() + "|" + text_view->toPlainText();
  if (box != nullptr) {
    seen << box->windowTitle() + "|" + box->text();
    // What is drawn, as a screen reader reads it: markup read as markup would lose its tags.
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(label);
    read << (readable != nullptr ? readable->text(QAccessible::Name) : QString());
  }
  QStringList texts;
  for (const QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
    if (button->isVisible()) texts << button->text();
  }
  buttons << texts.join(",");
  if (steps_.empty()) {
    unexpected << seen.value(seen.size() - 1, modal->metaObject()->className());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    return;
  }
  const Step step = steps_.front();
  steps_.pop_front();
  if (step.kind == Step::kPress) {
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->text() == step.text) {
        Later(modal, [button = QPointer<QAbstractButton>(button)] {
          if (button) button->click();
        });
        return;
      }
    }
    unexpected << "no button " + step.text + " in " + seen.value(seen.size() - 1);
    return;
  }
  if (file_dialog != nullptr) {
    if (step.kind == Step::kChooseFile) {
      // Typed into the file name's field, as a user would. selectFile() leaves a field that
      // already has the focus as it is, and whether it has it yet depends on the turn of events.
      auto* name = file_dialog->findChild<QLineEdit*>("fileNameEdit");
      if (name != nullptr) {
        name->setText(step.text);
      } else {
        unexpected << "a file dialog without its file name field";
      }
      // Later too: a save dialog asks before a file is replaced, in a box of its own.
      Later(modal, [file_dialog = QPointer<QFileDialog>(file_dialog)] {
        // QFileDialog hides accept(); as a QDialog it still runs its own.
        if (file_dialog) static_cast<QDialog*>(file_dialog.data())->accept();
      });
    } else {
      if (step.kind != Step::kCancel) unexpected << "wrong dialog for the step: a file dialog";
      file_dialog->reject();
    }
    return;
  }
  if (prompt != nullptr && step.kind != Step::kAcceptMessage) {
    if (on_prompt) on_prompt();
    // Typed as a user would: into the field that has the focus, then Enter or Escape.
    QLineEdit* field = prompt->findChild<QLineEdit*>();
    if (step.kind == Step::kCancel) {
      TypeText(field, step.text);
      QTest::keyClick(field, Qt::Key_Escape);
    } else {
      TypeText(field, step.text);
      QTest::keyClick(field, Qt::Key_Return);
    }
  } else if (box != nullptr && step.kind == Step::kAcceptMessage) {
    box->buttons().first()->click();
  } else if (text_view != nullptr && step.kind == Step::kCloseText) {
    if (on_text) on_text(text_view);
    QTest::keyClick(modal, Qt::Key_Escape);
  } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && prompt == nullptr &&
                                                           box == nullptr && text_view == nullptr &&
                                                           step.kind == Step::kAnswer) {
    seen << dialog->windowTitle();
    step.answer(dialog);
    if (dialog->isVisible()) {
      unexpected << "a dialog its answer left open: " + dialog->windowTitle();
      dialog->reject();
    }
  } else {
    unexpected << "wrong dialog for the step: " + seen.value(seen.size() - 1);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  }
}
