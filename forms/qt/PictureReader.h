#pragma once
// Pictures from files: JPEG through libjpeg, every other format through Qt's
// image reader, with ceilings on what a file may make us allocate or compute,
// so that a hostile or damaged file is refused instead of exhausting memory
// or time. Only a regular file is read, the very one that was checked.
//
// A picture is held once: a file read again while its picture is still held
// (the same file, unchanged: size and modification time) gives that picture;
// a changed file is read anew. The reader itself keeps no picture alive.

#include <QImage>
#include <optional>

#include "forms/Picture.h"
#include "forms/Text.h"

namespace forms::qt {

constexpr int kAllocationLimitMb = 128;
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

// nullopt when the file is missing, not a regular file, unreadable, not a
// picture, too large or hostile, or when its pixels cannot get their memory.
std::optional<Picture> readPicture(StringView path);

// The picture as a QImage over its own pixels, no copy: the image holds the
// bitmap for as long as it, or any copy of it, lives.
QImage imageOf(const Picture& picture);

}  // namespace forms::qt
