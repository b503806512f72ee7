// Pictures read from files: whatever a file holds, a bad one gives no picture
// and no crash, a hostile one is refused without being decoded, only a regular
// file is read, and a picture is held once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "forms/Text.h"
#include "forms/qt/FrontEnd.h"
#include "forms/qt/JpegReader.h"
#include "forms/qt/PictureReader.h"
#include "tests/qt/MadePictures.h"
#include "tests/support/Watchdog.h"

namespace {

namespace fs = std::filesystem;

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

// --- JPEG files made here, through libjpeg ---------------------------------------------------

enum class Colours { Rgb, Grey, Cmyk };

struct JpegRecipe {
  int width = 64;
  int height = 48;
  Colours colours = Colours::Rgb;
  bool progressive = false;
  std::vector<jpeg_scan_info> scans = {};  // a scan script of our own, when not empty
  bool fullChroma = false;                 // 4:4:4 rather than 4:2:0
  int restartRows = 0;
};

// The colour of a pixel: red across, green down, blue fixed.
std::array<int, 3> colourAt(int x, int y, const JpegRecipe& s) {
  return {x * 255 / std::max(1, s.width - 1), y * 255 / std::max(1, s.height - 1), 90};
}

QByteArray makeJpeg(const JpegRecipe& s) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(s.width);
  info.image_height = static_cast<JDIMENSION>(s.height);
  const int channels = s.colours == Colours::Grey ? 1 : s.colours == Colours::Cmyk ? 4 : 3;
  info.input_components = channels;
  info.in_color_space = s.colours == Colours::Grey   ? JCS_GRAYSCALE
                        : s.colours == Colours::Cmyk ? JCS_CMYK
                                                     : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (s.colours == Colours::Cmyk) info.write_Adobe_marker = TRUE;
  if (s.fullChroma)
    for (int c = 0; c < info.num_components; ++c)
      info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  if (s.progressive) jpeg_simple_progression(&info);
  if (!s.scans.empty()) {
    info.scan_info = s.scans.data();
    info.num_scans = static_cast<int>(s.scans.size());
  }
  info.restart_in_rows = s.restartRows;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(s.width * channels));
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < s.width; ++x) {
      const auto c = colourAt(x, y, s);
      JSAMPLE* p = row.data() + static_cast<std::ptrdiff_t>(x) * channels;
      if (s.colours == Colours::Grey) {
        p[0] = static_cast<JSAMPLE>(c[0]);
      } else if (s.colours == Colours::Cmyk) {
        // Adobe's inverted CMYK with K at full: the colour itself.
        for (int k = 0; k < 3; ++k) p[k] = static_cast<JSAMPLE>(c[static_cast<std::size_t>(k)]);
        p[3] = 255;
      } else {
        for (int k = 0; k < 3; ++k) p[k] = static_cast<JSAMPLE>(c[static_cast<std::size_t>(k)]);
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
  std::free(out);
  return bytes;
}

// A valid progressive script for one grey component with exactly `count` scans (64 to 127):
// the DC, then each of the 63 AC coefficients alone, the first of them in two halves.
std::vector<jpeg_scan_info> greyScript(int count) {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({1, {0}, 0, 0, 0, 0});
  for (int k = 1; k <= 63; ++k) {
    if (static_cast<int>(scans.size()) + (63 - k) + 2 <= count) {
      scans.push_back({1, {0}, k, k, 0, 1});
      scans.push_back({1, {0}, k, k, 1, 0});
    } else {
      scans.push_back({1, {0}, k, k, 0, 0});
    }
  }
  return scans;
}

// The most scans a valid file can have for one component: every coefficient alone, refined bit by bit.
std::vector<jpeg_scan_info> scanBomb() {
  std::vector<jpeg_scan_info> scans;
  for (int k = 0; k <= 63; ++k) {
    scans.push_back({1, {0}, k, k, 0, 10});
    for (int al = 9; al >= 0; --al) scans.push_back({1, {0}, k, k, al + 1, al});
  }
  return scans;
}

// The place of the frame's size in a JPEG made above (its SOF marker).
qsizetype frameSizeAt(const QByteArray& jpeg) {
  for (qsizetype i = 2; i + 9 < jpeg.size(); ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF &&
        (static_cast<unsigned char>(jpeg[i + 1]) == 0xC0 || static_cast<unsigned char>(jpeg[i + 1]) == 0xC2))
      return i + 5;
  return -1;
}

QByteArray withDeclaredSize(QByteArray jpeg, int width, int height) {
  const qsizetype at = frameSizeAt(jpeg);
  EXPECT_GT(at, 0);
  jpeg[at] = static_cast<char>(height >> 8);
  jpeg[at + 1] = static_cast<char>(height & 0xFF);
  jpeg[at + 2] = static_cast<char>(width >> 8);
  jpeg[at + 3] = static_cast<char>(width & 0xFF);
  return jpeg;
}

class PictureReader : public ::testing::Test {
 protected:
  forms::String write(const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return forms::fromUtf8(path.toStdString());
  }
  fs::path at(const char* name) const { return fs::path(dir.path().toStdString()) / name; }
  QTemporaryDir dir;
};

TEST_F(PictureReader, AFileThatIsNoUsablePictureGivesNone) {
  const QByteArray photo = makeJpeg({.width = 256, .height = 256});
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
      {"a JPEG header and no picture", "header.jpg", photo.left(frameSizeAt(photo) + 20)},
      {"a JPEG cut at a third", "cut.jpg", photo.left(photo.size() / 3)},
      // Decoded, this would be hundreds of megabytes of grey.
      {"a JPEG declaring 5792 x 5792 with the data of 256 x 256", "grey.jpg",
       withDeclaredSize(photo, 5792, 5792)},
      {"a JPEG declaring a side beyond the ceiling", "side.jpg", withDeclaredSize(photo, 16385, 16)},
      {"a JPEG declaring more pixels than the ceiling", "pixels.jpg", withDeclaredSize(photo, 15000, 15000)},
      {"a JPEG declaring a camera's photo with the data of 256 x 256", "camera.jpg",
       withDeclaredSize(photo, 8160, 6120)},
  };
  const testsupport::Watchdog watchdog;
  for (const Case& c : cases)
    EXPECT_FALSE(forms::qt::readPicture(write(c.name, c.bytes)).has_value()) << c.what;
  EXPECT_FALSE(forms::qt::readPicture(forms::fromUtf8(at("missing.jpg").string())).has_value());
}

