// A camera's photo held in parts looks on the board and in the design dialog
// as the whole photo would, decoded in full by Qt: the board and the dialog
// draw its corner unscaled, the preview stretches its eighth. The held-whole
// size is lowered so that a photo of a few megapixels stands for one of 200.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "shell/frmDiseno.h"
#include "tests/qt/MadePictures.h"

namespace {

namespace fs = std::filesystem;

class QtPictureParts : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    // Both windows' client areas lie within the corner kept.
    fe.pictureReading().heldWhole = 1000LL * 1000;
    fe.pictureReading().desktopWidth = 900;
    fe.pictureReading().desktopHeight = 400;
    game.w.frmZandrio = &board;
    game.w.frmDiseño = &diseño;
    game.places.backgroundFile = forms::fromUtf8((root / "Zandrio.txt").string());
    game.places.usersFolder = forms::fromUtf8(root.string() + "/");
    game.m.strBackgroundFolder = forms::fromUtf8(photos.string() + "/");
    game.m.intPlayersInTurn = 1;
    game.m.intPlayersWithoutSetter = 1;
    game.m.intPlayersWithSetter = 2;
    game.m.intCurrentPlayer = 1;
    fs::create_directories(photos);
  }

  struct Grabs {
    QImage board, dialog;
  };
  Grabs grab() {
    fe.sync();
    QCoreApplication::processEvents();
    return {fe.grabClient(board), fe.grabClient(diseño)};
  }

  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
  fs::path photos = root / "fotos";
  forms::qt::FrontEnd fe;
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
  zandrio::frmDiseño diseño{game};
};

TEST_F(QtPictureParts, TheBoardAndTheDesignDialogShowAPhotoHeldInPartsAsTheWholePhoto) {
  // An eighth of it is larger than the preview, as an eighth of any photo above the held-whole size is.
  const QImage photo = testpictures::photo(3400, 1500);
  const auto jpeg = [&](const fs::path& file, bool progressive) {
    QImageWriter writer(QString::fromStdString(file.string()), "JPG");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    ASSERT_TRUE(writer.write(photo));
  };
  const auto png = [&](const fs::path& file, bool interlaced) {
    std::ofstream(file, std::ios::binary) << testpictures::png(photo, interlaced).toStdString();
  };
  // Files of either format are offered by their name and read by their content.
  jpeg(photos / "a_base.jpg", false);
  jpeg(photos / "b_progresiva.jpg", true);
  png(photos / "c_png.jpg", false);
  png(photos / "d_png_entrelazada.jpg", true);

  rt.dispatch([this] { board.show(); });
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = diseño.c();
  ASSERT_EQ(d.File1.listCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const std::string name = forms::toUtf8(d.File1.list(i));
    SCOPED_TRACE(name);
    ASSERT_TRUE(d.File1.userSelect(i));
    const forms::Picture parts = board.picture();
    ASSERT_EQ(parts.width(), 3400);
    ASSERT_FALSE(parts.heldWhole());
    const Grabs inParts = grab();

    const QImage decoded = QImageReader(QString::fromStdString((photos / name).string())).read();
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    const forms::Picture whole = forms::Picture::fromPixels(
        argb.width(), argb.height(), reinterpret_cast<const std::uint32_t*>(argb.constBits()));
    rt.dispatch([&] {
      d.Image1.setPicture(whole);
      diseño.setPicture(whole);
      board.setPicture(whole);
    });
    const Grabs asWhole = grab();
    EXPECT_LE(testpictures::largestDifference(inParts.board, asWhole.board), 2);
    EXPECT_LE(testpictures::largestDifference(inParts.dialog, asWhole.dialog), 10);
    rt.dispatch([&] {
      d.Image1.setPicture(parts);
      diseño.setPicture(parts);
      board.setPicture(parts);
    });
  }
}

}  // namespace
