// A short game on the real board, played with real Qt key events, and what
// the grabbed window then shows at the layout's places.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "board/Game.h"
#include "board/Pictures.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"

namespace {

// Places in pixels of the client area (15 twips to the pixel).
// A letter cell above its underline, which lies over the cell's lower edge.
QRect cell(int i) {
  const int c = (i - 1) % 14, r = (i - 1) / 14;
  return {(3600 + 600 * c) / 15, (2160 + 720 * r) / 15, 495 / 15, 470 / 15};
}
QRect strikeBox(int k) { return {(3360 + 720 * (k - 1)) / 15, 120 / 15, 615 / 15, 735 / 15}; }
const QPoint kPlayerPanel{(9120 + 200) / 15, (240 + 300) / 15};
const QPoint kThemeBar{(3360 + 6000) / 15, (1080 + 60) / 15};
const QPoint kLine1{3240 / 15, 3000 / 15};

// How many pixels of a rectangle are close to a colour.
int pixelsLike(const QImage& shot, const QRect& r, QColor colour) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p(shot.pixel(x, y));
      if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
              std::abs(p.blue() - colour.blue()) <
          60)
        ++n;
    }
  return n;
}

// Counts the events of one type that reach a widget.
class EventCount : public QObject {
 public:
  EventCount(QWidget* w, QEvent::Type type) : type_(type) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

class QtBoardGame : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    game.w.frmZandrio = &board;
    game.m.intPlayersInTurn = 1;
    game.m.intPlayersWithoutSetter = 1;
    game.m.intPlayersWithSetter = 2;
    game.m.intCurrentPlayer = 1;
    rt.dispatch([this] { board.show(); });
    QCoreApplication::processEvents();
  }

  // "JUGAR", then the phrase as the phrase dialog posts it, the board given
  // back, the theme typed and confirmed with Enter.
  void start(const char16_t* phrase) {
    QTest::mouseClick(fe.widgetOf(board.c().cmdGame), Qt::LeftButton);
    rt.dispatch([&] {
      game.m.strPhrase = phrase;
      game.m.intPhraseLength = static_cast<std::int16_t>(game.m.strPhrase.size());
      game.m.intLettersToFind = game.m.intPhraseLength;
      board.setEnabled(true);
    });
    rt.advance(100);
    auto* theme = static_cast<QLineEdit*>(fe.widgetOf(board.c().txtTheme));
    QTest::keyClicks(theme, "ASTROS");
    QTest::keyClick(theme, Qt::Key_Return);
    ASSERT_TRUE(game.m.blnGuessingOpen);
  }

  // A letter typed into the letter box, the permit's tick, then Enter.
  void guess(char letter) {
    auto* box = static_cast<QLineEdit*>(fe.widgetOf(board.c().txtLetter));
    QTest::keyClick(box, letter);
    rt.advance(100);
    QTest::keyClick(box, Qt::Key_Return);
  }

  forms::qt::FrontEnd fe{
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()}};
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
};

