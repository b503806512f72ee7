#pragma once
// Plain design data shared by the control kinds: places in twips, fonts,
// alignments. A window's layout is written with these, one entry a control.

#include <cstdint>

#include "forms/Colour.h"
#include "forms/Text.h"

namespace forms {

constexpr int kTwipsPerPixel = 15;

// left, top, width, height in twips; inside a frame, relative to the frame.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Place&) const = default;
};

namespace fonts {
constexpr StringView ArialRounded = u"Arial Rounded MT Bold";
constexpr StringView Calibri = u"Calibri";
constexpr StringView ComicSans = u"Comic Sans MS";
constexpr StringView Wingdings3 = u"Wingdings 3";
constexpr StringView SansSerif = u"MS Sans Serif";  // the runtime's default
}  // namespace fonts

struct Font {
  StringView name = fonts::SansSerif;
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

enum class Align : std::uint8_t { Left, Right, Center };

}  // namespace forms
