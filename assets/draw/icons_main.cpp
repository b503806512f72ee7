// Draws the program icon as the PNG files a Linux desktop lists the installed game with, one per size.

#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/draw/Drawings.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zandrio_draw_icons FOLDER SIZE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // The error is not examined: a folder that could not be made shows up below as a picture that
  // cannot be written.
  std::filesystem::create_directories(folder, error);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // atoi gives 0 for text that is not a number, so the lower bound refuses that too. Sizes
    // already handled keep their files.
    if (size < 16 || size > 1024) {
      std::cerr << "zandrio_draw_icons: no icon is drawn at " << argv[i] << " pixels\n";
      return 2;
    }
    const assets::draw::Image icon = assets::draw::drawProgramIcon(size);
    // The QImage borrows the pixels without copying them, so icon must outlive image; a row is
    // width * 4 bytes, with no padding.
    const QImage image(reinterpret_cast<const uchar*>(icon.argb.data()), icon.width, icon.height,
                       static_cast<qsizetype>(icon.width) * 4, QImage::Format_ARGB32);
    const std::filesystem::path file = folder / ("zandrio-" + std::to_string(size) + ".png");
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
      std::cerr << "zandrio_draw_icons: cannot write " << file.string() << '\n';
      return 1;
    }
  }
  return 0;
}
