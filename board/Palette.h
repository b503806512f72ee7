#pragma once
// The game's three colours, shared by every window: the blue of the panels
// and buttons at rest, the red of the confirm buttons, and the green under
// the pointer.

#include "forms/Colour.h"

namespace zandrio::palette {

constexpr forms::Colour Blue = forms::RGB(27, 84, 227);
constexpr forms::Colour Red = forms::RGB(207, 75, 51);
constexpr forms::Colour Green = forms::RGB(96, 186, 37);

}  // namespace zandrio::palette
