// Draws the built-in pictures but the help background and writes them out as a C++ source for the
// assets library.

#include <exception>
#include <iostream>
#include <string>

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
    for (int k = 1; k <= 7; ++k) source.runs("kSplashFrame" + std::to_string(k), drawSplashFrame(k).argb);
    const Image logo = drawLogo();
    source.words("kLogo", logo.argb);
    source.bytes("kHelpIcon", encodeIco({{drawHelpIcon(), 8}}));

    const auto size = [](const Image& image) {
      return std::to_string(image.width) + ", " + std::to_string(image.height);
    };
    source.code("Pixels redrawArrow() { return {" + size(arrow) + ", kRedrawArrow}; }\n\n" +
                "std::span<const std::uint8_t> programIcon() { return kProgramIcon; }\n\n" +
                "Pixels splashFrame(int k) {\n"
                "  static const std::vector<std::uint32_t> frames[] = {\n"
                "      expandRuns(kSplashFrame1), expandRuns(kSplashFrame2), expandRuns(kSplashFrame3),\n"
                "      expandRuns(kSplashFrame4), expandRuns(kSplashFrame5), expandRuns(kSplashFrame6),\n"
                "      expandRuns(kSplashFrame7)};\n"
                "  if (k < 1 || k > 7) throw std::out_of_range(\"splashFrame: k runs from 1 to 7\");\n"
                "  return {" +
                size(firstFrame) +
                ", frames[k - 1].data()};\n"
                "}\n\n"
                "Pixels logo() { return {" +
                size(logo) + ", kLogo}; }\n\n" +
                "std::span<const std::uint8_t> helpIcon() { return kHelpIcon; }\n");
    source.save(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "zandrio_draw_assets: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
