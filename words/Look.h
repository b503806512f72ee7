#pragma once
// The dialogs' design colours and fonts.

#include "board/Palette.h"
#include "forms/Colour.h"
#include "forms/Design.h"

namespace zandrio::look {

constexpr forms::Colour Blue = palette::Blue;
constexpr forms::Colour Red = palette::Red;
constexpr forms::Colour Green = palette::Green;           // under the pointer
constexpr forms::Colour DarkRed = forms::RGB(192, 0, 0);  // a red button before its window's load
constexpr forms::Colour Ink = forms::RGB(0, 0, 64);       // text of the phrase boxes
constexpr forms::Colour FrameGrey = forms::RGB(64, 64, 64);

constexpr forms::Font rounded(double size) { return {forms::fonts::ArialRounded, size}; }
// "t" and "u" of this font are the theme wheel's left and right triangles.
constexpr forms::Font Arrows = {forms::fonts::Wingdings3, 12};

}  // namespace zandrio::look
