// The game's named colours: the windows and the other tests read them from
// this one place, so here they are held to the design's values.

#include "board/Palette.h"

#include <gtest/gtest.h>

namespace {

namespace palette = zandrio::palette;

TEST(Palette, EveryNameHoldsTheDesignsColour) {
  struct Named {
    const char* name;
    forms::Colour colour;
    int r, g, b;
  };
  for (const Named& n :
       {Named{"blue", palette::kBlue, 27, 84, 227}, Named{"red", palette::kRed, 207, 75, 51},
        Named{"green", palette::kGreen, 96, 186, 37}, Named{"pure red", palette::kPureRed, 255, 0, 0},
        Named{"pure green", palette::kPureGreen, 0, 255, 0},
        Named{"pure blue", palette::kPureBlue, 0, 0, 255}, Named{"orange", palette::kOrange, 255, 128, 0},
        Named{"yellow", palette::kYellow, 255, 255, 0}, Named{"white", palette::kWhite, 255, 255, 255},
        Named{"black", palette::kBlack, 0, 0, 0}, Named{"navy", palette::kNavy, 0, 0, 64},
        Named{"dark blue", palette::kDarkBlue, 0, 0, 192}, Named{"dark red", palette::kDarkRed, 192, 0, 0},
        Named{"dark grey", palette::kDarkGrey, 64, 64, 64}}) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(n.colour, forms::RGB(n.r, n.g, n.b));
  }
}

}  // namespace
