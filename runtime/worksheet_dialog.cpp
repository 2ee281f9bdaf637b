#include "runtime/worksheet_dialog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "runtime/dialog_texts.h"
#include "runtime/dialogs.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

// Where a name without a folder goes: the user's documents folder, or else the home folder, if
// the user may write there; none without a home (with HOME unset Qt names the root folder).
QString DefaultFolder() {
  for (const QString& folder :
       {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()}) {
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isDir() && info.isWritable() && !info.isRoot()) return folder;
  }
  return {};
}

// A name without a folder, in `folder`; nothing where there is no folder; a whole path as it is.
QString WholePath(const QString& folder, const QString& path) {
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  return folder.isEmpty() ? QString() : QDir(folder).filePath(path);
}

QComboBox* Choices(QDialog& dialog, const char* name, const std::vector<std::string>& captions,
                   std::size_t current) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(name);
  for (const std::string& caption : captions) box->addItem(ToQString(caption));
  box->setCurrentIndex(static_cast<int>(current));
  return box;
}

// Whether the file may be written: it is not there, or the user says to replace it.
bool MayReplace(QDialog& dialog, const WorksheetQuestion& question, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  QMessageBox box(&dialog);
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(ToQString(question.title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(question.replace_question)
                  .replace(QStringLiteral("{file}"), QStringLiteral("„%1“").arg(path)));
  QPushButton* replace = box.addButton(ToQString(question.replace), QMessageBox::AcceptRole);
  QPushButton* keep =
      box.addButton(QString::fromUtf8(dialog_texts::kCancel), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  ExecModal(box);
  return box.clickedButton() == replace;
}

}  // namespace

std::optional<WorksheetChoice> WorksheetDialog(QWidget* parent, const WorksheetQuestion& question) {
  const QString folder = DefaultFolder();
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQString(question.title));
  const WorksheetChoice& last = question.choice;

  auto* number = new QLineEdit(ToQString(last.number), &dialog);
  number->setObjectName(kWorksheetNumberName);
  number->setPlaceholderText(ToQString(question.new_number));
  number->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), number));
  auto* count = new QSpinBox(&dialog);
  count->setObjectName(kWorksheetCountName);
  count->setRange(1, question.max_count);
  count->setValue(last.count);
  auto* kind = Choices(dialog, kWorksheetKindName, question.kinds, last.kind);
  const int mixed = static_cast<int>(question.kinds.size()) - 1;
  // Each count beside its kind, two kinds to a row.
  auto* counts_row = new QGridLayout;
  std::vector<QSpinBox*> counts;
  for (std::size_t k = 0; k < question.count_kinds.size(); ++k) {
    auto* box = new QSpinBox(&dialog);
    box->setObjectName(QString::fromUtf8(kWorksheetCountsName) + QString::number(k));
    box->setRange(0, question.max_count);
    box->setValue(k < last.counts.size() ? last.counts[k] : 0);
    auto* caption = new QLabel(ToQString(question.count_kinds[k]), &dialog);
    caption->setBuddy(box);
    const int row = static_cast<int>(k / 2);
    const int column = static_cast<int>(k % 2) * 2;
    counts_row->addWidget(caption, row, column);
    counts_row->addWidget(box, row, column + 1);
    counts.push_back(box);
  }
  auto* level = Choices(dialog, kWorksheetLevelName, question.levels, last.level);
  auto* versions = new QSpinBox(&dialog);
  versions->setObjectName(kWorksheetVersionsName);
  versions->setRange(1, question.max_versions);
  versions->setValue(last.versions);
  auto* layout_choice = Choices(dialog, kWorksheetLayoutName, question.layouts, last.layout);
  auto* method = Choices(dialog, kWorksheetMethodName, question.methods, last.method);
  auto* title = new QLineEdit(ToQString(last.title), &dialog);
  title->setObjectName(kWorksheetTitleName);
  auto* file = new QLineEdit(WholePath(folder, ToQString(last.path)), &dialog);
  file->setObjectName(kWorksheetFileName);
  auto* browse = new QPushButton(ToQString(question.browse), &dialog);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, file, &question, &folder] {
    QStringList filters;
    for (const std::string& filter : question.file_filters) filters << ToQString(filter);
    const QString chosen = SaveFileDialog(&dialog, ToQString(question.title), filters,
                                          WholePath(folder, file->text()));
    if (!chosen.isEmpty()) file->setText(chosen);
  });

  auto* file_row = new QHBoxLayout;
  file_row->addWidget(file, 1);
  file_row->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(ToQString(question.number_label), number);
  form->addRow(ToQString(question.count_label), count);
  form->addRow(ToQString(question.kind_label), kind);
  form->addRow(ToQString(question.counts_label), counts_row);
  form->addRow(ToQString(question.level_label), level);
  form->addRow(ToQString(question.versions_label), versions);
  form->addRow(ToQString(question.layout_label), layout_choice);
  form->addRow(ToQString(question.method_label), method);
  form->addRow(ToQString(question.heading_label), title);
  form->addRow(ToQString(question.file_label), file_row);
  // A row of several fields names its first for a screen reader, as the other rows' labels do.
  if (auto* label = qobject_cast<QLabel*>(form->labelForField(file_row))) label->setBuddy(file);
  if (auto* label = qobject_cast<QLabel*>(form->labelForField(counts_row));
      label != nullptr && !counts.empty()) {
    label->setBuddy(counts.front());
  }

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(ToQString(dialog_texts::kOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(ToQString(dialog_texts::kCancel), QDialogButtonBox::RejectRole);
  ok->setDefault(true);

  // The counts of a mixed sheet make up its count; of any other kind they wait unused.
  const auto counts_total = [counts] {
    int total = 0;
    for (const QSpinBox* box : counts) total += box->value();
    return total;
  };
  const auto enable = [&] {
    const bool is_mixed = kind->currentIndex() == mixed;
    for (QSpinBox* box : counts) box->setEnabled(is_mixed);
    count->setEnabled(!is_mixed);
    if (is_mixed && counts_total() >= 1 && counts_total() <= question.max_count) {
      count->setValue(counts_total());
    }
    const bool number_fits =
        number->text().isEmpty() || number->text().toULongLong() <= question.largest_number;
    const bool counts_fit =
        !is_mixed || (counts_total() >= 1 && counts_total() <= question.max_count);
    // Without a folder for a bare name, only a whole path says where the sheet goes.
    ok->setEnabled(!WholePath(folder, file->text().trimmed()).isEmpty() && number_fits &&
                   counts_fit);
  };
  enable();
  for (QSpinBox* box : counts) QObject::connect(box, &QSpinBox::valueChanged, &dialog, enable);
  QObject::connect(kind, &QComboBox::currentIndexChanged, &dialog, enable);
  QObject::connect(file, &QLineEdit::textChanged, &dialog, enable);
  // The file suggested holds the number, until the user names a file of their own.
  QString suggested = file->text();
  const auto follow_number = [&] {
    if (file->text() == suggested) {
      const QString shown =
          number->text().isEmpty() ? ToQString(question.new_number) : number->text();
      const QString name =
          ToQString(question.file_pattern).replace(QStringLiteral("{number}"), shown);
      suggested = QFileInfo(file->text()).dir().filePath(name);
      file->setText(suggested);
    }
    enable();
  };
  QObject::connect(number, &QLineEdit::textChanged, &dialog, follow_number);
  const auto accept = [&] {
    if (MayReplace(dialog, question, WholePath(folder, file->text().trimmed()))) dialog.accept();
  };
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Room for a whole path in the documents folder.
  dialog.resize(std::max(dialog.sizeHint().width(), 480), dialog.sizeHint().height());
  // The count first, as the dialog always opened; a mixed sheet's count follows its counts.
  if (count->isEnabled()) {
    count->setFocus();
    count->selectAll();
  } else if (!counts.empty()) {
    counts.front()->setFocus();
  }
  if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  WorksheetChoice choice;
  choice.count = count->value();
  choice.kind = static_cast<std::size_t>(kind->currentIndex());
  choice.title = ToUtf8(title->text());
  // A name typed without a folder goes where the dialog opened, not where the program was
  // started, which the user cannot see.
  choice.path = ToUtf8(WholePath(folder, file->text().trimmed()));
  choice.number = ToUtf8(number->text());
  choice.level = static_cast<std::size_t>(level->currentIndex());
  for (const QSpinBox* box : counts) choice.counts.push_back(box->value());
  choice.versions = versions->value();
  choice.layout = static_cast<std::size_t>(layout_choice->currentIndex());
  choice.method = static_cast<std::size_t>(method->currentIndex());
  return choice;
}

void WrittenFileDialog(QWidget* parent, const QString& title, const QString& text,
                       const QString& open, const QString& path) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QString::fromUtf8(dialog_texts::kOk), QMessageBox::AcceptRole);
  QPushButton* viewer = box.addButton(open, QMessageBox::ActionRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  ExecModal(box);
  if (box.clickedButton() == viewer) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace solver::runtime
