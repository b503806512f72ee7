#pragma once

#include "assets/draw/Canvas.h"

namespace assets::draw {

// The window icon at `size` x `size`: a gallows with a hanging figure on a blue rounded square.
Image drawProgramIcon(int size);

// The draw-again button's picture: a thin dark circular arrow, open at the top, on white.
Image drawRedrawArrow();

// Splash frame k (1 to 7): seven outlined bars on white, the top one in shade k, the next ones in the
// shades after it, shade 1 following shade 7.
Image drawSplashFrame(int k);

// The logo, 40 x 40: a white "Z" on blue whose top stroke is a gallows beam with a noose.
Image drawLogo();

// The help window's icon, 16 x 16: a white question mark on a blue disc.
Image drawHelpIcon();

}  // namespace assets::draw
