#pragma once
// Pictures through Qt's image reader, with a ceiling on what a file may make
// us allocate, so that a hostile or damaged file cannot exhaust memory.

#include <QImage>
#include <optional>

#include "forms/Picture.h"
#include "forms/Text.h"

namespace forms::qt {

constexpr int kAllocationLimitMb = 128;
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

// nullopt when the file is missing, unreadable, not a picture or too large.
std::optional<Picture> readPicture(StringView path);

Picture fromQImage(const QImage& image);
QImage toQImage(const Picture& picture);

}  // namespace forms::qt