TEST_F(PictureReader, EveryKindOfPhotographLoadsWithItsColours) {
  struct Case {
    const char* what;
    JpegRecipe recipe;
  };
  const Case cases[] = {
      {"baseline", {}},
      {"progressive", {.progressive = true}},
      {"grey", {.colours = Colours::Grey}},
      {"grey, progressive", {.colours = Colours::Grey, .progressive = true}},
      {"CMYK", {.colours = Colours::Cmyk}},
      {"full colour resolution", {.fullChroma = true}},
      {"restart markers", {.restartRows = 1}},
      {"an odd size", {.width = 37, .height = 23}},
      {"a size beyond a screen", {.width = 2600, .height = 1700, .progressive = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picture = forms::qt::readPicture(write("foto.jpg", makeJpeg(c.recipe)));
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width(), c.recipe.width);
    ASSERT_EQ(picture->height(), c.recipe.height);
    EXPECT_TRUE(picture->bitmap()->opaque);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.recipe.width - 1, c.recipe.height / 2}}) {
      const std::uint32_t p = picture->bitmap()->argb[static_cast<std::size_t>(y) * c.recipe.width + x];
      const auto want = colourAt(x, y, c.recipe);
      EXPECT_EQ(p >> 24, 0xFFu);
      EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), want[0], 12) << x << "," << y;
      if (c.recipe.colours == Colours::Grey) continue;
      EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), want[1], 12) << x << "," << y;
      EXPECT_NEAR(static_cast<int>(p & 0xFF), want[2], 12) << x << "," << y;
    }
  }
}

TEST_F(PictureReader, AJpegThatLacksOnlyItsEndMarkerStillLoads) {
  const QByteArray photo = makeJpeg({.width = 200, .height = 120});
  ASSERT_TRUE(photo.endsWith("\xFF\xD9"));
  const auto picture = forms::qt::readPicture(write("sin_fin.jpg", photo.chopped(2)));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width(), 200);
}

