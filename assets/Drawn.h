#pragma once

#include <cstdint>
#include <span>

// What the programs of assets/draw write at build time: plain data, no code. Pixels are 0xAARRGGBB row
// by row from the top; runs are the same pixels as (count, colour) pairs, which keep large flat
// pictures small. Assets.cpp makes the pictures of Assets.h out of them.
//
// The data are defined in generated sources rather than a generated header, so that this header and
// Assets.cpp can be read (and checked by clang-tidy) before anything is drawn.
namespace assets::drawn {

struct Size {
  int width;
  int height;
};

// DrawnAssets.cpp, by zandrio_draw_assets (draw/assets_main.cpp).
extern const Size kRedrawArrowSize;
extern const std::span<const std::uint32_t> kRedrawArrow;
extern const std::span<const std::uint8_t> kProgramIcon;  // a whole .ico file
extern const Size kSplashFrameSize;
extern const std::span<const std::uint32_t> kSplashFrameRuns[7];  // frames 1 to 7
extern const Size kLogoSize;
extern const std::span<const std::uint32_t> kLogo;
extern const std::span<const std::uint8_t> kHelpIcon;  // a whole .ico file

// DrawnHelp.cpp, by zandrio_draw_help (draw/help_main.cpp).
extern const Size kHelpBackgroundSize;
extern const std::span<const std::uint32_t> kHelpBackgroundRuns;

}  // namespace assets::drawn
