#pragma once
// Colours are 24-bit RGB values with red in the low byte, or a system colour
// by role (high bit set), exactly as the windows' design sheets give them.
// They are compared as plain numbers: a system colour never equals an RGB one.

#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// System colours by role; the host resolves them for drawing.
namespace sys {
constexpr Colour InactiveTitleBar = 0x80000003;
constexpr Colour Window = 0x80000005;  // window background
constexpr Colour WindowFrame = 0x80000006;
constexpr Colour WindowText = 0x80000008;
constexpr Colour Highlight = 0x8000000D;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonText = 0x80000012;
}  // namespace sys

constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

namespace colours {
constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour White = RGB(255, 255, 255);
}  // namespace colours

}  // namespace forms
