/*
 * Hands out the compiled-in pictures as views of static storage, so callers own nothing and the
 * pixel pointers stay valid while the program runs. Pictures stored plain are pointed at directly;
 * those stored as runs are expanded once, on first use, into function-local statics. Icons go out
 * either as raw file bytes or decoded afresh by readIconImages.
 */
#include "assets/Assets.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "assets/Drawn.h"

namespace assets {

namespace {

Pixels pixels(drawn::Size size, const std::uint32_t* argb) { return {size.width, size.height, argb}; }

// The pairs {3, c, 2, d} become c c c d d; a last word without a partner is left out.
std::vector<std::uint32_t> expandRuns(std::span<const std::uint32_t> pairs) {
  std::vector<std::uint32_t> argb;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) argb.insert(argb.end(), pairs[i], pairs[i + 1]);
  return argb;
}

}  // namespace

Pixels redrawArrow() { return pixels(drawn::kRedrawArrowSize, drawn::kRedrawArrow.data()); }

std::span<const std::uint8_t> programIcon() { return drawn::kProgramIcon; }

std::vector<IconImage> programIconImages() { return readIconImages(drawn::kProgramIcon); }

Pixels splashFrame(int k) {
  // Expanded at the first call, and kept for the run.
  static const std::vector<std::uint32_t> frames[] = {
      expandRuns(drawn::kSplashFrameRuns[0]), expandRuns(drawn::kSplashFrameRuns[1]),
      expandRuns(drawn::kSplashFrameRuns[2]), expandRuns(drawn::kSplashFrameRuns[3]),
      expandRuns(drawn::kSplashFrameRuns[4]), expandRuns(drawn::kSplashFrameRuns[5]),
      expandRuns(drawn::kSplashFrameRuns[6])};
  // Frames count from 1 and the table from 0: k = 7 reads frames[6].
  if (k < 1 || k > 7) throw std::out_of_range("splashFrame: k runs from 1 to 7");
  return pixels(drawn::kSplashFrameSize, frames[k - 1].data());
}

Pixels logo() { return pixels(drawn::kLogoSize, drawn::kLogo.data()); }

Pixels helpBackground() {
  static const std::vector<std::uint32_t> argb = expandRuns(drawn::kHelpBackgroundRuns);
  return pixels(drawn::kHelpBackgroundSize, argb.data());
}

std::span<const std::uint8_t> helpIcon() { return drawn::kHelpIcon; }

std::vector<IconImage> helpIconImages() { return readIconImages(drawn::kHelpIcon); }

}  // namespace assets
