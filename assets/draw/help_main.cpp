// Draws the help window's background with Qt's painter, for its text, and writes it out as data for the
// assets library, which itself stays free of Qt, under the names of assets/Drawn.h.

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

#include "assets/draw/HelpPicture.h"
#include "assets/draw/Source.h"

int main(int argc, char** argv) {
  using namespace assets::draw;
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: zandrio_draw_help OUTPUT.cpp [PREVIEW.png]\n";
    return 2;
  }
  // Drawn at build time, with no screen to ask.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  try {
    const QImage image = drawHelpBackground().convertToFormat(QImage::Format_ARGB32);
    if (argc == 3 && !image.save(QString::fromLocal8Bit(argv[2]))) {
      std::cerr << "zandrio_draw_help: cannot write " << argv[2] << '\n';
      return 1;
    }
    std::vector<std::uint32_t> argb;
    argb.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      argb.insert(argb.end(), row, row + image.width());
    }
    Source source;
    source.size("kHelpBackgroundSize", image.width(), image.height());
    source.runs("kHelpBackgroundRuns", argb);
    source.save(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "zandrio_draw_help: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
