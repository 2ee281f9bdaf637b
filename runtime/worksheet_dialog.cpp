#include "runtime/worksheet_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>

#include "runtime/dialog_texts.h"
#include "runtime/dialogs.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

// A name without a folder, in the user's documents folder (or, where there is none, the home
// folder); a whole path as it is.
QString WholePath(const QString& path) {
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(path);
}

}  // namespace

std::optional<WorksheetChoice> WorksheetDialog(QWidget* parent, const WorksheetQuestion& question) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQString(question.title));

  auto* count = new QSpinBox(&dialog);
  count->setObjectName(kWorksheetCountName);
  count->setRange(1, question.max_count);
  count->setValue(question.choice.count);
  auto* kind = new QComboBox(&dialog);
  kind->setObjectName(kWorksheetKindName);
  for (const std::string& caption : question.kinds) kind->addItem(ToQString(caption));
  kind->setCurrentIndex(static_cast<int>(question.choice.kind));
  auto* title = new QLineEdit(ToQString(question.choice.title), &dialog);
  title->setObjectName(kWorksheetTitleName);
  auto* file = new QLineEdit(WholePath(ToQString(question.choice.path)), &dialog);
  file->setObjectName(kWorksheetFileName);
  auto* browse = new QPushButton(ToQString(question.browse), &dialog);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, file, &question] {
    QStringList filters;
    for (const std::string& filter : question.file_filters) filters << ToQString(filter);
    const QString chosen =
        SaveFileDialog(&dialog, ToQString(question.title), filters, WholePath(file->text()));
    if (!chosen.isEmpty()) file->setText(chosen);
  });

  auto* file_row = new QHBoxLayout;
  file_row->addWidget(file, 1);
  file_row->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(ToQString(question.count_label), count);
  form->addRow(ToQString(question.kind_label), kind);
  form->addRow(ToQString(question.heading_label), title);
  form->addRow(ToQString(question.file_label), file_row);
  // The file row's label names its field for a screen reader, as the other rows' do.
  if (auto* label = qobject_cast<QLabel*>(form->labelForField(file_row))) label->setBuddy(file);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(ToQString(dialog_texts::kOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(ToQString(dialog_texts::kCancel), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  const auto enable = [ok, file] { ok->setEnabled(!file->text().trimmed().isEmpty()); };
  enable();
  QObject::connect(file, &QLineEdit::textChanged, &dialog, enable);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Room for a whole path in the documents folder.
  dialog.resize(std::max(dialog.sizeHint().width(), 480), dialog.sizeHint().height());
  count->setFocus();
  count->selectAll();
  if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  // A name typed without a folder goes where the dialog opened, not where the program was
  // started, which the user cannot see.
  return WorksheetChoice{count->value(), static_cast<std::size_t>(kind->currentIndex()),
                         ToUtf8(title->text()), ToUtf8(WholePath(file->text().trimmed()))};
}

}  // namespace solver::runtime
