#pragma once
// The dialogs' design fonts.

#include "forms/Design.h"

namespace zandrio::look {

constexpr forms::Font rounded(double size) { return {forms::fonts::ArialRounded, size}; }
// "t" and "u" of this font are the theme wheel's left and right triangles.
constexpr forms::Font Arrows = {forms::fonts::Wingdings3, 12};

}  // namespace zandrio::look
