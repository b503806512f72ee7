// Draws the built-in pictures but the help background (the draw-again arrow, the program icon, the
// splash frames, the logo and the help icon) and writes them out as data for the assets library, under
// the names of assets/Drawn.h.

#include <cstdint>
#include <exception>
#include <iostream>
#include <vector>

#include "assets/draw/Drawings.h"
#include "assets/draw/Ico.h"
#include "assets/draw/Source.h"

int main(int argc, char** argv) {
  using namespace assets::draw;
  if (argc != 2) {
    std::cerr << "usage: zandrio_draw_assets OUTPUT.cpp\n";
    return 2;
  }
  try {
    Source source;
    const Image arrow = drawRedrawArrow();
    source.size("kRedrawArrowSize", arrow.width, arrow.height);
    source.words("kRedrawArrow", arrow.argb);

    source.bytes("kProgramIcon", encodeIco({
                                     {drawProgramIcon(48), 8},
                                     {drawProgramIcon(32), 8},
                                     {drawProgramIcon(24), 8},
                                     {drawProgramIcon(16), 8},
                                     {drawProgramIcon(48), 32},
                                     {drawProgramIcon(24), 32},
                                     {drawProgramIcon(16), 32},
                                 }));

    const Image firstFrame = drawSplashFrame(1);
    source.size("kSplashFrameSize", firstFrame.width, firstFrame.height);
    std::vector<std::vector<std::uint32_t>> frames;
    for (int k = 1; k <= 7; ++k) frames.push_back(drawSplashFrame(k).argb);
    source.runTable("kSplashFrameRuns", frames);

    const Image logo = drawLogo();
    source.size("kLogoSize", logo.width, logo.height);
    source.words("kLogo", logo.argb);

    source.bytes("kHelpIcon", encodeIco({{drawHelpIcon(), 8}}));
    source.save(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "zandrio_draw_assets: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
