#include "tests/support/dialog_script.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace {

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

DialogScript& DialogScript::Answer(std::function<void(QDialog*)> answer) {
  steps_.push_back({Step::kAnswer, {}, std::move(answer)});
  return *this;
}

DialogScript& DialogScript::AcceptMessage() {
  steps_.push_back({Step::kAcceptMessage, {}});
  return *this;
}

void DialogScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  auto* prompt = qobject_cast<QInputDialog*>(modal);
  auto* box = qobject_cast<QMessageBox*>(modal);
  auto* text_view = modal->findChild<QPlainTextEdit*>();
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
