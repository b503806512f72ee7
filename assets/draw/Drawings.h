#pragma once

#include "assets/draw/Canvas.h"

namespace assets::draw {

// The window icon at `size` x `size`: a gallows with a hanging figure on a blue rounded square.
Image drawProgramIcon(int size);

// The draw-again button's picture: a thin dark circular arrow, open at the top, on white.
Image drawRedrawArrow();

}  // namespace assets::draw
