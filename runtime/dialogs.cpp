#include "runtime/dialogs.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "runtime/dialog_texts.h"

namespace solver::runtime {

namespace {

void SetUpPrompt(QInputDialog& dialog, const QString& prompt, const QString& title,
                 const QString& text) {
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  dialog.setTextValue(text);
  dialog.setOkButtonText(QString::fromUtf8(dialog_texts::kOk));
  dialog.setCancelButtonText(QString::fromUtf8(dialog_texts::kCancel));
}

// Runs a dialog modal to its window, and gives the window the keyboard back once it closes, as a
// window manager would; where there is none (a kiosk session, a test server) the window's keys
// would otherwise stop working.
int ExecModal(QDialog& dialog) {
  const int result = dialog.exec();
  if (QWidget* window = dialog.parentWidget()) window->activateWindow();
  return result;
}

}  // namespace

QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title) {
  QInputDialog dialog(parent);
  SetUpPrompt(dialog, prompt, title, QString());
  if (ExecModal(dialog) != QDialog::Accepted) return QString();
  return dialog.textValue();
}

std::optional<QString> EditDialog(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& current) {
  QInputDialog dialog(parent);
  SetUpPrompt(dialog, prompt, title, current);
  if (auto* field = dialog.findChild<QLineEdit*>()) field->selectAll();
  if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

void TextDialog(QWidget* parent, const QString& title, const QString& text) {
  QDialog dialog(parent);
  dialog.setWindowTitle(title);
  auto* view = new QPlainTextEdit(&dialog);
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view->setPlainText(text);
  view->setAccessibleName(title);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* close =
      buttons->addButton(QString::fromUtf8(dialog_texts::kClose), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(view);
  layout->addWidget(buttons);
  // Wide enough for the longest line of a usual working, within the screen.
  const QFontMetrics metrics(view->font());
  dialog.resize(std::min(metrics.horizontalAdvance(QString(96, QChar('0'))), 1000),
                std::min(metrics.lineSpacing() * 38, 760));
  view->setFocus();
  ExecModal(dialog);
}

void MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text) {
  QMessageBox box(parent);
  box.setIcon(icon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QString::fromUtf8(dialog_texts::kOk), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  ExecModal(box);
}

}  // namespace solver::runtime
