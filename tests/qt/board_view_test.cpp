// The real board drawn by the front end: its colours at the layout's places,
// and real Qt clicks and keys reaching its handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "board/Game.h"
#include "board/Palette.h"
#include "board/Pictures.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "forms/qt/Look.h"

namespace {

using forms::qt::colourOf;
using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kNavy;
using zandrio::palette::kWhite;

const QColor kSystemHighlight(0, 120, 215);

class QtBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    game.w.frmZandrio = &board;
    game.m.blnFriendsMode = true;
    game.m.intPlayersInTurn = 2;
    game.m.intPlayersWithoutSetter = 2;
    game.m.intPlayersWithSetter = 3;
    game.m.intCurrentPlayer = 1;
    rt.dispatch([this] { board.show(); });
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  zandrio::frmZandrioControls& k() { return board.c(); }
  QPoint at(const forms::Control& c) const { return fe.clientPointOf(c); }

  forms::qt::FrontEnd fe{
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()}};
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
};

TEST_F(QtBoard, OpensWithItsBluePanelsFrameLinesAndHiddenCells) {
  const QImage shot = fe.grabClient(board);
  // The outer height 6165 leaves 343 pixels under the menu bar: down to about 5100 twips.
  ASSERT_EQ(shot.size(), QSize(817, 343));

  struct Case {
    const char* what;
    QPoint point;
    QColor colour;
  };
  const Case cases[] = {
      {"player panel", {615, 52}, colourOf(kBlue)},
      {"strip above the player panel", {700, 12}, colourOf(kBlue)},
      {"theme bar", {700, 100}, colourOf(kBlue)},
      {"the \"!\" area, under its mark", {74, 52}, colourOf(kBlue)},
      {"Line2 under the top row", {400, 64}, colourOf(kBlue)},
      {"Line2 is five pixels wide", {400, 62}, colourOf(kBlue)},
      {"Line2's lower edge", {400, 66}, colourOf(kBlue)},
      {"Line1 right of the gallows", {216, 200}, colourOf(kBlue)},
      {"Line1 is five pixels wide", {214, 200}, colourOf(kBlue)},
      {"a strike box keeps the system highlight", {244, 40}, kSystemHighlight},
      {"first cell, hidden: the white window shows", {256, 160}, Qt::white},
      {"last cell, hidden", {776, 256}, Qt::white},
      {"the gallows panel's frame, its lower edge", {100, 336}, colourOf(kNavy)},
  };
  for (const Case& c : cases) EXPECT_EQ(QColor(shot.pixel(c.point)), c.colour) << c.what;
}

TEST_F(QtBoard, TheGameButtonTurnsBlueUnderThePointer) {
  QWidget* jugar = fe.widgetOf(k().cmdGame);
  ASSERT_NE(jugar, nullptr);
  const QPoint corner = jugar->geometry().topLeft() + QPoint(6, 6);
  EXPECT_EQ(QColor(fe.grabClient(board).pixel(corner)), QColor(Qt::white));
  // Two moves: Qt sends none for a pointer already where it is asked to go.
  QTest::mouseMove(jugar, QPoint(20, 10));
  QTest::mouseMove(jugar, QPoint(21, 10));
  EXPECT_EQ(QColor(fe.grabClient(board).pixel(corner)), colourOf(kBlue));
}

TEST_F(QtBoard, OverADisabledControlTheHoverColoursStayUntilThePointerReachesTheBackground) {
  QWidget* client = fe.clientOf(board);
  auto colourAt = [&](const forms::Control& c) {
    return QColor(fe.grabClient(board).pixel(at(c) + QPoint(0, 20)));
  };
  const QPoint onLine2(400, 64);  // a frame line: the board's background
  auto moveTo = [&](QWidget* w, QPoint p) {
    QTest::mouseMove(w, p);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };

  // Ready: "JUGAR" blue under the pointer, then the disabled "!" leaves it so.
  moveTo(fe.widgetOf(k().cmdGame), QPoint(20, 10));
  moveTo(fe.widgetOf(k().cmdGame), QPoint(21, 10));
  ASSERT_FALSE(k().cmdMore.enabled());
  moveTo(client, at(k().cmdMore));
  EXPECT_EQ(k().cmdGame.backColor(), kBlue);
  moveTo(client, onLine2);
  EXPECT_EQ(k().cmdGame.backColor(), kWhite);

  // Guessing: "!" and "+" green, and they stay so over the letter "OK", disabled while the letter box is
  // empty.
  QTest::mouseClick(fe.widgetOf(k().cmdGame), Qt::LeftButton);
  rt.dispatch([this] { board.setEnabled(true); });
  QTest::keyClick(fe.widgetOf(k().txtTheme), Qt::Key_Return);
  ASSERT_TRUE(k().cmdMore.enabled());
  moveTo(client, at(k().cmdMore));
  EXPECT_EQ(colourAt(k().cmdMore), colourOf(kGreen));
  ASSERT_FALSE(k().cmdOk.enabled());
  moveTo(client, at(k().cmdOk));
  EXPECT_EQ(colourAt(k().cmdMore), colourOf(kGreen));
  moveTo(client, onLine2);
  EXPECT_EQ(colourAt(k().cmdMore), colourOf(kBlue));
}

