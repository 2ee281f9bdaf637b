/*
 * Builds a modal text window whose text is replaced in place: a list choice or step button first
 * runs its callback in `content`, then one shared lambda reads the text anew and announces the
 * sentence the callback returned.
 */
#include "runtime/text_pages_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "runtime/announcer.h"

namespace solver::runtime {

void TextPagesDialog(QWidget* parent, const QString& title, const TextPagesContent& content,
                     const std::vector<DialogButton>& buttons) {
  QDialog dialog(parent);
  auto* list = new QComboBox(&dialog);
  list->setObjectName("methods");
  list->addItems(content.choices);
  // Set before the signal is connected below, so that opening the window does not call `choose`.
  list->setCurrentIndex(content.chosen);
  auto* label = new QLabel(content.list_label, &dialog);
  label->setBuddy(list);
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(list);
  top->addStretch();

  // Captured by reference, since the buttons' actions must exist before the window that creates
  // the view; null until then.
  QPlainTextEdit* view = nullptr;
  auto* announcer = new Announcer(&dialog);
  const auto show = [&content, &view, announcer](const QString& sentence, bool at_end) {
    view->setPlainText(content.text());
    view->moveCursor(at_end ? QTextCursor::End : QTextCursor::Start);
    view->ensureCursorVisible();
    announcer->Say(sentence);
  };
  // The argument is evaluated first, so `show` already reads the text with the new step.
  const auto next = [&content, &show] { show(content.next(), true); };
  const auto all = [&content, &show] { show(content.all(), false); };
  // The steps go first, so indexes 0 and 1 below are theirs whatever `buttons` holds.
  std::vector<DialogButton> every = {{content.next_caption, next}, {content.all_caption, all}};
  every.insert(every.end(), buttons.begin(), buttons.end());
  const TextWindowParts parts = BuildTextWindow(dialog, title, content.text(), every, top);
  view = parts.view;
  view->setObjectName("working");
  parts.buttons[0]->setObjectName("next");
  parts.buttons[1]->setObjectName("all");
  const auto chosen = [&content, &show](int choice) { show(content.choose(choice), false); };
  QObject::connect(list, &QComboBox::currentIndexChanged, &dialog, chosen);
  view->setFocus();
  ExecModal(dialog);
}

}  // namespace solver::runtime