// A file of this kind took most of a minute at every board load; it is refused at once.
TEST_F(PictureReader, AProgressiveFileWithMoreScansThanAnyPhotographIsRefused) {
  const testsupport::Watchdog watchdog;
  const QByteArray bomb =
      makeJpeg({.width = 64, .height = 64, .colours = Colours::Grey, .scans = scanBomb()});
  ASSERT_EQ(scanBomb().size(), 704u);
  const forms::String path = write("bomba.jpg", bomb);
  EXPECT_FALSE(forms::qt::readPicture(path).has_value());
  EXPECT_FALSE(forms::qt::readPicture(path).has_value());  // remembered, so refused at once
  write("bomba.jpg", makeJpeg({.width = 64, .height = 64}));
  EXPECT_TRUE(forms::qt::readPicture(path).has_value());  // but only while the file is unchanged

  const JpegRecipe atTheLimit{
      .width = 64, .height = 64, .colours = Colours::Grey, .scans = greyScript(forms::qt::kMaxJpegScans)};
  ASSERT_EQ(atTheLimit.scans.size(), static_cast<std::size_t>(forms::qt::kMaxJpegScans));
  EXPECT_TRUE(forms::qt::readPicture(write("al_limite.jpg", makeJpeg(atTheLimit))).has_value());
  JpegRecipe past = atTheLimit;
  past.scans = greyScript(forms::qt::kMaxJpegScans + 1);
  EXPECT_FALSE(forms::qt::readPicture(write("pasado.jpg", makeJpeg(past))).has_value());
}

// The scans are counted from the markers before any is decoded; what a marker
// segment or the coded data holds is never taken for the start of a scan.
TEST_F(PictureReader, ScansAreCountedFromTheMarkersAlone) {
  const testsupport::Watchdog watchdog;
  // An application segment whose payload holds the bytes of a scan's start.
  const auto withFalseStarts = [](QByteArray jpeg) {
    QByteArray payload;
    for (int i = 0; i < 200; ++i) payload += QByteArray("\xFF\xDA\x00\x08", 4);
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    return jpeg.insert(2, segment + payload);
  };
  const int past = forms::qt::kMaxJpegScans + 1;
  const struct {
    const char* name;
    QByteArray file;
    int scans;
  } cases[] = {
      {"baseline", makeJpeg({}), 1},
      {"progressive", makeJpeg({.progressive = true}), 10},
      {"progressive with restarts", makeJpeg({.progressive = true, .restartRows = 1}), 10},
      {"false starts in a segment", withFalseStarts(makeJpeg({.progressive = true})), 10},
      {"at the limit", makeJpeg({.colours = Colours::Grey, .scans = greyScript(forms::qt::kMaxJpegScans)}),
       forms::qt::kMaxJpegScans},
      {"a bomb, counted no further than past the limit",
       makeJpeg({.colours = Colours::Grey, .scans = scanBomb()}), past},
      {"no JPEG", smallPng(), 0},
  };
  for (const auto& c : cases) {
    const std::string name = forms::toUtf8(write("cuenta.jpg", c.file));
    const int fd = ::open(name.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0) << c.name;
    EXPECT_EQ(forms::qt::jpegScans(fd), c.scans) << c.name;
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 0) << c.name;
    ::close(fd);
  }
  EXPECT_TRUE(forms::qt::readPicture(write("falsos.jpg", withFalseStarts(makeJpeg({.progressive = true}))))
                  .has_value());
}

TEST_F(PictureReader, AGoodPictureKeepsItsSizeAndPixelsAndAnEmptyPathIsNoPicture) {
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

// Checking a name and then opening it would let a pipe be swapped in between; a device
// would be read for ever. Each case fails at once under the watchdog if it blocks.
TEST_F(PictureReader, OnlyARegularFileIsRead) {
  const forms::String photo = write("foto.jpg", makeJpeg({}));
  ASSERT_EQ(::mkfifo(at("tubo.jpg").c_str(), 0600), 0);
  fs::create_directories(at("carpeta.jpg"));
  fs::create_symlink(at("foto.jpg"), at("enlace.jpg"));
  fs::create_symlink(at("tubo.jpg"), at("enlace_tubo.jpg"));
  fs::create_symlink("/dev/zero", at("enlace_cero.jpg"));
  struct Case {
    std::string path;
    bool loads;
  };
  const Case cases[] = {
      {at("tubo.jpg").string(), false},
      {"/dev/zero", false},
      {"/dev/null", false},
      {at("carpeta.jpg").string(), false},
      {at("enlace.jpg").string(), true},
      {at("enlace_tubo.jpg").string(), false},
      {at("enlace_cero.jpg").string(), false},
  };
  const testsupport::Watchdog watchdog;
  for (const Case& c : cases)
    EXPECT_EQ(forms::qt::readPicture(forms::fromUtf8(c.path)).has_value(), c.loads) << c.path;
  EXPECT_TRUE(forms::qt::readPicture(photo).has_value());
}

TEST_F(PictureReader, APictureIsHeldOnceAndLetGoWhenNothingHoldsIt) {
  const long before = forms::Bitmap::alive();
  const forms::String path = write("foto.jpg", makeJpeg({.width = 40, .height = 30}));
  std::optional<forms::Picture> first = forms::qt::readPicture(path);
  ASSERT_TRUE(first.has_value());
  // Read again unchanged, and through a link to it: the picture already held.
  fs::create_symlink(at("foto.jpg"), at("enlace.jpg"));
  EXPECT_EQ(forms::qt::readPicture(path), first);
  EXPECT_EQ(forms::qt::readPicture(forms::fromUtf8(at("enlace.jpg").string())), first);
  EXPECT_EQ(forms::Bitmap::alive(), before + 1);

  // Drawn by Qt straight from its pixels, and held by the image as long as it lives.
  QImage image = forms::qt::imageOf(*first);
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(first->bitmap()->argb.data()));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  first.reset();
  EXPECT_EQ(forms::Bitmap::alive(), before + 1);
  EXPECT_NEAR(image.pixelColor(0, 0).blue(), 90, 12);
  image = QImage();
  EXPECT_EQ(forms::Bitmap::alive(), before);

  // A changed file is read anew.
  const auto again = forms::qt::readPicture(path);
  write("foto.jpg", makeJpeg({.width = 20, .height = 10}));
  const auto changed = forms::qt::readPicture(path);
  ASSERT_TRUE(again.has_value() && changed.has_value());
  EXPECT_EQ(again->width(), 40);
  EXPECT_EQ(changed->width(), 20);
}

