// Every window of the game drawn by the front end: each opens at its
// designed client size with its own colours where its layout puts them.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "forms/qt/Look.h"
#include "tests/support/GameWindows.h"

namespace {

class QtAllWindows : public ::testing::Test, public testsupport::GameWindows {
 protected:
  QImage open(forms::Form& f) {
    rt.dispatch([&] { f.show(); });
    return fe.grabClient(f);
  }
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

// The bottom rows of the bands of dark pixels in r: one per line of text.
std::vector<int> lineBottoms(const QImage& shot, const QRect& r) {
  std::vector<int> bottoms;
  bool inLine = false;
  for (int y = r.top(); y <= r.bottom() + 1; ++y) {
    bool ink = false;
    for (int x = r.left(); y <= r.bottom() && x <= r.right() && !ink; ++x) ink = qGray(shot.pixel(x, y)) < 96;
    if (inLine && !ink) bottoms.push_back(y - 1);
    inLine = ink;
  }
  return bottoms;
}

TEST_F(QtAllWindows, TheHelpTextLinesLieAsFarApartAsOnTheClassicPlatformSoThreeWholeOnesShow) {
  const QImage shot = open(ayuda);
  const int step = QFontMetrics(forms::qt::fontOf(ayuda.c().Text1.font())).height();
  EXPECT_GE(step, 19);
  EXPECT_LE(step, 20);
  QRect box = forms::qt::rectOf(ayuda.c().Text1.place());
  box.setWidth(600);  // clear of the scroll bar
  const std::vector<int> bottoms = lineBottoms(shot, box);
  ASSERT_EQ(bottoms.size(), 3u) << "three whole lines, and no part of a fourth";
  EXPECT_EQ(bottoms[1] - bottoms[0], step);
  EXPECT_EQ(bottoms[2] - bottoms[1], step);
  EXPECT_LT(bottoms[2], box.bottom());
}

TEST_F(QtAllWindows, ADisabledGraphicalButtonGreysItsPicture) {
  // How many pixels of the draw-again button are dark, and how many the grey of disabled text.
  auto inks = [this] {
    const QImage shot = fe.grabClient(word);
    const QRect r = forms::qt::rectOf(word.c().cmdOther.place()).adjusted(3, 3, -3, -3);
    int dark = 0, grey = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const int g = qGray(shot.pixel(x, y));
        dark += g < 64 ? 1 : 0;
        grey += g >= 112 && g <= 144 ? 1 : 0;
      }
    return std::pair{dark, grey};
  };
  open(word);
  ASSERT_FALSE(word.c().cmdOther.enabled()) << "\"LIBRE\"";
  const auto [darkOff, greyOff] = inks();
  EXPECT_EQ(darkOff, 0);
  EXPECT_GT(greyOff, 20);
  ASSERT_TRUE(word.c().Option2.userClick());  // "AL AZAR" enables it
  const auto [darkOn, greyOn] = inks();
  EXPECT_GT(darkOn, 20);
  EXPECT_LT(greyOn, greyOff);
}

TEST_F(QtAllWindows, EachShowsTheProgramsIconButTheHelpWindowItsOwn) {
  const QList<QSize> program{{48, 48}, {32, 32}, {24, 24}, {16, 16}};
  for (forms::Form* f : std::initializer_list<forms::Form*>{&board, &menu, &diseño, &acerca, &ayuda}) {
    SCOPED_TRACE(forms::toUtf8(f->design().name));
    open(*f);
    const QIcon icon = fe.windowOf(*f)->windowIcon();
    if (f == &ayuda) {
      ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
      const forms::Picture& image = zandrio::pictures::helpIcon()[0];
      EXPECT_EQ(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32).pixel(8, 8),
                image.bitmap()->argb[8 * 16 + 8]);
    } else {
      EXPECT_EQ(icon.availableSizes(), program);
    }
  }
}

TEST_F(QtAllWindows, TheAboutWindowsTitleBarIsEmpty) {
  open(acerca);
  // An empty title would bring the application's name into the title bar.
  const QString title = fe.windowOf(acerca)->windowHandle()->title();
  EXPECT_FALSE(title.isEmpty());
  EXPECT_TRUE(title.trimmed().isEmpty());
  open(ayuda);
  EXPECT_EQ(fe.windowOf(ayuda)->windowHandle()->title(), "Ayuda-ZANDRIO");
}

TEST_F(QtAllWindows, EachOpensCentredOnTheScreenAndTheBoardThenKeepsItsPlace) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  auto expectCentred = [&screen](QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPoint off = w->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(off.x()), 1) << w->frameGeometry().x();
    EXPECT_LE(std::abs(off.y()), 1) << w->frameGeometry().y();
  };
  const QPoint aside = screen.topLeft() + QPoint(17, 23);
  open(board);
  expectCentred(fe.windowOf(board));
  fe.windowOf(board)->move(aside);

  for (forms::Form* f :
       std::initializer_list<forms::Form*>{&menu, &diseño, &ayuda, &acerca, &word, &word2, &wtime, &inicio}) {
    SCOPED_TRACE(forms::toUtf8(f->design().name));
    open(*f);
    expectCentred(fe.windowOf(*f));
    fe.windowOf(*f)->move(aside);
    rt.dispatch([&] { f->unload(); });
    open(*f);
    expectCentred(fe.windowOf(*f));
    rt.dispatch([&] { f->unload(); });
  }

  // "Reelegir jugadores", then a choice in the player menu: the board comes back where the player left it.
  rt.dispatch([&] {
    menu.show();
    board.unload();
  });
  rt.dispatch([&] {
    board.show();
    menu.unload();
  });
  EXPECT_EQ(fe.windowOf(board)->pos(), aside);
}

}  // namespace
