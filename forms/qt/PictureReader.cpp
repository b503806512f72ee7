#include "forms/qt/PictureReader.h"

#include <QImageReader>
#include <QString>
#include <memory>

namespace forms::qt {

std::optional<Picture> readPicture(StringView path) {
  if (path.empty()) return Picture();
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImageReader reader(QString::fromUtf16(path.data(), static_cast<qsizetype>(path.size())));
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return std::nullopt;
  // Refuse a huge declared size before any pixel is decoded.
  const QSize declared = reader.size();
  if (declared.isValid() && static_cast<long long>(declared.width()) * declared.height() > kMaxPixels)
    return std::nullopt;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  return fromQImage(image);
}

Picture fromQImage(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = argb.width();
  bitmap->height = argb.height();
  bitmap->argb.resize(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
    std::copy(row, row + argb.width(), bitmap->argb.begin() + static_cast<std::ptrdiff_t>(y) * argb.width());
  }
  return Picture(std::move(bitmap));
}

QImage toQImage(const Picture& picture) {
  const Bitmap* b = picture.bitmap();
  if (b == nullptr || b->width <= 0 || b->height <= 0) return {};
  QImage image(b->width, b->height, QImage::Format_ARGB32);
  for (int y = 0; y < b->height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    std::copy(b->argb.begin() + static_cast<std::ptrdiff_t>(y) * b->width,
              b->argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * b->width, row);
  }
  return image;
}

}  // namespace forms::qt
