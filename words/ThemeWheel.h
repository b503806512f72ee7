#pragma once
// The theme wheel of both phrase dialogs and the numbers of a draw. The
// wheel's position lives in the game state, so it carries over from game to
// game and between the two dialogs.

#include <cstdint>
#include <optional>

#include "board/Module1.h"
#include "forms/Runtime.h"
#include "forms/Text.h"

namespace zandrio {

constexpr forms::StringView kHiddenTheme = u"????";

// The label refresh: what the wheel's label shows for the position, or
// nullopt when the position is none of the ring's and the label stays.
std::optional<forms::StringView> refreshWheel(Module1& m);

// One step of the ring "????", 1, ..., 15, "????"; off "????" always onto 1 or 15.
void stepWheelRight(Module1& m);
void stepWheelLeft(Module1& m);

// Picks the theme when the wheel stands on "????", then the entry, each
// number right after its own reseed.
void drawNumbers(forms::Runtime& rt, Module1& m, std::int16_t themeFactor, std::int16_t entryFactor);

// At a drawn phrase's "OK": takes the theme as the drawn theme; the same
// text as the last drawn phrase's ("????" too) switches "Palabra automática" on.
void sameThemeCheck(Module1& m);

}  // namespace zandrio
