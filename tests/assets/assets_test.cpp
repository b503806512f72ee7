#include "assets/Assets.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

constexpr QRgb kBoardBlue = qRgb(27, 84, 227);

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The entry's bit count as the file's directory states it; Qt hands every entry back as 32-bit.
int bitsPerPixel(std::span<const std::uint8_t> ico, int index) {
  const std::size_t entry = 6 + 16 * static_cast<std::size_t>(index);
  return ico[entry + 6] | ico[entry + 7] << 8;
}

struct IconEntry {
  int size;
  int bits;
};

TEST(ProgramIcon, QtReadsEachImageAtItsSizeAndDepth) {
  const std::span<const std::uint8_t> ico = assets::programIcon();
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(ico.data()), static_cast<qsizetype>(ico.size()));
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  QImageReader reader(&buffer, "ico");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  ASSERT_EQ(reader.imageCount(), 7);

  const IconEntry expected[] = {{48, 8}, {32, 8}, {24, 8}, {16, 8}, {48, 32}, {24, 32}, {16, 32}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(testing::Message() << "image " << i);
    const auto [size, bits] = expected[i];
    EXPECT_EQ(bitsPerPixel(ico, i), bits);
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(size, size));
    ASSERT_TRUE(image.hasAlphaChannel());

    // Clear corners, a blue square, and a white gallows on it.
    EXPECT_LT(qAlpha(image.pixel(0, 0)), 64);
    EXPECT_LT(qAlpha(image.pixel(size - 1, size - 1)), 64);
    const QRgb middle = image.pixel(size / 2, size / 2);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_TRUE(near(middle, kBoardBlue, bits == 8 ? 4 : 0)) << std::hex << middle;
    int white = 0;
    bool onlyOpaqueOrClear = true;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = image.pixel(x, y);
        white += qAlpha(pixel) == 255 && near(pixel, qRgb(255, 255, 255), 8);
        onlyOpaqueOrClear = onlyOpaqueOrClear && (qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
      }
    }
    // At 8 bits the mask is all there is of transparency.
    if (bits == 8) {
      EXPECT_TRUE(onlyOpaqueOrClear);
    }
    EXPECT_GE(white, size);
  }
}

TEST(RedrawArrow, IsAThinDarkCircleOpenAtTheTopWithItsHeadAtTheUpperRight) {
  const assets::Pixels arrow = assets::redrawArrow();
  ASSERT_EQ(arrow.width, 45);
  ASSERT_EQ(arrow.height, 37);
  const QImage image(reinterpret_cast<const uchar*>(arrow.argb), arrow.width, arrow.height, arrow.width * 4,
                     QImage::Format_ARGB32);

  const double cx = arrow.width / 2.0, cy = arrow.height / 2.0;
  int dark = 0;
  double reachUpperRight = 0, reachElsewhere = 0;
  for (int y = 0; y < arrow.height; ++y) {
    for (int x = 0; x < arrow.width; ++x) {
      const QRgb pixel = image.pixel(x, y);
      ASSERT_EQ(qAlpha(pixel), 255) << x << "," << y;
      if (qGray(pixel) > 128) continue;
      ++dark;
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double& reach = dx > 0 && dy < 0 ? reachUpperRight : reachElsewhere;
      reach = std::max(reach, std::hypot(dx, dy));
    }
  }
  EXPECT_GT(dark, 20);                               // not blank
  EXPECT_LT(dark, 45 * 37 / 8);                      // a thin line, not a blot
  EXPECT_NEAR(reachElsewhere, 8, 1.5);               // about 15 pixels across
  EXPECT_GT(reachUpperRight, reachElsewhere + 1.5);  // the head juts out there

  const auto shade = [&](double x, double y) {
    return qGray(image.pixel(static_cast<int>(x), static_cast<int>(y)));
  };
  EXPECT_GT(shade(cx, cy - 7), 200);  // the opening
  EXPECT_LT(shade(cx, cy + 7), 128);
  EXPECT_LT(shade(cx - 7, cy), 128);
  EXPECT_GT(shade(cx, cy), 250);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace
