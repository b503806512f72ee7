/*
 * Turns (count, colour) pairs into single pixels, ignoring an unpaired value at the end.
 */
#include "assets/Runs.h"

namespace assets {

std::vector<std::uint32_t> expandRuns(std::span<const std::uint32_t> pairs) {
  std::vector<std::uint32_t> pixels;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) pixels.insert(pixels.end(), pairs[i], pairs[i + 1]);
  return pixels;
}

}  // namespace assets
