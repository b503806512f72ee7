// A picture that cannot get its memory is a picture that does not load: the
// board's load goes on without it and in silence, and the design dialog
// treats it as a file that does not load. Memory runs short here through
// this program's own allocator, which refuses every large block while asked.

#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <string>

#include "board/Game.h"
#include "board/frmZandrio.h"
#include "shell/frmDiseno.h"
#include "tests/support/Headless.h"

namespace {
std::atomic<std::size_t> refusedFrom{std::numeric_limits<std::size_t>::max()};

void* allocate(std::size_t size) {
  if (size >= refusedFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

// No block of a megabyte or more while it lives: the pixels of any picture below are one.
class ShortOfMemory {
 public:
  ShortOfMemory() { refusedFrom = 1 << 20; }
  ~ShortOfMemory() { refusedFrom = std::numeric_limits<std::size_t>::max(); }
  ShortOfMemory(const ShortOfMemory&) = delete;
  ShortOfMemory& operator=(const ShortOfMemory&) = delete;
};

class PictureWithoutMemory : public testsupport::Headless, public ::testing::WithParamInterface<const char*> {
 protected:
  PictureWithoutMemory() {
    g.w.frmZandrio = &board;
    g.w.frmDiseño = &dialog;
    g.places.backgroundFile = forms::fromUtf8((root / "Zandrio.txt").string());
    g.places.usersFolder = forms::fromUtf8(root.string() + "/");
    fs::create_directories(photos);
  }

  fs::path writePicture(const fs::path& p, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(30, 160, 90));
    EXPECT_TRUE(image.save(QString::fromStdString(p.string()), format));
    return p;
  }

  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
  fs::path photos = root / "fotos";
  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmDiseño dialog{g};
};

TEST_P(PictureWithoutMemory, TheBoardsLoadGoesOnWithoutIt) {
  // 1000 x 800 pixels: 3.2 MB of bitmap, whatever the file's format.
  const fs::path big = writePicture(photos / "grande.jpg", 1000, 800, GetParam());
  std::ofstream(root / "Zandrio.txt", std::ios::binary) << "\"" << big.string() << "\"\r\n";
  g.m.strBackgroundFolder = forms::fromUtf8(photos.string() + "/");
  g.m.strBackgroundPath = forms::fromUtf8(big.string());  // picked during the run
  g.m.strTheme = u"Playa";
  {
    const ShortOfMemory shortOfMemory;
    board.show();
    rt.advance(100);
  }
  EXPECT_TRUE(board.isShown());
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(board.picture().empty());
  EXPECT_EQ(board.c().List1.listCount(), 1);  // the file was read: its picture alone failed
  EXPECT_EQ(board.c().txtTheme.text(), u"Playa");
  EXPECT_EQ(board.c().lblPlayer.caption(), u"Jugador 1");

  // Remembered: a new game does not pay for the reading again, even with memory back.
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
  EXPECT_EQ(board.c().List1.listCount(), 1);

  // But the failure was not the file's: picked anew, it loads.
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = dialog.c();
  ASSERT_EQ(d.File1.listCount(), 1);
  ASSERT_TRUE(d.File1.userSelect(0));
  EXPECT_EQ(board.picture().width(), 1000);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_P(PictureWithoutMemory, TheDesignDialogTakesItForAFileThatDoesNotLoad) {
  writePicture(photos / "a_pequeña.jpg", 40, 30, "JPG");
  writePicture(photos / "b_grande.jpg", 1000, 800, GetParam());
  g.m.strBackgroundFolder = forms::fromUtf8(photos.string() + "/");
  board.show();
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = dialog.c();
  ASSERT_EQ(d.File1.listCount(), 2);
  ASSERT_TRUE(d.File1.userSelect(0));
  ASSERT_EQ(board.picture().width(), 40);
  const forms::String small = g.m.strBackgroundPath;
  {
    const ShortOfMemory shortOfMemory;
    ASSERT_TRUE(d.File1.userSelect(1));
  }
  EXPECT_TRUE(dialog.isShown());
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(board.picture().width(), 40);
  EXPECT_EQ(d.Image1.picture(), board.picture());
  EXPECT_EQ(g.m.strBackgroundPath, small);

  ASSERT_TRUE(d.File1.userSelect(0));
  ASSERT_TRUE(d.File1.userSelect(1));
  EXPECT_EQ(board.picture().width(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureWithoutMemory, ::testing::Values("JPG", "PNG"),
                         [](const auto& format) { return std::string(format.param); });

}  // namespace
