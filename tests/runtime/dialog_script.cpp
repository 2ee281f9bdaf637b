#include "tests/runtime/dialog_script.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

DialogScript::DialogScript() {
  timer_.setInterval(5);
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

DialogScript& DialogScript::AcceptMessage() {
  steps_.push_back({Step::kAcceptMessage, {}});
  return *this;
}

void DialogScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  auto* prompt = qobject_cast<QInputDialog*>(modal);
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (prompt != nullptr) seen << prompt->windowTitle() + "|" + prompt->labelText();
  if (box != nullptr) seen << box->windowTitle() + "|" + box->text();
  if (steps_.empty()) {
    unexpected << seen.value(seen.size() - 1, modal->metaObject()->className());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    return;
  }
  const Step step = steps_.front();
  steps_.pop_front();
  if (prompt != nullptr && step.kind != Step::kAcceptMessage) {
    if (on_prompt) on_prompt();
    if (step.kind == Step::kCancel) {
      prompt->reject();
    } else {
      prompt->setTextValue(step.text);
      prompt->accept();
    }
  } else if (box != nullptr && step.kind == Step::kAcceptMessage) {
    box->buttons().first()->click();
  } else {
    unexpected << "wrong dialog for the step: " + seen.value(seen.size() - 1);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  }
}
