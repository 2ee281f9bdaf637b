// The window "графика": opened by its key, it follows the entries, and its picture is moved by
// the keyboard; its accessible description says in words what it shows.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/picture/system_picture.h"
#include "core/solver/coefficient_store.h"
#include "runtime/picture_canvas.h"
#include "runtime/picture_files.h"
#include "runtime/picture_painter.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

using testing::ProgramWindowTest;

class PictureWindowTest : public ProgramWindowTest {
 protected:
  // The picture's window, once its key has opened it; null before.
  runtime::PictureCanvas* Canvas() const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->windowTitle() == "графика") {
        return window->findChild<runtime::PictureCanvas*>();
      }
    }
    return nullptr;
  }
  void Paste(const QString& system) {
    QGuiApplication::clipboard()->setText(system);
    Keys(Qt::Key_V, Qt::ControlModifier);
  }
  QString Description() const {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(Canvas());
    return canvas->text(QAccessible::Description);
  }
};

// Ctrl+G opens the picture with the focus on it, named and described in words; every change of
// the entries draws it anew.
TEST_P(PictureWindowTest, OpensByItsKeyAndFollowsTheEntries) {
  const bool three = n() == 3;
  Paste(three ? "x = 1\ny = 2\nz = 3" : "2x + 3y = 8\nx - y = -1");
  EXPECT_EQ(Canvas(), nullptr) << "nothing of the picture before it is asked for";
  Keys(Qt::Key_G, Qt::ControlModifier);
  ASSERT_NE(Canvas(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Canvas()->window()));
  EXPECT_EQ(QApplication::focusWidget(), Canvas());
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(Canvas());
  EXPECT_EQ(canvas->text(QAccessible::Name), "графика");
  EXPECT_TRUE(Description().startsWith(three ? "Трите равнини се пресичат в точката (1; 2; 3)."
                                             : "Двете прави се пресичат в точката (1; 2)."))
      << Description().toStdString();
  // Tab reaches the save button; Escape closes the window, and the program's window stays.
  QTest::keyClick(Canvas(), Qt::Key_Tab);
  EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(), "запиши картинката…");
  QWidget* picture_window = Canvas()->window();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(picture_window->isVisible());
  EXPECT_TRUE(runtime().window()->isVisible());
  Keys(Qt::Key_G, Qt::ControlModifier);
  ASSERT_NE(Canvas(), nullptr);

  Paste(three ? "x + y + z = 1\nx + y + z = 2\nx - y = 0" : "x + y = 1\n2x + 2y = 6");
  EXPECT_TRUE(Description().startsWith(three ? "Трите равнини нямат обща точка. Равнини 1 и 2 "
                                               "са успоредни."
                                             : "Двете прави са успоредни: нямат обща точка."))
      << Description().toStdString();
  // An entry that is no number, typed into its prompt, is said in words, not drawn.
  script_.Type("abc");
  Click(layout().coefficient_labels[0][0]);
  EXPECT_TRUE(Description().startsWith("Системата не може да се начертае."))
      << Description().toStdString();
}

// "запиши картинката…" writes SVG or PNG by the name's suffix; another suffix is refused in a
// message, and no file is written.
TEST_P(PictureWindowTest, SavesThePictureAsSvgOrPngBySuffix) {
  Paste(n() == 3 ? "x = 1\ny = 2\nz = 3" : "2x + 3y = 8\nx - y = -1");
  Keys(Qt::Key_G, Qt::ControlModifier);
  ASSERT_NE(Canvas(), nullptr);
  QPushButton* save = nullptr;
  for (QPushButton* button : Canvas()->window()->findChildren<QPushButton*>()) {
    if (button->text() == "запиши картинката…") save = button;
  }
  ASSERT_NE(save, nullptr);
  QTemporaryDir folder;
  const auto saved = [&](const QString& name, bool refused) {
    const QString path = folder.filePath(name);
    script_.ChooseFile(path);
    if (refused) script_.AcceptMessage();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return script_.Done(); }, 5000));
    QTest::qWait(50);
    ExpectTheScriptFollowed();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray svg = saved("графика.svg", false);
  EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
  EXPECT_TRUE(svg.contains("<polygon") || svg.contains("<polyline"));
  EXPECT_TRUE(saved("графика.PNG", false).startsWith("\x89PNG"));
  EXPECT_TRUE(saved("графика.jpg", true).isEmpty());
  EXPECT_TRUE(script_.seen.last().contains(".svg")) << script_.seen.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, PictureWindowTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

CoefficientStore Store(int n, const EntryTexts& entries) {
  return CoefficientStore::FromTexts(n, entries);
}

// The keys move the plane of two lines: + and − zoom about the middle, the arrows pan by a tenth,
// 0 and Home bring back the first view; the description says the ranges in view each time.
TEST(PictureCanvasTest, KeysMoveThePlaneAndTheDescriptionFollows) {
  runtime::PictureCanvas canvas;
  canvas.resize(800, 600);
  canvas.SetPicture(picture::PictureOf(Store(2, {"2", "3", "8", "1", "-1", "-1"})));
  const QString first = canvas.accessibleDescription();
  EXPECT_TRUE(first.startsWith("Двете прави се пресичат в точката (1; 2). Вижда се x от "))
      << first.toStdString();
  const struct {
    Qt::Key key;
    const char* ranges;  // what the description says after the key
  } kSteps[] = {
      {Qt::Key_Plus, "x от −0,5 до 1,5 и y от 0,5 до 1,5."},
      {Qt::Key_Right, "x от 0 до 1,5 и y от 0,5 до 1,5."},
      {Qt::Key_Left, "x от −0,5 до 1,5 и y от 0,5 до 1,5."},
      {Qt::Key_Down, "x от −0,5 до 1,5 и y от 0,5 до 1,5."},
      {Qt::Key_Down, "x от −0,5 до 1,5 и y от 0 до 1."},
      {Qt::Key_0, ""},
      {Qt::Key_Minus, "x от −3 до 4 и y от −2 до 4."},
      {Qt::Key_Home, ""},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(QTest::toString(QKeySequence(step.key)));
    QTest::keyClick(&canvas, step.key);
    const QString description = canvas.accessibleDescription();
    if (*step.ranges == '\0') {
      EXPECT_EQ(description, first);
    } else {
      EXPECT_TRUE(description.endsWith(QString::fromUtf8(step.ranges)))
          << description.toStdString();
    }
  }
}

// The keys turn and zoom the box of three planes; 0 and Home bring back the first turn.
TEST(PictureCanvasTest, KeysTurnAndZoomTheBox) {
  runtime::PictureCanvas canvas;
  canvas.resize(800, 600);
  canvas.SetPicture(
      picture::PictureOf(Store(3, {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"})));
  const picture::Look first = canvas.look();
  QTest::keyClick(&canvas, Qt::Key_Right);
  EXPECT_EQ(canvas.look().turn, (picture::Turn{first.turn.azimuth + 10, first.turn.elevation}));
  QTest::keyClick(&canvas, Qt::Key_Up);
  EXPECT_EQ(canvas.look().turn.elevation, first.turn.elevation + 10);
  QTest::keyClick(&canvas, Qt::Key_Plus);
  EXPECT_EQ(canvas.look().zoom, 1);
  QTest::keyClick(&canvas, Qt::Key_Minus);
  QTest::keyClick(&canvas, Qt::Key_Minus);
  EXPECT_EQ(canvas.look().zoom, -1);
  QTest::keyClick(&canvas, Qt::Key_Home);
  EXPECT_EQ(canvas.look(), first);
  EXPECT_TRUE(canvas.accessibleDescription().startsWith(
      "Трите равнини се пресичат в точката (1; 2; 3). Вижда се кутията x от −2 до 3"));
}

// The picture follows the desktop's light or dark palette: its ground and ink are the dark pair
// under a dark palette, and the light pair again when it turns light.
TEST(PictureCanvasTest, FollowsALightOrDarkPalette) {
  runtime::PictureCanvas canvas;
  canvas.resize(400, 300);
  canvas.SetPicture(picture::PictureOf(Store(2, {"2", "3", "8", "1", "-1", "-1"})));
  QPalette dark = canvas.palette();
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  canvas.setPalette(dark);
  EXPECT_EQ(canvas.grab().toImage().pixelColor(1, 1), runtime::DarkPictureColours().ground);
  QPalette light = canvas.palette();
  light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
  canvas.setPalette(light);
  EXPECT_EQ(canvas.grab().toImage().pixelColor(1, 1), runtime::LightPictureColours().ground);
}

// The working's PDF holds the picture after the working, on a page of its own, its words as text.
TEST(PictureCanvasTest, WorkingPdfHoldsThePictureAfterTheWorking) {
  const QString path =
      QDir(QDir::tempPath())
          .filePath(QString("picture_working_%1.pdf").arg(QCoreApplication::applicationPid()));
  const picture::SystemPicture parallel =
      picture::PictureOf(Store(2, {"1", "1", "1", "2", "2", "6"}));
  ASSERT_EQ(runtime::WriteWorkingPdfFile(path, "Как е решена системата", "D = 0\nDx = 4", parallel),
            FileProblem::kNone);
  testing::ExpectA4Pages(testing::PdfInfo(path), 2);
  const QString text = testing::PdfTextCollapsed(path);
  EXPECT_LT(text.indexOf("Dx = 4"), text.indexOf("успоредни прави: няма обща точка"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("2x + 2y = 6")) << text.toStdString();
  if (::testing::Test::HasFailure()) return;
  QFile::remove(path);
}

}  // namespace
}  // namespace solver
