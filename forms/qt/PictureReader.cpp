#include "forms/qt/PictureReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <memory>

#include "forms/Files.h"
#include "forms/qt/JpegReader.h"
#include "forms/qt/PictureShelf.h"
#include "forms/qt/PngReader.h"

namespace forms::qt {

namespace {

bool startsAsJpeg(int fd) {
  unsigned char start[2];
  return ::pread(fd, start, sizeof start, 0) == 2 && start[0] == 0xFF && start[1] == 0xD8;
}

// One copy into the bitmap, a row at a time where the format needs a conversion.
std::shared_ptr<Bitmap> bitmapOf(const QImage& image) {
  auto bitmap = newBitmap(image.width(), image.height());
  const int w = image.width();
  bitmap->opaque = !image.hasAlphaChannel();
  const bool direct = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
  const std::uint32_t alpha = image.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
  for (int y = 0; y < image.height(); ++y) {
    QImage converted;
    const std::uint32_t* row;
    if (direct) {
      row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    } else {
      converted = image.copy(0, y, w, 1).convertToFormat(QImage::Format_ARGB32);
      if (converted.isNull()) throw std::bad_alloc();
      row = reinterpret_cast<const std::uint32_t*>(converted.constScanLine(0));
    }
    std::uint32_t* out = bitmap->argb.data() + static_cast<std::ptrdiff_t>(y) * w;
    std::transform(row, row + w, out, [alpha](std::uint32_t p) { return p | alpha; });
  }
  return bitmap;
}

// Every format but JPEG and PNG, held whole. nullopt when Qt cannot make a picture of the file.
std::optional<Picture> readWithQt(int fd, const ReadOptions& options) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return std::nullopt;
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return std::nullopt;
  // Refuse a huge declared size before any pixel is decoded.
  const QSize declared = reader.size();
  const long long pixels =
      declared.isValid() ? static_cast<long long>(declared.width()) * declared.height() : 0;
  if (pixels > kHeldWholePixels) return std::nullopt;
  announce(options, pixels);
  QImage image;
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  return Picture(bitmapOf(image));
}

std::optional<Picture> readByFormat(int fd, const ReadOptions& options) {
  if (startsAsJpeg(fd)) return readJpeg(fd, options);
  if (startsAsPng(fd)) return readPng(fd, options);
  return readWithQt(fd, options);
}

// A picture held in parts keeps as much of its corner as the desktop showed
// when it was read; a larger desktop since (a screen added) reads it again.
bool coversTheDesktop(const Picture& picture, const ReadOptions& options) {
  if (picture.heldWhole()) return true;
  return picture.bitmap()->width >= std::min(picture.width(), options.desktopWidth) &&
         picture.bitmap()->height >= std::min(picture.height(), options.desktopHeight);
}

QImage imageOfBitmap(const std::shared_ptr<const Bitmap>& bitmap) {
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return {};
  auto* holder = new std::shared_ptr<const Bitmap>(bitmap);
  return QImage(
      reinterpret_cast<const uchar*>(bitmap->argb.data()), bitmap->width, bitmap->height,
      static_cast<qsizetype>(bitmap->width) * 4,
      bitmap->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32,
      [](void* held) { delete static_cast<std::shared_ptr<const Bitmap>*>(held); }, holder);
}

}  // namespace

std::optional<Picture> readPicture(StringView path, const ReadOptions& options) {
  if (path.empty()) return Picture();
  PictureShelf& shelf = PictureShelf::instance();
  try {
    struct stat st {};
    const FileHandle file = openRegularFile(path, &st);
    if (!file) return std::nullopt;
    const FileState state(st);
    if (std::optional<PictureShelf::Found> found = shelf.find(state, options.read)) {
      if (found->picture.empty()) return std::nullopt;
      if (coversTheDesktop(found->picture, options)) return std::move(found->picture);
    }
    try {
      std::optional<Picture> picture = readByFormat(file.fd(), options);
      if (picture)
        shelf.keep(state, *picture);
      else
        shelf.refuse(state, Refusal::ForWhatItHolds);
      return picture;
    } catch (...) {
      // Out of memory, or a read that failed: nothing said about the file,
      // but remembered all the same until a fresh read.
      shelf.refuse(state, Refusal::ForWantOfMemory);
      return std::nullopt;
    }
  } catch (...) {
    return std::nullopt;
  }
}

QImage imageOf(const Picture& picture) { return imageOfBitmap(picture.shared()); }

QImage stretchedImageOf(const Picture& picture) { return imageOfBitmap(picture.reduced()); }

}  // namespace forms::qt
