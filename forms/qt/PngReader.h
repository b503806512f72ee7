#pragma once
// PNG pictures through libpng, row by row into the bitmaps that the game then
// shows: a reading holds what it keeps and a row besides. A picture held in
// parts (forms/qt/PictureParts.h) sums its reduced part eight by eight as
// its rows come; an interlaced one, whose passes each span the whole
// picture, scatters every pass's pixels to their places and keeps the sums
// of the whole reduced part until the last pass.

#include <optional>

#include "forms/Picture.h"
#include "forms/qt/PictureParts.h"

namespace forms::qt {

bool startsAsPng(int fd);

// The picture in the PNG file open at fd, read from its start, no further
// than its declared picture could need; nullopt when the file is refused for
// what it holds: damaged, too large. Throws std::bad_alloc when memory runs
// out and std::system_error when the file cannot be read.
std::optional<Picture> readPng(int fd, const ReadOptions& options);

}  // namespace forms::qt
