// Every window of the game drawn by the front end: each opens at its
// designed client size with its own colours where its layout puts them.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "shell/frmDiseño.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"
#include "words/frmWTime.h"
#include "words/frmWord.h"
#include "words/frmWord2.h"

namespace {

class QtAllWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    game.w = {&board, &word, &word2, &wtime, &menu, &inicio, &diseño, &ayuda, &acerca};
    game.places.backgroundFile = (dir.path() + "/Zandrio.txt").toStdU16String();
    game.places.usersFolder = dir.path().toStdU16String() + u"/";
    game.m.intPlayersInTurn = 1;
    game.m.intPlayersWithoutSetter = 1;
    game.m.intPlayersWithSetter = 2;
    game.m.intCurrentPlayer = 1;
    game.m.intThemeIndex = 1;
  }

  QImage open(forms::Form& f) {
    rt.dispatch([&] { f.show(); });
    return fe.grabClient(f);
  }

  QTemporaryDir dir;
  forms::qt::FrontEnd fe;
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
  zandrio::frmWord word{game};
  zandrio::frmWord2 word2{game};
  zandrio::frmWTime wtime{game};
  zandrio::frmMenu menu{game};
  zandrio::frmInicio inicio{game};
  zandrio::frmDiseño diseño{game};
  zandrio::frmAyuda ayuda{game};
  zandrio::frmAcerca acerca{game};
};

// A point in twips of a window's client area.
QColor at(const QImage& shot, int x, int y) { return QColor(shot.pixel(x / 15, y / 15)); }

TEST_F(QtAllWindows, EachOpensAtItsSizeWithItsColours) {
  const QColor blue(27, 84, 227), red(207, 75, 51), black(0, 0, 0);
  struct Case {
    const char* name;
    forms::Form* form;
    QSize size;  // the client area in pixels: the design's twips over 15
    int x, y;    // a place of the layout, in twips
    QColor colour;
  };
  const Case cases[] = {
      {"splash: a bar of the first frame", &inicio, {441, 313}, 5000, 1150, QColor(191, 191, 255)},
      {"menu: the square \"1\"", &menu, {345, 169}, 300, 700, red},
      {"friends' dialog: the left panel", &word, {617, 185}, 200, 2700, black},
      {"friends' dialog: the right panel", &word, {617, 185}, 5000, 2700, blue},
      {"solo dialog: \"OK\"", &word2, {617, 122}, 8500, 1300, red},
      {"whole-phrase dialog: \"OK\"", &wtime, {617, 97}, 6800, 900, blue},
      {"design dialog: \"GUARDAR\"", &diseño, {593, 345}, 3000, 4700, blue},
      {"design dialog: \"Sombrix\"", &diseño, {593, 345}, 300, 4300, black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage shot = open(*c.form);
    EXPECT_EQ(shot.size(), c.size);
    if (shot.size() == c.size) {
      EXPECT_EQ(at(shot, c.x, c.y), c.colour);
    }
  }
  // Help and about: their pictures and texts draw without a fault, at their sizes.
  EXPECT_EQ(open(ayuda).size(), QSize(745, 441));
  EXPECT_EQ(open(acerca).size(), QSize(353, 209));
}

}  // namespace
