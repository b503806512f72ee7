/*
 * Makes a smooth test picture, packs a picture into PNG bytes in memory, and shrinks and compares
 * pictures. The functions share no state and pass images by value or const reference, so a test
 * can chain them: encode a picture, reduce the original box by box, and measure how far another
 * drawing lies from those means.
 */
#include "tests/qt/MadePictures.h"

#include <png.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace testpictures {

QImage photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // The result stays between 128 - 90 = 38 and 128 + 90 = 218, so no channel clips. Each
      // channel has its own wavelengths and shift, so swapped channels would show.
      const auto wave = [&](double px, double py, double shift) {
        return static_cast<int>(128 + 90 * std::sin(x / px + y / py + shift));
      };
      row[x] = qRgb(wave(170, 260, 0), wave(310, 140, 1), wave(230, 190, 2));
    }
  }
  return image;
}

QByteArray png(const QImage& image, bool interlaced) {
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng keeps the address of bytes as its I/O pointer and hands it back for each piece of
  // output, so bytes must outlive the write struct.
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t length) {
        static_cast<QByteArray*>(png_get_io_ptr(p))
            ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
      },
      nullptr);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
               8, PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  // This gives 7 passes for Adam7 and 1 otherwise. Every pass is fed all the rows, and libpng
  // picks the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < rgb.height(); ++y) png_write_row(png, rgb.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

QImage boxMeans(const QImage& image, int side) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  // Rounds up: a width of 10 with side 4 gives 13 / 4 = 3 boxes, the last two pixels wide.
  const int w = (argb.width() + side - 1) / side, h = (argb.height() + side - 1) / side;
  QImage means(w, h, QImage::Format_ARGB32);
  for (int by = 0; by < h; ++by)
    for (int bx = 0; bx < w; ++bx) {
      long sum[4] = {};
      long count = 0;
      for (int y = by * side; y < std::min(argb.height(), (by + 1) * side); ++y)
        for (int x = bx * side; x < std::min(argb.width(), (bx + 1) * side); ++x) {
          const QRgb p = argb.pixel(x, y);
          sum[0] += qAlpha(p);
          sum[1] += qRed(p);
          sum[2] += qGreen(p);
          sum[3] += qBlue(p);
          ++count;
        }
      // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3. Each
      // box starts inside the image, so count is at least 1.
      const auto mean = [&](long s) { return static_cast<int>((s + count / 2) / count); };
      means.setPixel(bx, by, qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), mean(sum[0])));
    }
  return means;
}

int largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      // Alpha is left out: two images that differ in opacity alone give 0.
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

}  // namespace testpictures