// What follows the data a picture could need is never read: here 64 GiB of
// zeros (a sparse file, no disk used), which would take a minute or more.
TEST_F(PictureReader, AFileIsReadNoFurtherThanItsPictureCouldNeed) {
  QByteArray runOnText = smallPng().left(33);  // the signature and the header chunk
  runOnText += bigEndian(0x7FFFFFFF) + QByteArray("tEXt");
  const struct {
    const char* name;
    QByteArray start;
    bool loads;
  } cases[] = {
      {"a 1 x 1 JPEG without its end marker", makeJpeg({.width = 1, .height = 1}).chopped(2), true},
      {"an 8 x 8 progressive JPEG without its end marker",
       makeJpeg({.width = 8, .height = 8, .progressive = true}).chopped(2), true},
      {"a JPEG's start marker and nothing else", QByteArray("\xFF\xD8", 2), false},
      {"a 3 x 2 PNG without its end chunk", smallPng().chopped(12), true},
      {"a PNG whose text chunk runs on for 2 GiB", runOnText, false},
  };
  const testsupport::Watchdog watchdog;
  for (const auto& c : cases) {
    const forms::String path = write("corto", c.start);
    fs::resize_file(at("corto"), std::uintmax_t{64} << 30);
    EXPECT_EQ(forms::qt::readPicture(path).has_value(), c.loads) << c.name;
  }
}

// Whatever the format, a file refused is not decoded again while it is unchanged.
TEST_F(PictureReader, AFileRefusedIsRefusedAgainWithoutBeingDecoded) {
  QImage noise(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.setPixel(x, y, qRgb((x * 37) ^ (y * 11), x ^ y, (x * y) & 255));
  const auto encoded = [&](const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, format);
    return bytes;
  };
  int decodes = 0;
  forms::qt::ReadOptions options;
  options.busyFrom = 0;  // every decode announced
  options.beforeLongRead = [&decodes] { ++decodes; };
  for (const char* format : {"JPG", "PNG", "PPM"}) {
    SCOPED_TRACE(format);
    const QByteArray whole = encoded(format);
    decodes = 0;
    const forms::String path = write("rota", whole.left(whole.size() / 2));
    EXPECT_FALSE(forms::qt::readPicture(path, options).has_value());
    EXPECT_EQ(decodes, 1);
    EXPECT_FALSE(forms::qt::readPicture(path, options).has_value());
    EXPECT_EQ(decodes, 1) << "refused from memory";
    // A changed file is read anew.
    write("rota", whole.left(whole.size() / 2 + 1));
    EXPECT_FALSE(forms::qt::readPicture(path, options).has_value());
    EXPECT_EQ(decodes, 2);
  }
}

// A picture above the held-whole size, here made small by lowering it: its
// corner is the whole picture's, pixel for pixel, and its eighth the means
// of the whole picture's boxes of 8 x 8, as Qt decodes the file in full.
TEST_F(PictureReader, ALargePictureIsHeldAsItsCornerAndTheWholeAtAnEighth) {
  forms::qt::ReadOptions options;
  options.heldWhole = 100LL * 1000;
  options.desktopWidth = 200;
  options.desktopHeight = 120;
  const QImage photo = testpictures::photo(637, 403);
  struct Case {
    const char* what;
    QByteArray file;
  };
  const Case cases[] = {
      {"baseline", makeJpeg({.width = 637, .height = 403})},
      {"baseline, restart markers", makeJpeg({.width = 637, .height = 403, .restartRows = 1})},
      {"progressive", makeJpeg({.width = 637, .height = 403, .progressive = true})},
      {"progressive, grey",
       makeJpeg({.width = 637, .height = 403, .colours = Colours::Grey, .progressive = true})},
      {"progressive, CMYK",
       makeJpeg({.width = 637, .height = 403, .colours = Colours::Cmyk, .progressive = true})},
      {"progressive, full colour resolution",
       makeJpeg({.width = 637, .height = 403, .progressive = true, .fullChroma = true})},
      {"progressive, restart markers",
       makeJpeg({.width = 637, .height = 403, .progressive = true, .restartRows = 1})},
      {"PNG", testpictures::png(photo, false)},
      {"PNG, interlaced", testpictures::png(photo, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const forms::String path = write("grande", c.file);
    const auto picture = forms::qt::readPicture(path, options);
    ASSERT_TRUE(picture.has_value());
    ASSERT_FALSE(picture->heldWhole());
    EXPECT_EQ(picture->width(), 637);
    EXPECT_EQ(picture->height(), 403);
    const QImage whole = QImageReader(dir.filePath("grande")).read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(whole.size(), QSize(637, 403));

    const QImage corner = forms::qt::imageOf(*picture);
    ASSERT_EQ(corner.size(), QSize(200, 120));
    EXPECT_LE(testpictures::largestDifference(corner, whole.copy(0, 0, 200, 120)), 2);

    const QImage eighth = forms::qt::stretchedImageOf(*picture);
    ASSERT_EQ(eighth.size(), QSize(80, 51));
    EXPECT_LE(testpictures::largestDifference(eighth, testpictures::boxMeans(whole, 8)), 6);
  }
}

// A desktop grown since (a screen added) shows more of a picture's corner: it is read again.
TEST_F(PictureReader, APictureHeldInPartsIsReadAgainForALargerDesktop) {
  forms::qt::ReadOptions options;
  options.heldWhole = 100LL * 1000;
  options.desktopWidth = 100;
  options.desktopHeight = 60;
  const forms::String path = write("grande.jpg", makeJpeg({.width = 640, .height = 400}));
  const auto small = forms::qt::readPicture(path, options);
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->bitmap()->width, 100);
  options.desktopWidth = 300;
  const auto wider = forms::qt::readPicture(path, options);
  ASSERT_TRUE(wider.has_value());
  EXPECT_EQ(wider->bitmap()->width, 300);
  options.desktopWidth = 100;
  EXPECT_EQ(forms::qt::readPicture(path, options), wider);
}

// The wait pointer shows over the game's windows while a long reading blocks them, and only then.
TEST_F(PictureReader, ALongReadingShowsTheWaitPointerUntilItEnds) {
  forms::qt::FrontEnd fe;
  fe.pictureReading().busyFrom = 64LL * 48;
  std::vector<int> seen;  // the override pointer's shape from inside each reading announced
  fe.pictureReading().beforeLongRead = [&seen] {
    const QCursor* pointer = QGuiApplication::overrideCursor();
    seen.push_back(pointer != nullptr ? pointer->shape() : -1);
  };
  const forms::String large = write("grande.jpg", makeJpeg({.width = 64, .height = 48}));
  const auto held = fe.loadPicture(large, forms::PictureRead::AsRemembered);
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(seen, std::vector<int>{Qt::WaitCursor});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Found held, or small enough to take a moment: no wait.
  EXPECT_EQ(fe.loadPicture(large, forms::PictureRead::AsRemembered), held);
  EXPECT_TRUE(fe.loadPicture(write("pequeña.jpg", makeJpeg({.width = 16, .height = 16})),
                             forms::PictureRead::AsRemembered)
                  .has_value());
  EXPECT_EQ(seen.size(), 1u);

  // However the reading ends.
  fe.pictureReading().beforeLongRead = [] { throw std::runtime_error("the reading breaks off"); };
  EXPECT_FALSE(fe.loadPicture(write("otra.jpg", makeJpeg({.width = 64, .height = 64})),
                              forms::PictureRead::AsRemembered)
                   .has_value());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
