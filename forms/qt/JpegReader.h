#pragma once
// JPEG pictures through libjpeg, decoded straight into the bitmaps that the
// game then shows, and stopped at once by what makes a file hostile: more
// scans than any photograph has, data that runs out inside the picture (the
// rest would come out as grey, at the full cost of decoding it), or more
// bytes than the declared picture could take. A camera's photo held in parts
// (forms/qt/PictureParts.h) costs less than its full decode: a single-scan
// file gives its corner from its first rows and the whole from libjpeg's
// eighth-size decode; a progressive one is read once, into its coefficients,
// and both parts come from them.

#include <cstdint>
#include <limits>
#include <optional>

#include "forms/Picture.h"
#include "forms/qt/PictureParts.h"

namespace forms::qt {

// Past this many scans a progressive file is refused: a photograph has about ten.
constexpr int kMaxJpegScans = 100;
// What libjpeg may allocate for itself (a multi-scan file's coefficients,
// 128 bytes a block) besides the bitmaps: enough for four components at full
// resolution in the largest picture.
constexpr long kJpegWorkMemory = 4 * (kMaxPixels / 64) * 128 + 64L * 1024 * 1024;

// The scans of the JPEG file open at fd, counted from its markers alone and
// up to one past kMaxJpegScans, looking at no more than limit bytes besides
// the marker segments skipped, without moving the file's offset.
int jpegScans(int fd, std::int64_t limit = std::numeric_limits<std::int64_t>::max());

// The picture in the JPEG file open at fd, read from its start; nullopt when
// the file is refused for what it holds: damaged, too large, hostile.
// Throws std::bad_alloc when memory runs out and std::system_error when the
// file cannot be read: these say nothing about the file itself.
std::optional<Picture> readJpeg(int fd, const ReadOptions& options);

}  // namespace forms::qt
