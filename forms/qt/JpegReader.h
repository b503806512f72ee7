#pragma once
// JPEG pictures through libjpeg, decoded straight into the bitmap that the
// game then shows, and stopped at once by what makes a file hostile: more
// scans than any photograph has, or data that runs out inside the picture
// (the rest would come out as grey, at the full cost of decoding it).

#include <memory>

#include "forms/Picture.h"

namespace forms::qt {

// Past this many scans a progressive file is refused: a photograph has about ten.
constexpr int kMaxJpegScans = 100;
// What libjpeg may allocate for itself (a progressive file's coefficients)
// besides the bitmap: enough for any picture below the size ceiling.
constexpr long kJpegWorkMemory = 256L * 1024 * 1024;

// The scans of the JPEG file open at fd, counted from its markers alone and
// up to one past kMaxJpegScans, without moving the file's offset.
int jpegScans(int fd);

// The picture in the JPEG file open at fd, read from its start; nullptr when
// the file is refused for what it holds: damaged, too large, hostile.
// Throws std::bad_alloc when memory runs out and std::system_error when the
// file cannot be read: these say nothing about the file itself.
std::shared_ptr<Bitmap> readJpeg(int fd, long long maxPixels);

}  // namespace forms::qt
