#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

// The pixels of (count, colour) pairs, as the drawing programs write large pictures.
std::vector<std::uint32_t> expandRuns(std::span<const std::uint32_t> pairs);

}  // namespace assets
