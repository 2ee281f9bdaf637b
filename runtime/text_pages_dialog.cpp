#include "runtime/text_pages_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "runtime/announcer.h"
#include "runtime/dialog_texts.h"

namespace solver::runtime {

void TextPagesDialog(QWidget* parent, const QString& title, const TextPagesContent& content,
                     const std::vector<DialogButton>& buttons) {
  QDialog dialog(parent);
  dialog.setWindowTitle(title);

  auto* list = new QComboBox(&dialog);
  list->setObjectName("methods");
  list->addItems(content.choices);
  list->setCurrentIndex(content.chosen);
  auto* label = new QLabel(content.list_label, &dialog);
  label->setBuddy(list);
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(list);
  top->addStretch();

  auto* view = new QPlainTextEdit(&dialog);
  view->setObjectName("working");
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view->setAccessibleName(title);
  view->setPlainText(content.text());
  view->moveCursor(QTextCursor::Start);

  auto* announcer = new Announcer(&dialog);
  const auto show = [&content, view, announcer](const QString& sentence, bool at_end) {
    view->setPlainText(content.text());
    view->moveCursor(at_end ? QTextCursor::End : QTextCursor::Start);
    view->ensureCursorVisible();
    announcer->Say(sentence);
  };
  const auto chosen = [&content, &show](int choice) { show(content.choose(choice), false); };
  QObject::connect(list, &QComboBox::currentIndexChanged, &dialog, chosen);

  auto* box = new QDialogButtonBox(&dialog);
  const auto add = [box, &dialog](const QString& caption, const std::function<void()>& press) {
    QPushButton* button = box->addButton(caption, QDialogButtonBox::ActionRole);
    // A press never closes the window, nor makes it the default button that Enter presses.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &dialog, press);
    return button;
  };
  const auto next = [&content, &show] { show(content.next(), true); };
  const auto all = [&content, &show] { show(content.all(), false); };
  add(content.next_caption, next)->setObjectName("next");
  add(content.all_caption, all)->setObjectName("all");
  for (const auto& [caption, press] : buttons) add(caption, press);
  QPushButton* close =
      box->addButton(QString::fromUtf8(dialog_texts::kClose), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(top);
  layout->addWidget(view);
  layout->addWidget(box);
  // Wide enough for the longest line of a usual working, within the screen.
  const QFontMetrics metrics(view->font());
  dialog.resize(std::min(metrics.horizontalAdvance(QString(96, QChar('0'))), 1000),
                std::min(metrics.lineSpacing() * 40, 800));
  view->setFocus();
  ExecModal(dialog);
}

}  // namespace solver::runtime