TEST_F(QtBoardGame, RevealedCellsAndAStrikeShowThenTheWinTurnsTheBoardGreen) {
  start(u"SOL");
  guess('s');
  guess('x');
  rt.advance(100);
  QImage shot = fe.grabClient(board);
  EXPECT_GT(pixelsLike(shot, cell(1), Qt::black), 10) << "the S is drawn in cell 1";
  EXPECT_EQ(pixelsLike(shot, cell(2), Qt::black), 0) << "cell 2 stays hidden";
  EXPECT_GT(pixelsLike(shot, strikeBox(1), Qt::white), 10) << "the X is written in the first strike box";
  EXPECT_EQ(pixelsLike(shot, strikeBox(2), Qt::white), 0);
  EXPECT_EQ(QColor(shot.pixel(kLine1)), QColor(255, 0, 0)) << "the miss flashes the frame lines";

  guess('o');
  guess('l');
  shot = fe.grabClient(board);
  if (qEnvironmentVariableIsSet("ZANDRIO_SHOTS"))
    shot.save(qEnvironmentVariable("ZANDRIO_SHOTS") + "/win.png");
  EXPECT_EQ(board.c().lblGame.caption(), u"¡SALVADO!");
  EXPECT_GT(pixelsLike(shot, cell(3), Qt::black), 10);
  EXPECT_EQ(QColor(shot.pixel(strikeBox(2).center())), QColor(96, 186, 37));
  EXPECT_EQ(QColor(shot.pixel(kPlayerPanel)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(shot.pixel(kThemeBar)), QColor(128, 255, 128));
  EXPECT_EQ(QColor(shot.pixel(kLine1)), QColor(0, 255, 0));
  EXPECT_EQ(QApplication::focusWidget(), fe.widgetOf(board.c().cmdNewGame));
}

TEST_F(QtBoardGame, ANewGameKeepsTheWindowOnTheScreenAndShowsTheNewBoardInItsFirstPaint) {
  start(u"SOL");
  guess('x');
  QPointer<QWidget> window = fe.windowOf(board);
  window->move(40, 30);
  QCoreApplication::processEvents();
  // What the screen shows: the window's painted pixels, not a fresh rendering.
  auto onScreen = [&] {
    const QPoint client = fe.clientOf(board)->mapTo(window.data(), QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .copy(QRect(client, fe.clientOf(board)->size()));
  };
  ASSERT_GT(pixelsLike(onScreen(), strikeBox(1), Qt::white), 10) << "the X of the miss";

  const EventCount hides(window, QEvent::Hide);
  // Not even for an instant at the design's size: the window takes its size once, with the new board.
  const EventCount resizes(window, QEvent::Resize), moves(window, QEvent::Move);
  // Nor is the window manager handed the icon again, which it would redraw in the title bar.
  const EventCount icons(window, QEvent::WindowIconChange);
  const QSize size = window->size();
  QTest::keyClick(window, Qt::Key_F2);
  ASSERT_EQ(board.c().lblGame.caption(), u"NUEVO JUEGO >>>") << "the board was loaded again";
  EXPECT_EQ(fe.windowOf(board), window.data()) << "the same window";
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(hides.count, 0);
  EXPECT_EQ(resizes.count, 0);
  EXPECT_EQ(moves.count, 0);
  EXPECT_EQ(icons.count, 0);
  EXPECT_EQ(window->size(), size);
  EXPECT_EQ(window->pos(), QPoint(40, 30));
  EXPECT_GT(pixelsLike(onScreen(), strikeBox(1), Qt::white), 10) << "until the next paint, the old board";

  const EventCount paints(fe.clientOf(board), QEvent::Paint);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(paints.count, 1);
  EXPECT_EQ(pixelsLike(onScreen(), strikeBox(1), Qt::white), 0) << "the first paint shows the new board";
  EXPECT_TRUE(fe.widgetOf(board.c().cmdGame)->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), fe.widgetOf(board.c().cmdGame));

  // "NUEVO JUEGO" reloads the board from inside its own click: the same again.
  start(u"MAR");
  ASSERT_TRUE(fe.widgetOf(board.c().cmdNewGame)->isVisible());
  QTest::mouseClick(fe.widgetOf(board.c().cmdNewGame), Qt::LeftButton);
  EXPECT_TRUE(board.blnUseImitacion);
  EXPECT_EQ(fe.windowOf(board), window.data());
  EXPECT_EQ(hides.count, 0);
  EXPECT_EQ(resizes.count, 0);
  EXPECT_EQ(moves.count, 0);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(fe.widgetOf(board.c().cmdGame)->isVisible());
  EXPECT_FALSE(fe.widgetOf(board.c().cmdNewGame)->isVisible());
}

TEST_F(QtBoardGame, EightMissesHangTheFigureAndTurnTheBoardRed) {
  start(u"SOL");
  for (char letter : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}) guess(letter);
  rt.advance(100);
  const QImage shot = fe.grabClient(board);
  EXPECT_EQ(board.c().lblGame.caption(), u"¡MUERTO!");
  EXPECT_EQ(QColor(shot.pixel(strikeBox(1).center() + QPoint(0, 18))), QColor(207, 75, 51));
  EXPECT_EQ(QColor(shot.pixel(kPlayerPanel)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(shot.pixel(kThemeBar)), QColor(237, 28, 36));
  EXPECT_EQ(QColor(shot.pixel(kLine1)), QColor(255, 0, 0));
  // The answer line shows the phrase in dark red.
  const QRect answer{5160 / 15, 1680 / 15, 6855 / 15, 375 / 15};
  EXPECT_GT(pixelsLike(shot, answer, QColor(192, 0, 0)), 10);
  auto* letter = static_cast<QLineEdit*>(fe.widgetOf(board.c().txtLetter));
  EXPECT_FALSE(letter->isEnabled());
}

}  // namespace
