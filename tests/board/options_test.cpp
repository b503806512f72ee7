// Step hints, the status caption, the option menus, the other windows the
// menus open, and the hover colours.

#include <functional>

#include "BoardFixture.h"

namespace boardtest {
namespace {

using BoardOptions = Board;

// The step-hint frames shown, as "1234" with "." for a hidden one.
String framesShown(zandrio::frmZandrioControls& c) {
  // Each frame keeps its own place in the string, so two frames shown at once, or the wrong one,
  // are visible in a failure. With just shpPaso2 shown the result is ".2..".
  String s;
  const forms::Shape* frames[] = {&c.shpPaso1, &c.shpPaso2, &c.shpPaso3, &c.shpPaso4};
  // Adding i to a char16_t gives an int, so the sum is cast back before it is appended as a
  // character.
  for (int i = 0; i < 4; ++i) s += frames[i]->visible() ? static_cast<char16_t>(u'1' + i) : u'.';
  return s;
}

TEST_F(BoardOptions, StepHintsFollowTheGame) {
  board.show();
  EXPECT_EQ(framesShown(k()), u"....");
  // The frames are set by a timer and not by the load, so none shows until time has advanced.
  rt.advance(100);
  EXPECT_EQ(framesShown(k()), u"1...");
  ASSERT_TRUE(k().cmdGame.userClick());
  rt.advance(100);
  EXPECT_EQ(framesShown(k()), u".2..") << "also behind the dialog";
  // The phrase is posted and the board enabled by hand, in place of the dialog that the click
  // opened. Key 13 in the theme box then opens guessing.
  postPhrase(u"SOL");
  board.setEnabled(true);
  ASSERT_TRUE(k().txtTheme.userKey(13));
  rt.advance(100);
  EXPECT_EQ(framesShown(k()), u"..3.");
  // A letter waiting in the box moves the hint to the fourth frame, and "OK" sends it back to the
  // third. The small s counts as S: guessing O and L afterwards is enough to win.
  ASSERT_TRUE(k().txtLetter.userType(u"s"));
  rt.advance(300);
  EXPECT_EQ(framesShown(k()), u"...4");
  ASSERT_TRUE(k().cmdOk.userClick());
  rt.advance(300);
  EXPECT_EQ(framesShown(k()), u"..3.");
  guess(u"O");
  guess(u"L");
  ASSERT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  rt.advance(200);
  EXPECT_EQ(framesShown(k()), u"1...");
  EXPECT_EQ(k().shpPaso1.borderColor(), kWinLook.board);

  // Guessing opened again by hand: the end text keeps the hint on the game button.
  ASSERT_TRUE(k().txtTheme.userKey(13));
  rt.advance(300);
  EXPECT_EQ(framesShown(k()), u"1...");
}

TEST_F(BoardOptions, SenalarPasosHidesAndShowsTheHintsWithinATick) {
  board.show();
  rt.advance(100);
  ASSERT_EQ(framesShown(k()), u"1...");
  // The click changes the mark and the flag at once, but the frame goes with the next tick, hence
  // the advance before it is read.
  ASSERT_TRUE(k().mnuMenuLessons.userClick());
  EXPECT_FALSE(k().mnuMenuLessons.checked());
  EXPECT_FALSE(g.m.blnShowSteps);
  rt.advance(100);
  EXPECT_EQ(framesShown(k()), u"....");
  // The game moves on while the hints are off. Turned on again, they must show the second step and
  // not the first, where they were hidden.
  ASSERT_TRUE(k().cmdGame.userClick());
  board.setEnabled(true);
  rt.advance(300);
  EXPECT_EQ(framesShown(k()), u"....");
  ASSERT_TRUE(k().mnuMenuLessons.userClick());
  EXPECT_TRUE(g.m.blnShowSteps);
  rt.advance(100);
  EXPECT_EQ(framesShown(k()), u".2..");
}

TEST_F(BoardOptions, StatusCaptionCyclesOnlyWithTheAnimation) {
  board.show();
  // With the animation off, two periods of 500 leave the caption at its full resting form.
  rt.advance(1000);
  EXPECT_EQ(k().lblGame.caption(), u"NUEVO JUEGO >>>");
  ASSERT_TRUE(k().mnuMenuTime.userClick());
  ASSERT_TRUE(g.m.blnShowAnimation);
  std::vector<String> seen;
  // One reading for each period of 500. The cycle has four captions, so the fifth reading equals
  // the first and shows the wrap.
  for (int i = 0; i < 5; ++i) {
    rt.advance(500);
    seen.push_back(k().lblGame.caption());
  }
  EXPECT_EQ(seen, (std::vector<String>{u"NUEVO JUEGO", u"NUEVO JUEGO >", u"NUEVO JUEGO >>",
                                       u"NUEVO JUEGO >>>", u"NUEVO JUEGO"}));
  // Moves to the middle of the cycle first. Turning the animation off must bring back the full
  // ">>>" and not freeze the caption at ">".
  rt.advance(500);
  ASSERT_EQ(k().lblGame.caption(), u"NUEVO JUEGO >");
  ASSERT_TRUE(k().mnuMenuTime.userClick());
  rt.advance(500);
  EXPECT_EQ(k().lblGame.caption(), u"NUEVO JUEGO >>>") << "pinned at rest";

  ASSERT_TRUE(k().mnuMenuTime.userClick());
  ASSERT_TRUE(k().cmdGame.userClick());
  // The same list is reused, so it has to be emptied before the second cycle is collected.
  seen.clear();
  for (int i = 0; i < 5; ++i) {
    rt.advance(500);
    seen.push_back(k().lblGame.caption());
  }
  EXPECT_EQ(seen, (std::vector<String>{u"JUGANDO", u"JUGANDO.", u"JUGANDO..", u"JUGANDO...", u"JUGANDO"}));
  rt.advance(500);
  ASSERT_EQ(k().lblGame.caption(), u"JUGANDO.");
  // Clears the flag directly and leaves the menu alone: the tick itself has to look at the flag
  // and bring the caption to rest.
  g.m.blnShowAnimation = false;
  rt.advance(500);
  EXPECT_EQ(k().lblGame.caption(), u"JUGANDO...");
}

TEST_F(BoardOptions, TogglesGoByTheEntrysOwnCheckMark) {
  board.show();
  // Puts flag and mark at odds. A toggle that inverted the flag would turn it off here; one that
  // goes by the mark turns both on, which is what is expected.
  g.m.blnAutoWord = true;  // a dialog's same-theme check, after the load
  ASSERT_FALSE(k().mnuMenuAuto.checked());
  ASSERT_TRUE(k().mnuMenuAuto.userClick());
  EXPECT_TRUE(k().mnuMenuAuto.checked());
  EXPECT_TRUE(g.m.blnAutoWord);
  ASSERT_TRUE(k().mnuMenuAuto.userClick());
  EXPECT_FALSE(k().mnuMenuAuto.checked());
  EXPECT_FALSE(g.m.blnAutoWord);
  // A load sets the mark from the flag again, so this shows that the last click left the flag off.
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_FALSE(k().mnuMenuAuto.checked());
}

TEST_F(BoardOptions, DesignHelpAndAboutOpenBesideAUsableBoard) {
  StandIn design{rt, u"frmDiseño"}, help{rt, u"frmAyuda"}, about{rt, u"frmAcerca"};
  board.show();
  ASSERT_TRUE(k().mnuMenuColors.userClick());  // no design window in this run: nothing happens
  g.w.frmDiseño = &design;
  g.w.frmAyuda = &help;
  g.w.frmAcerca = &about;
  ASSERT_TRUE(k().mnuMenuColors.userClick());
  ASSERT_TRUE(k().mnuHelpAyuda.userClick());
  ASSERT_TRUE(k().mnuHelpAbout.userClick());
  EXPECT_TRUE(design.isShown());
  EXPECT_TRUE(help.isShown());
  EXPECT_TRUE(about.isShown());
  // These windows leave the board enabled, unlike the game button's dialog, after which the other
  // tests enable it by hand.
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(k().cmdGame.userClick());
  g.w.frmDiseño = g.w.frmAyuda = g.w.frmAcerca = nullptr;
}

// --- Hover colours ----------------------------------------------------------------------------------

TEST_F(BoardOptions, GameButtonsTurnBlueUnderThePointerAndWhiteOverTheBoard) {
  board.show();
  ASSERT_TRUE(k().cmdGame.userMouseMove());
  EXPECT_EQ(k().cmdGame.backColor(), kBlue);
  // Leaving a button paints nothing by itself; the move over the board's own background turns it
  // white again.
  ASSERT_TRUE(board.userMouseMove());
  EXPECT_EQ(k().cmdGame.backColor(), kWhite);
  // From here cmdNewGame takes the place of cmdGame, so the hover is checked on it too.
  ASSERT_TRUE(k().cmdGame.userClick());
  board.setEnabled(true);
  ASSERT_TRUE(k().cmdNewGame.userMouseMove());
  EXPECT_EQ(k().cmdNewGame.backColor(), kBlue);
  EXPECT_FALSE(k().cmdImitacion.userMouseMove()) << "the hidden twin";
  ASSERT_TRUE(board.userMouseMove());
  EXPECT_EQ(k().cmdNewGame.backColor(), kWhite);
}

TEST_F(BoardOptions, PanelsTurnGreenUnderThePointerUntilItCrossesTheBoard) {
  playTyped(u"SOL");
  struct Hover {
    // Gives the name for the trace and picks out "OK" for its extra step below.
    forms::Control* over;
    std::function<bool()> move;
    // Functions and not colours, because each one is read twice, after the hover and after
    // leaving.
    std::vector<std::function<forms::Colour()>> painted;
  };
  auto& c = k();
  const auto more = [&] { return c.cmdMore.backColor(); };
  const auto more2 = [&] { return c.cmdMore2.backColor(); };
  const auto ok = [&] { return c.cmdOk.backColor(); };
  const auto player = [&] { return c.lblPlayer.backColor(); };
  const auto player2 = [&] { return c.lblPlayer2.backColor(); };
  const auto bar = [&] { return c.lblShape.backColor(); };
  const auto box = [&] { return c.txtTheme.backColor(); };
  // Some controls light up together: hovering either "more" button, either player label, or either
  // the theme bar or its box must paint both of the pair. "OK" stands alone.
  for (const Hover& h :
       {Hover{&c.cmdMore, [&] { return c.cmdMore.userMouseMove(); }, {more, more2}},
        Hover{&c.cmdMore2, [&] { return c.cmdMore2.userMouseMove(); }, {more, more2}},
        Hover{&c.cmdOk, [&] { return c.cmdOk.userMouseMove(); }, {ok}},
        Hover{&c.lblPlayer, [&] { return c.lblPlayer.userMouseMove(); }, {player, player2}},
        Hover{&c.lblPlayer2, [&] { return c.lblPlayer2.userMouseMove(); }, {player, player2}},
        Hover{&c.txtTheme, [&] { return c.txtTheme.userMouseMove(); }, {bar, box}},
        Hover{&c.lblShape, [&] { return c.lblShape.userMouseMove(); }, {bar, box}}}) {
    SCOPED_TRACE(forms::toUtf8(h.over->name()));
    // "OK" is disabled while the letter box is empty and would not answer the pointer, so a letter
    // is typed and a tick allowed to enable it.
    if (h.over == &c.cmdOk) {
      ASSERT_TRUE(c.txtLetter.userType(u"x"));
      rt.advance(100);
    }
    ASSERT_TRUE(h.move());
    for (const auto& colour : h.painted) EXPECT_EQ(colour(), kGreen);
    ASSERT_TRUE(board.userMouseMove());
    for (const auto& colour : h.painted) EXPECT_EQ(colour(), kBlue);
  }
}

TEST_F(BoardOptions, AHighlightStaysGreenOverADisabledControlUntilTheBoardsBackground) {
  playTyped(u"SOL");
  ASSERT_TRUE(k().cmdMore.userMouseMove());
  ASSERT_FALSE(k().cmdOk.enabled()) << "the letter box is empty";
  // A disabled control takes no mouse move, and the board does not get it either, so nothing
  // resets the highlight.
  EXPECT_FALSE(board.userMouseMove(k().cmdOk));
  EXPECT_EQ(k().cmdMore.backColor(), kGreen);
  EXPECT_EQ(k().cmdMore2.backColor(), kGreen);
  ASSERT_TRUE(board.userMouseMove(k().Shape13));  // the frame of "OK": a shape, so the background
  EXPECT_EQ(k().cmdMore.backColor(), kBlue);
}

// Once the game is won, neither hovering a panel nor crossing the board may replace the end
// colours with green or blue.
TEST_F(BoardOptions, EndColoursStayUnderThePointer) {
  playTyped(u"SOL", u"Cielo");
  for (StringView l : {u"S", u"O", u"L"}) guess(l);
  ASSERT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  const forms::Colour won = kWinLook.board, bar = kWinLook.themeBar;
  // The moves over the labels are still delivered, so it is the handlers that must leave the
  // colours alone; cmdMore is disabled and gets no move.
  ASSERT_TRUE(k().lblPlayer.userMouseMove());
  ASSERT_TRUE(k().lblShape.userMouseMove());
  EXPECT_FALSE(k().cmdMore.userMouseMove()) << "disabled at the end";
  ASSERT_TRUE(board.userMouseMove());
  EXPECT_EQ(k().lblPlayer.backColor(), won);
  EXPECT_EQ(k().lblPlayer2.backColor(), won);
  EXPECT_EQ(k().lblShape.backColor(), bar);
  EXPECT_EQ(k().txtTheme.backColor(), bar);
  EXPECT_EQ(k().cmdMore.backColor(), won);

  // Guessing opened again: "!" answers the pointer once more.
  ASSERT_TRUE(k().txtTheme.userKey(13));
  ASSERT_TRUE(k().cmdMore.userMouseMove());
  EXPECT_EQ(k().cmdMore2.backColor(), kGreen);
  ASSERT_TRUE(board.userMouseMove());
  // Hovering brought the button back into the normal green and blue cycle, while the player labels
  // keep the win's colour although guessing is open again.
  EXPECT_EQ(k().cmdMore.backColor(), kBlue);
  EXPECT_EQ(k().lblPlayer.backColor(), won);
}

}  // namespace
}  // namespace boardtest
