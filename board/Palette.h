#pragma once
// The game's named colours, one name each, for every window and the tests.
// A colour that a single row of one layout sheet uses stays there as the
// RGB value the sheet gives.

#include <array>

#include "forms/Colour.h"

namespace zandrio::palette {

// The game's own three: the blue of the panels and buttons at rest, the red
// of the confirm buttons, and the green under the pointer.
constexpr forms::Colour kBlue = forms::RGB(27, 84, 227);
constexpr forms::Colour kRed = forms::RGB(207, 75, 51);
constexpr forms::Colour kGreen = forms::RGB(96, 186, 37);

// The pure ones: the miss flash and the end of a game, the step hints, the
// "Colores" letter design.
constexpr forms::Colour kPureRed = forms::RGB(255, 0, 0);
constexpr forms::Colour kPureGreen = forms::RGB(0, 255, 0);
constexpr forms::Colour kPureBlue = forms::RGB(0, 0, 255);
constexpr forms::Colour kOrange = forms::RGB(255, 128, 0);
constexpr forms::Colour kYellow = forms::RGB(255, 255, 0);

constexpr forms::Colour kWhite = forms::RGB(255, 255, 255);
constexpr forms::Colour kBlack = forms::RGB(0, 0, 0);

constexpr forms::Colour kNavy = forms::RGB(0, 0, 64);        // the board's frames, the phrase boxes' text
constexpr forms::Colour kDarkBlue = forms::RGB(0, 0, 192);   // the status caption, the help window's link
constexpr forms::Colour kDarkRed = forms::RGB(192, 0, 0);    // the answer line; red buttons before the load
constexpr forms::Colour kDarkGrey = forms::RGB(64, 64, 64);  // the frame of the theme wheel's label

// The "Colores" letter design: cell i takes colour i mod 5, on the board as
// on the design dialog's sample word.
constexpr std::array<forms::Colour, 5> kColores = {kPureBlue, kPureRed, kOrange, kYellow, kPureGreen};
constexpr forms::Colour coloresCell(int i) { return kColores[static_cast<std::size_t>(i % 5)]; }

}  // namespace zandrio::palette
