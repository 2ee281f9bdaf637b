#include "runtime/dialogs.h"

#include <QInputDialog>
#include <QPushButton>

#include "runtime/dialog_texts.h"

namespace solver::runtime {

QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title) {
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  dialog.setTextValue(QString());
  dialog.setOkButtonText(QString::fromUtf8(dialog_texts::kOk));
  dialog.setCancelButtonText(QString::fromUtf8(dialog_texts::kCancel));
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.textValue();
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
  box.exec();
}

}  // namespace solver::runtime