TEST_F(QtBoard, TheFrameOverThePlayerPanelAndAnUnderlineOverItsCellAreTheBoardsBackground) {
  game.m.strPhrase = u"SOL";
  game.m.intPhraseLength = 3;
  rt.advance(100);
  ASSERT_TRUE(k().lnLetter(1).visible());
  k().lblLetter(1).setVisible(true);  // revealed
  fe.sync();
  QWidget* client = fe.clientOf(board);
  const QRect panel = forms::qt::rectOf(k().lblPlayer.place());
  const QRect cell = forms::qt::rectOf(k().lblLetter(1).place());
  struct Step {
    const char* where;
    QPoint at;
    forms::Colour panel;  // after the move
  };
  const Step steps[] = {
      {"Shape11's border over the panel",
       {forms::qt::rectOf(k().Shape11.place()).left(), panel.center().y()},
       kBlue},
      {"the panel itself", panel.center(), kGreen},
      {"Shape11's border again",
       {forms::qt::rectOf(k().Shape11.place()).left(), panel.center().y() + 1},
       kBlue},
      {"the panel", panel.center() + QPoint(1, 0), kGreen},
      {"the cell, above its underline", {cell.center().x(), cell.bottom() - 3}, kGreen},
      {"the underline over the cell's lowest rows", {cell.center().x(), cell.bottom()}, kBlue},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.where);
    QTest::mouseMove(client, s.at);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(k().lblPlayer.backColor(), s.panel);
    EXPECT_EQ(k().lblPlayer2.backColor(), s.panel);
  }
}

TEST_F(QtBoard, RealClicksAndKeysReachTheBoard) {
  // The player panel passes the turn.
  QTest::mouseClick(fe.clientOf(board), Qt::LeftButton, {}, at(k().lblPlayer));
  EXPECT_EQ(game.m.intCurrentPlayer, 2);
  rt.advance(10);
  EXPECT_EQ(k().lblPlayer.caption(), u"Jugador 2");

  // "JUGAR" opens the theme box and disables the board, as it does while a phrase dialog is open.
  QTest::mouseClick(fe.widgetOf(k().cmdGame), Qt::LeftButton);
  EXPECT_FALSE(board.enabled());
  EXPECT_FALSE(fe.windowOf(board)->isEnabled());
  auto* theme = static_cast<QLineEdit*>(fe.widgetOf(k().txtTheme));
  EXPECT_TRUE(theme->isVisible());
  QTest::keyClicks(theme, "ANIMALES");
  EXPECT_EQ(k().txtTheme.text(), u"") << "a disabled board takes no keys";

  // The dialog gives the board back.
  rt.dispatch([this] { board.setEnabled(true); });
  QTest::keyClicks(theme, "ANIMALES");
  EXPECT_EQ(k().txtTheme.text(), u"ANIMALES");
  EXPECT_EQ(theme->text(), "ANIMALES");

  // Enter confirms the theme and opens the guessing in the letter box.
  QTest::keyClick(theme, Qt::Key_Return);
  EXPECT_TRUE(game.m.blnGuessingOpen);
  EXPECT_EQ(game.m.strTheme, u"ANIMALES");
  auto* letter = static_cast<QLineEdit*>(fe.widgetOf(k().txtLetter));
  EXPECT_TRUE(letter->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), letter);
  QTest::keyClick(letter, 'e');
  EXPECT_EQ(k().txtLetter.text(), u"e");
  EXPECT_EQ(letter->text(), "e");
}

}  // namespace
