/*
 * Reads the program's pictures and icons back through Qt and compares them with what their
 * drawings must show. The helpers wrap raw pixels and icon bytes without copying them, and the
 * tests then look at single pixels, count colours or measure shapes. Flat areas are compared
 * exactly, colours in 8-bit icons within a small tolerance, and drawn shapes by bounds. Sizes are
 * asserted before the pixel loops, whose limits are often plain numbers and would run outside a
 * smaller picture.
 */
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
#include <stdexcept>
#include <vector>

namespace {

constexpr QRgb kBoardBlue = qRgb(27, 84, 227);

QImage imageOf(const assets::Pixels& p) {
  // The image borrows p.argb, so those pixels must outlive it; the Pixels value itself may be a
  // temporary. Lines are packed: a picture 169 wide has 676 bytes to a line.
  return QImage(reinterpret_cast<const uchar*>(p.argb), p.width, p.height,
                static_cast<qsizetype>(p.width) * 4, QImage::Format_ARGB32);
}

// Gives the first image of the icon, or a null image when Qt cannot read it. The bytes are
// borrowed just for the reading; the returned image has its own pixels.
QImage readIco(std::span<const std::uint8_t> ico, int* count = nullptr) {
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(ico.data()), static_cast<qsizetype>(ico.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  if (count != nullptr) *count = reader.imageCount();
  return reader.read();
}

// Compares channel by channel and leaves alpha out, so a clear pixel can pass by its colour alone.
// With tolerance 4, a red of 31 passes for 27 and 32 does not.
bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The entry's bit count as the file's directory states it; Qt hands every entry back as 32-bit.
int bitsPerPixel(std::span<const std::uint8_t> ico, int index) {
  // The directory follows a 6-byte header, 16 bytes to an entry, and the bit count is a
  // little-endian pair 6 bytes into the entry. For index 1 the entry starts at 22 and the count is
  // in bytes 28 and 29. The index must lie within the directory.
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

  // In file order, since entry i of the directory is matched with the image that jumpToImage(i)
  // reaches; the same images in another order fail.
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
    // A palette may hold a nearby blue, hence the 4 at 8 bits; at 32 bits the colour must be
    // exact.
    EXPECT_TRUE(near(middle, kBoardBlue, bits == 8 ? 4 : 0)) << std::hex << middle;
    int white = 0;
    bool onlyOpaqueOrClear = true;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = image.pixel(x, y);
        white += qAlpha(pixel) == 255 && near(pixel, qRgb(255, 255, 255), 8);
        // Gathered at both depths but tested at 8 bits alone; 32-bit images may have half-clear
        // pixels along their edges.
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

// What the windows are given: each image of the icon file, read back as Qt reads it.
TEST(IconImages, AreTheImagesOfTheIconFilePixelForPixel) {
  const struct {
    const char* which;
    std::span<const std::uint8_t> ico;
    std::vector<assets::IconImage> images;
  } icons[] = {{"program", assets::programIcon(), assets::programIconImages()},
               {"help", assets::helpIcon(), assets::helpIconImages()}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.which);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(icon.ico.data()),
                                               static_cast<qsizetype>(icon.ico.size()));
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(static_cast<int>(icon.images.size()), reader.imageCount());
    for (int i = 0; i < reader.imageCount(); ++i) {
      SCOPED_TRACE(testing::Message() << "image " << i);
      ASSERT_TRUE(reader.jumpToImage(i));
      // Compared premultiplied, as Qt holds what it reads: a clear pixel is clear whatever its colour.
      const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const assets::IconImage& image = icon.images[static_cast<std::size_t>(i)];
      ASSERT_EQ(QSize(image.width, image.height), expected.size());
      const QImage got = imageOf({image.width, image.height, image.argb.data()})
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
          ASSERT_EQ(got.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(IconImages, AFileCutShortOrOfAnotherKindIsRefused) {
  const std::span<const std::uint8_t> ico = assets::helpIcon();
  // One byte short cuts the image data; 10 bytes end inside the first directory entry, which runs
  // from byte 6 to 21.
  EXPECT_THROW(assets::readIconImages(ico.first(ico.size() - 1)), std::invalid_argument);
  EXPECT_THROW(assets::readIconImages(ico.first(10)), std::invalid_argument);
  std::vector<std::uint8_t> cursor(ico.begin(), ico.end());
  cursor[2] = 2;  // a cursor file
  EXPECT_THROW(assets::readIconImages(cursor), std::invalid_argument);
}

TEST(RedrawArrow, IsAThinDarkCircleOpenAtTheTopWithItsHeadAtTheUpperRight) {
  const assets::Pixels arrow = assets::redrawArrow();
  ASSERT_EQ(arrow.width, 45);
  ASSERT_EQ(arrow.height, 37);
  const QImage image(reinterpret_cast<const uchar*>(arrow.argb), arrow.width, arrow.height,
                     static_cast<qsizetype>(arrow.width) * 4, QImage::Format_ARGB32);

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
      // Rows count downwards, so a negative dy is above the centre. The reference picks which
      // maximum this pixel may raise, which keeps the head's reach apart from the circle's.
      double& reach = dx > 0 && dy < 0 ? reachUpperRight : reachElsewhere;
      reach = std::max(reach, std::hypot(dx, dy));
    }
  }
  // Of 1665 pixels, 21 to 207 may be dark, and the circle's outer radius may lie between 6.5 and
  // 9.5.
  EXPECT_GT(dark, 20);                               // not blank
  EXPECT_LT(dark, 45 * 37 / 8);                      // a thin line, not a blot
  EXPECT_NEAR(reachElsewhere, 8, 1.5);               // about 15 pixels across
  EXPECT_GT(reachUpperRight, reachElsewhere + 1.5);  // the head juts out there

  // Truncation lands on the pixel whose centre is meant: cy - 7 is 11.5, which gives row 11,
  // centred at 11.5.
  const auto shade = [&](double x, double y) {
    return qGray(image.pixel(static_cast<int>(x), static_cast<int>(y)));
  };
  EXPECT_GT(shade(cx, cy - 7), 200);  // the opening
  EXPECT_LT(shade(cx, cy + 7), 128);
  EXPECT_LT(shade(cx - 7, cy), 128);
  EXPECT_GT(shade(cx, cy), 250);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

// --- Splash frames --------------------------------------------------------------------------

constexpr QRgb kShades[7] = {qRgb(191, 191, 255), qRgb(128, 128, 255), qRgb(64, 64, 255), qRgb(0, 0, 255),
                             qRgb(0, 0, 191),     qRgb(0, 0, 128),     qRgb(0, 0, 64)};
// Both black outline rows are in the height, which leaves 23 rows of shade. Seven bars give 6 * 32
// + 25 = 217, the frame's height.
constexpr int kBarHeight = 25;
constexpr int kBarPitch = 32;  // the bar and the white gap under it

TEST(SplashFrames, SevenOutlinedBarsWithWhiteGapsStartingAtTheirOwnShade) {
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(testing::Message() << "frame " << k);
    const assets::Pixels frame = assets::splashFrame(k);
    ASSERT_EQ(frame.width, 169);
    ASSERT_EQ(frame.height, 217);
    const QImage image = imageOf(frame);
    for (int bar = 0; bar < 7; ++bar) {
      SCOPED_TRACE(testing::Message() << "bar " << bar);
      const int top = bar * kBarPitch;
      const int bottom = top + kBarHeight - 1;
      // Frame k starts at shade k - 1 and runs round: frame 6, bar 3 gives (5 + 3) % 7 = 1, the
      // second shade.
      const QRgb shade = kShades[(k - 1 + bar) % 7];
      for (int x = 0; x < 169; ++x) {
        ASSERT_EQ(image.pixel(x, top), qRgb(0, 0, 0)) << x;
        ASSERT_EQ(image.pixel(x, bottom), qRgb(0, 0, 0)) << x;
        for (int y = top + 1; y < bottom; ++y) {
          const QRgb expected = x == 0 || x == 168 ? qRgb(0, 0, 0) : shade;
          ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
        // The last bar has no gap: its bottom is 216, so the loop would start at 217, where the
        // limit stops it.
        for (int y = bottom + 1; y < std::min(top + kBarPitch, 217); ++y)
          ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
      }
    }
  }
}

// The splash plays its frames from 7 down to 1, and this rule makes that look like downward
// motion. Frame 3 has kShades[2] in bar 0, and frame 2, shown next, has it in bar 1.
TEST(SplashFrames, EachFrameBeforeMovesEveryShadeOneBarDown) {
  for (int k = 1; k <= 7; ++k) {
    const QImage frame = imageOf(assets::splashFrame(k));
    const QImage before = imageOf(assets::splashFrame(k == 1 ? 7 : k - 1));
    for (int bar = 0; bar < 7; ++bar) {
      // One pixel in mid-bar will do, as the test above covers the fill. Bar 0 is read at row 12
      // and bar 1 at row 44; below bar 6 comes bar 0 again.
      const int middle = bar * kBarPitch + kBarHeight / 2;
      const int below = ((bar + 1) % 7) * kBarPitch + kBarHeight / 2;
      EXPECT_EQ(before.pixel(84, below), frame.pixel(84, middle)) << "frame " << k << ", bar " << bar;
    }
  }
}

TEST(SplashFrames, OnlySevenExist) {
  EXPECT_THROW(assets::splashFrame(0), std::out_of_range);
  EXPECT_THROW(assets::splashFrame(8), std::out_of_range);
}

// --- Logo ----------------------------------------------------------------------------------

TEST(Logo, IsAMarkOnABlueGround) {
  const assets::Pixels logo = assets::logo();
  ASSERT_EQ(logo.width, 40);
  ASSERT_EQ(logo.height, 40);
  const QImage image = imageOf(logo);
  int blue = 0, white = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const QRgb pixel = image.pixel(x, y);
      ASSERT_EQ(qAlpha(pixel), 255) << x << "," << y;
      blue += pixel == kBoardBlue;
      white += pixel == qRgb(255, 255, 255);
    }
  }
  // More than 533 blue and 160 white of 1600 pixels; blended edge pixels count for neither.
  EXPECT_GT(blue, 40 * 40 / 3);
  EXPECT_GT(white, 40 * 40 / 10);
}

// --- Help window -----------------------------------------------------------------------------

TEST(HelpBackground, TheBoardIsDrawnWhereTheHelpWindowShowsItClearOfItsText) {
  const assets::Pixels background = assets::helpBackground();
  ASSERT_EQ(background.width, 831);
  ASSERT_EQ(background.height, 529);
  const QImage image = imageOf(background);

  // Under the help text, past the window's first size, and under the link to the causes, plain white.
  const auto plainWhite = [&](const QRect& area) {
    // QRect's bottom() and right() are the last row and column inside, hence <=: a height of 80
    // from 0 ends at row 79.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  };
  EXPECT_TRUE(plainWhite(QRect(0, 0, 831, 80)));
  EXPECT_TRUE(plainWhite(QRect(745, 0, 831 - 745, 529)));
  EXPECT_TRUE(plainWhite(QRect(0, 441, 831, 529 - 441)));
  EXPECT_TRUE(plainWhite(QRect(368, 412, 745 - 368, 441 - 412)));

  int opaque = 0, boardBlue = 0, highlight = 0;
  for (int y = 0; y < 529; ++y) {
    for (int x = 0; x < 831; ++x) {
      const QRgb pixel = image.pixel(x, y);
      opaque += qAlpha(pixel) == 255;
      boardBlue += pixel == kBoardBlue;
      highlight += pixel == qRgb(0, 120, 215);
    }
  }
  EXPECT_EQ(opaque, 831 * 529);
  // The board's panels and its eight strike boxes.
  EXPECT_GT(boardBlue, 5000);
  // A total over the whole picture, more than 1600 pixels, not a count for each box.
  EXPECT_GT(highlight, 8 * 200);
}

TEST(HelpIcon, QtReadsOneSixteenPixelImageAtEightBits) {
  const std::span<const std::uint8_t> ico = assets::helpIcon();
  int count = 0;
  const QImage image = readIco(ico, &count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(bitsPerPixel(ico, 0), 8);
  ASSERT_EQ(image.size(), QSize(16, 16));

  // Clear corners, a blue disc, a white mark in its middle.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
  EXPECT_TRUE(near(image.pixel(2, 8), kBoardBlue, 4));
  int white = 0;
  // Searches the 8 by 9 block in the middle, 72 pixels, for pure white; blended pixels of the mark
  // do not count.
  for (int y = 4; y < 13; ++y)
    for (int x = 4; x < 12; ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GE(white, 16);
}

}  // namespace
