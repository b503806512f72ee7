// Names that are no UTF-8 in the design dialog's lists on screen: shown with
// a visible stand-in for each byte that is no UTF-8, and picked and entered
// with the mouse all the same.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "shell/frmDiseno.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The board and the design dialog, drawn by the front end.
class QtNames : public ::testing::Test {
 protected:
  QtNames() {
    fe.attach(rt);
    game.w = {.frmZandrio = &board, .frmDiseño = &diseño};
    game.places = {.backgroundFile = forms::fromUtf8((temp / "Zandrio.txt").string())};
  }

  // Made under a plain name, then named by its bytes: Qt would make valid UTF-8 of them.
  void writePicture(const fs::path& p, int width) {
    QImage image(width, 3, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    ASSERT_TRUE(image.save(QString::fromStdString((temp / "hecha.jpg").string()), "JPG"));
    fs::rename(temp / "hecha.jpg", p);
  }

  QListWidget* listOf(const forms::Control& c) { return static_cast<QListWidget*>(fe.widgetOf(c)); }

  static int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == text) return i;
    return -1;
  }

  // Pixels unlike the row's background (which its right end shows, selected or not) where the
  // row has its stand-in: from where the text begins, past `before`, as wide as the stand-in.
  static int inkOfTheStandIn(QListWidget* list, int row, const QString& before) {
    QApplication::processEvents();  // the list lays its items out
    const QImage shot = list->viewport()->grab().toImage();
    const QRect item = list->visualItemRect(list->item(row));
    const QColor background = shot.pixelColor(item.right() - 1, item.center().y());
    const auto inked = [&](int x) {
      int n = 0;
      for (int y = item.top(); y <= item.bottom(); ++y)
        if (std::abs(shot.pixelColor(x, y).lightness() - background.lightness()) > 100) ++n;
      return n;
    };
    int start = item.left();
    while (start < item.right() && inked(start) == 0) ++start;
    const QFontMetrics metrics(list->font());
    const int left = start + metrics.horizontalAdvance(before);
    int ink = 0;
    for (int x = left; x < left + metrics.horizontalAdvance(QChar(0xFFFD)); ++x) ink += inked(x);
    return ink;
  }

  testsupport::TempFolder temp;
  forms::qt::FrontEnd fe;
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
  zandrio::frmDiseño diseño{game};
};

TEST_F(QtNames, AreShownWithAStandInAndPickedWithTheMouse) {
  const fs::path folder = temp /
                          "Pe\xF1"
                          "al\xE9n";  // Latin-1
  fs::create_directories(folder);
  ASSERT_NO_FATAL_FAILURE(writePicture(folder / "caf\xE9.jpg", 7));
  ASSERT_NO_FATAL_FAILURE(writePicture(folder / "\xED\xA0\x80.jpg", 9));
  game.m.strBackgroundFolder = forms::fromUtf8(temp.path().string() + "/");
  rt.dispatch([this] { board.show(); });
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  fe.sync();

  QListWidget* folders = listOf(diseño.c().Dir1);
  const QString folderShown = QStringLiteral(u"Pe\uFFFDal\uFFFDn");
  const int folderRow = rowOf(folders, folderShown);
  ASSERT_GE(folderRow, 0);
  QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {},
                     folders->visualItemRect(folders->item(folderRow)).center());
  ASSERT_EQ(forms::toUtf8(diseño.c().Dir1.path()), folder.string());
  fe.sync();

  QListWidget* files = listOf(diseño.c().File1);
  struct Shown {
    QString text;
    QString before;  // what stands before the first stand-in
    int width;       // of the picture the name is given to
  };
  for (const Shown& s : {Shown{QStringLiteral(u"caf\uFFFD.jpg"), QStringLiteral("caf"), 7},
                         Shown{QStringLiteral(u"\uFFFD\uFFFD\uFFFD.jpg"), QString(), 9}}) {
    SCOPED_TRACE(s.text.toStdString());
    const int row = rowOf(files, s.text);
    ASSERT_GE(row, 0);
    EXPECT_GT(inkOfTheStandIn(files, row, s.before), 0) << "the stand-in is drawn";
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(row)).center());
    EXPECT_EQ(board.picture().width(), s.width);
    EXPECT_EQ(files->currentRow(), row);
  }
}

}  // namespace
