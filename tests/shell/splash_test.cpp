// The splash: the options' defaults at its load, the bars of blue going down
// four times round, and the player menu opened once at the end.

#include <gtest/gtest.h>

#include <cstdint>

#include "MenuStage.h"
#include "forms/Picture.h"

namespace {

using shelltest::kGreen;

class SplashWindow : public shelltest::MenuStage {
 protected:
  zandrio::frmInicioControls& s() { return splash.c(); }

  const forms::Picture& stored(int k) { return s().storedFrame(k).picture(); }

  // The colour of a bar's fill, 0xRRGGBB.
  static std::uint32_t barFill(const forms::Picture& frame, int bar) {
    const forms::Bitmap& b = *frame.bitmap();
    return b.argb[static_cast<std::size_t>(bar * 32 + 12) * b.width + b.width / 2] & 0xffffffu;
  }
};

TEST_F(SplashWindow, WritesTheOptionsDefaultsBeforeTheMenuLoads) {
  g.m.blnShowSteps = false;
  g.m.blnShowAnimation = true;
  g.m.blnTransparentLetters = false;
  g.m.intLetterDesign = 0;
  splash.show();

  EXPECT_FALSE(menu.isLoaded());
  EXPECT_TRUE(g.m.blnShowSteps);
  EXPECT_FALSE(g.m.blnShowAnimation);
  EXPECT_TRUE(g.m.blnTransparentLetters);
  // Nothing else: the letter design starts on "Normal" and nobody has chosen players yet.
  EXPECT_EQ(g.m.intLetterDesign, 0);
  EXPECT_EQ(g.m.intPlayersInTurn, 0);
  EXPECT_EQ(g.m.intThemeIndex, 0);
  EXPECT_FALSE(g.m.blnAutoWord);
  EXPECT_EQ(splash.intFrame, 1);
  EXPECT_EQ(splash.intCycles, 0);

  // The menu's load writes the same three again.
  g.m.blnShowSteps = false;
  rt.advance(2100);
  ASSERT_TRUE(menu.isShown());
  EXPECT_TRUE(g.m.blnShowSteps);
}

TEST_F(SplashWindow, TheFirstChangeIsFromFrameOneToFrameSeven) {
  splash.show();
  ASSERT_EQ(s().imgLoad.picture(), stored(1));
  rt.advance(74);
  EXPECT_EQ(s().imgLoad.picture(), stored(1));
  rt.advance(1);
  ASSERT_EQ(s().imgLoad.picture(), stored(7));

  // The light shade has left the top bar for the second one.
  constexpr std::uint32_t kLight = 0xbfbfff;
  constexpr std::uint32_t kDarkest = 0x000040;
  EXPECT_EQ(barFill(stored(1), 0), kLight);
  EXPECT_EQ(barFill(s().imgLoad.picture(), 0), kDarkest);
  EXPECT_EQ(barFill(s().imgLoad.picture(), 1), kLight);
}

TEST_F(SplashWindow, ShowsTheSevenFramesBackwardsRoundAndRound) {
  splash.show();
  for (int tick = 1; tick <= 27; ++tick) {
    rt.advance(75);
    const int frame = 7 - (tick - 1) % 7;
    ASSERT_EQ(s().imgLoad.picture(), stored(frame)) << "tick " << tick;
    ASSERT_EQ(splash.intCycles, tick / 7) << "tick " << tick;
  }
  EXPECT_FALSE(menu.isLoaded());
}

TEST_F(SplashWindow, OpensTheMenuOnceAtTick28AndCloses) {
  splash.show();
  EXPECT_FALSE(splash.userClose());  // no border, no close box
  rt.advance(2099);
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_TRUE(splash.isShown());

  rt.advance(1);
  EXPECT_TRUE(menu.isShown());
  EXPECT_EQ(rt.activeForm(), &menu);
  EXPECT_FALSE(splash.isLoaded());
  EXPECT_FALSE(rt.ended());
  EXPECT_EQ(splash.intCycles, 4);

  // No tick follows: a reload of the menu would turn its count box red again.
  ASSERT_TRUE(menu.c().lblMask.userMouseMove());
  ASSERT_TRUE(menu.c().cmdOption4.userMouseMove());
  EXPECT_FALSE(rt.nextDue().has_value());
  rt.advance(5000);
  EXPECT_EQ(menu.c().cmdOption4.backColor(), kGreen);
  EXPECT_FALSE(splash.isLoaded());
}

TEST_F(SplashWindow, FromTheSplashToTheBoard) {
  splash.show();
  rt.advance(2100);
  ASSERT_TRUE(menu.c().cmdOption1.userClick());
  EXPECT_TRUE(boardOpened());
  EXPECT_FALSE(g.m.blnFriendsMode);
  EXPECT_TRUE(board.c().mnuMenuLessons.checked());
  EXPECT_FALSE(board.c().mnuMenuTime.checked());
  EXPECT_FALSE(rt.ended());
}

}  // namespace
