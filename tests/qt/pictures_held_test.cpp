// The front end draws a picture from the bitmap the model holds and keeps no
// picture alive by itself: with a background set, 200 new games and a long
// walk through the design dialog's files leave no more pictures held than
// the one shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/Game.h"
#include "board/Pictures.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "shell/frmDiseno.h"

namespace {

namespace fs = std::filesystem;

class QtPicturesHeld : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    game.w.frmZandrio = &board;
    game.w.frmDiseño = &diseño;
    game.places.backgroundFile = forms::fromUtf8((root / "Zandrio.txt").string());
    game.places.usersFolder = forms::fromUtf8(root.string() + "/");
    game.m.intPlayersInTurn = 1;
    game.m.intPlayersWithoutSetter = 1;
    game.m.intPlayersWithSetter = 2;
    game.m.intCurrentPlayer = 1;
  }

  static fs::path writePicture(const fs::path& p, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(QString::fromStdString(p.string()), "JPG"));
    return p;
  }

  // What is held once the front end has shown the event's outcome and let the old windows go.
  long heldAfterEvents() {
    fe.sync();
    QCoreApplication::processEvents();
    return forms::Bitmap::alive();
  }

  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
  forms::qt::FrontEnd fe{
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()}};
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
  zandrio::frmDiseño diseño{game};
};

TEST_F(QtPicturesHeld, TwoHundredNewGamesHoldTheBackgroundOnce) {
  const fs::path background = writePicture(root / "fondo.jpg", 1920, 1080, QColor(20, 120, 200));
  std::ofstream(root / "Zandrio.txt", std::ios::binary) << "\"" << background.string() << "\"\r\n";
  rt.dispatch([this] { board.show(); });
  const long afterTheFirstGame = heldAfterEvents();
  const forms::Picture shown = board.picture();
  ASSERT_EQ(shown.width(), 1920);
  // Drawn, from the bitmap itself.
  EXPECT_NEAR(fe.grabClient(board).pixelColor(3, 3).blue(), 200, 8);  // the corner, under no control

  for (int newGame = 1; newGame <= 200; ++newGame) {
    QTest::keyClick(fe.windowOf(board), Qt::Key_F2);
    ASSERT_LE(heldAfterEvents(), afterTheFirstGame) << "after new game " << newGame;
  }
  EXPECT_TRUE(board.isShown());
  EXPECT_EQ(board.picture(), shown);  // read once, not decoded anew at each load
}

TEST_F(QtPicturesHeld, PicksInTheDesignDialogLetGoOfThePictureBefore) {
  const fs::path photos = root / "fotos";
  fs::create_directories(photos);
  for (int i = 0; i < 12; ++i)
    writePicture(photos / ("foto" + std::to_string(10 + i) + ".jpg"), 300 + 10 * i, 200,
                 QColor(200, 40, 10 * i));
  game.m.strBackgroundFolder = forms::fromUtf8(photos.string() + "/");
  rt.dispatch([this] { board.show(); });
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = diseño.c();
  ASSERT_EQ(d.File1.listCount(), 12);
  ASSERT_TRUE(d.File1.userSelect(0));
  const long withOnePicture = heldAfterEvents();

  // Down the list and back, three times, as with the arrow keys.
  for (int round = 0; round < 3; ++round)
    for (int step = 0; step < 24; ++step) {
      const int index = step < 12 ? step : 23 - step;
      ASSERT_TRUE(d.File1.userSelect(index));
      ASSERT_LE(heldAfterEvents(), withOnePicture) << "round " << round << ", file " << index;
      ASSERT_EQ(board.picture().width(), 300 + 10 * index);
    }

  ASSERT_TRUE(d.cmdNormal.userClick());  // "X": nothing shows a picture now
  EXPECT_EQ(heldAfterEvents(), withOnePicture - 1);
}

}  // namespace
