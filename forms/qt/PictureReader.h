#pragma once
// Pictures from files: JPEG through libjpeg, PNG through libpng, every other
// format through Qt's image reader, with ceilings on what a file may make us
// allocate, compute or read, so that a hostile or damaged file is refused
// instead of exhausting memory or time. Only a regular file is read, the
// very one that was checked. A camera's photo is held in parts
// (forms/qt/PictureParts.h).
//
// A picture is held once: a file read again while its picture is still held
// (the same file, unchanged: forms/qt/PictureShelf.h) gives that picture; a
// file refused is refused again without being read, one refused for want of
// memory only until a read asks afresh; a changed file is read anew. The
// reader itself keeps no picture alive.

#include <QImage>
#include <optional>

#include "forms/Picture.h"
#include "forms/Text.h"
#include "forms/qt/PictureParts.h"

namespace forms::qt {

// What Qt's image reader may allocate for one picture, in every format but JPEG and PNG.
constexpr int kAllocationLimitMb = 128;

// nullopt when the file is missing, not a regular file, unreadable, not a
// picture, too large or hostile, or when its pixels cannot get their memory.
std::optional<Picture> readPicture(StringView path, const ReadOptions& options = {});

// The picture as a QImage over its own pixels, no copy: the image holds the
// bitmap for as long as it, or any copy of it, lives. What a window draws
// unscaled from its top-left corner.
QImage imageOf(const Picture& picture);
// The same of the whole picture, at its size or reduced: what a stretched drawing scales.
QImage stretchedImageOf(const Picture& picture);

}  // namespace forms::qt
