#pragma once
// The built-in pictures as the windows show them: each drawn picture of
// assets/ made into a forms::Picture the first time a window asks for it,
// and that one bitmap shared by every load after.

#include <span>

#include "forms/Picture.h"

namespace zandrio::pictures {

const forms::Picture& redrawArrow();       // the draw-again button's
const forms::Picture& splashFrame(int k);  // the splash animation's, 1 to 7 (std::out_of_range otherwise)
const forms::Picture& logo();              // the splash and about windows'
const forms::Picture& helpBackground();    // the help window's own picture

// The window icons, a picture for each image of the icon: the program's, which
// every window shows but the help window, and the help window's own.
std::span<const forms::Picture> programIcon();
std::span<const forms::Picture> helpIcon();

}  // namespace zandrio::pictures
