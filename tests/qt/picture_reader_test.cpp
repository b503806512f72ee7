// Pictures read through Qt: whatever a file holds, a bad one gives no picture and no crash.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <cstdint>

#include "forms/Text.h"
#include "forms/qt/PictureReader.h"

namespace {

std::uint32_t crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char ch : bytes) {
    crc ^= static_cast<std::uint8_t>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray bigEndian(std::uint32_t v) {
  std::array<char, 4> b{};
  qToBigEndian(v, b.data());
  return QByteArray(b.data(), 4);
}

QByteArray chunk(const char* type, const QByteArray& data) {
  const QByteArray body = QByteArray(type) + data;
  return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc32(body));
}

// A well-formed PNG header that declares a picture far too large to decode.
QByteArray hugePngHeader() {
  QByteArray ihdr = bigEndian(100000) + bigEndian(100000);
  ihdr += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(16, '\0')) +
         chunk("IEND", {});
}

QByteArray smallPng() {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30));
  image.setPixel(2, 1, qRgb(200, 100, 50));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class QtPictureReader : public ::testing::Test {
 protected:
  forms::String write(const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return forms::fromUtf8(path.toStdString());
  }
  QTemporaryDir dir;
};

TEST_F(QtPictureReader, AFileThatIsNoUsablePictureGivesNone) {
  struct Case {
    const char* what;
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"damaged bytes after a JPEG start", "broken.jpg", QByteArray("\xFF\xD8\xFF\xE0garbage", 11)},
      {"not a picture at all", "notes.jpg", QByteArray("just some text\n")},
      {"an empty file", "empty.jpg", QByteArray()},
      {"a PNG declaring 100000 x 100000", "huge.png", hugePngHeader()},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(forms::qt::readPicture(write(c.name, c.bytes)).has_value()) << c.what;
  EXPECT_FALSE(
      forms::qt::readPicture(forms::fromUtf8(dir.filePath("missing.jpg").toStdString())).has_value());
}

TEST_F(QtPictureReader, AGoodPictureKeepsItsSizeAndPixelsAndAnEmptyPathIsNoPicture) {
  const auto picture =
      forms::qt::readPicture(write("good.jpg", smallPng()));  // found by content, not by name
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width(), 3);
  ASSERT_EQ(picture->height(), 2);
  EXPECT_EQ(picture->bitmap()->argb[0], 0xFF0A141Eu);
  EXPECT_EQ(picture->bitmap()->argb[5], 0xFFC86432u);

  const auto none = forms::qt::readPicture(u"");
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

}  // namespace
