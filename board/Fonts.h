#pragma once
// The fonts of the windows' designs, by design name and size.

#include "forms/Design.h"

namespace zandrio::fonts {

// "Arial Rounded MT Bold": most captions.
constexpr forms::Font rounded(double size) { return {forms::fonts::ArialRounded, size}; }
// "Calibri": the strike boxes, the status caption, "+", the help and about texts.
constexpr forms::Font calibri(double size) { return {forms::fonts::Calibri, size}; }
// "t" and "u" of this font are the theme wheel's left and right triangles.
constexpr forms::Font kArrows = {forms::fonts::Wingdings3, 12};

}  // namespace zandrio::fonts
