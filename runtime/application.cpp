#include "runtime/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "runtime/fonts.h"
#include "runtime/form_window.h"
#include "runtime/held_start.h"
#include "runtime/program_icon.h"

namespace solver::runtime {

Application::Application(const std::string& program, const DisplayOptions& options,
                         const StartFailureTexts& texts) {
  arguments_.push_back(program);
  if (!options.platform.empty()) {
    arguments_.insert(arguments_.end(), {"-platform", options.platform});
  }
  if (!options.display.empty()) arguments_.insert(arguments_.end(), {"-display", options.display});
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(arguments_.size());

  {
    HeldStart held(texts, !options.display.empty());
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
  }
  PrepareApplication();
}

Application::~Application() = default;

int Application::Exec() {
  // The icon is read once the event loop runs: the window need not wait for it to appear. So are
  // the installed faces asked for, which Qt has listed by then to lay out the captions.
  QTimer::singleShot(0, [program = arguments_.front()] {
    QApplication::setWindowIcon(ProgramIcon());
    if (!HasFormFace()) std::fprintf(stderr, "%s\n", MissingFaceAdvice(program).c_str());
  });
  return QApplication::exec();
}

namespace {

// Qt's own texts (the file dialogs, the context menus of a text field and of the working, the
// names of keys) in the window's language, whatever the desktop's: Qt's Bulgarian catalogue, where
// qt6-translations-l10n put it; without it they stay in Qt's English. Only qtbase's: the widgets
// take every text of theirs from it, and qt_bg would open the other modules' catalogues too. The
// buttons of the program's dialogs keep their own texts, which they set themselves.
void InstallQtTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_bg"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void PrepareApplication() {
  InstallQtTranslation();
  InstallFontSubstitutions();
  FormWindow::InstallAccessibility();
}

}  // namespace solver::runtime
