// Draws the built-in pictures and writes them out as a C++ source for the assets library.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/draw/Drawings.h"
#include "assets/draw/Ico.h"

namespace {

using namespace assets::draw;

// Prints one constant array, starting a new line before each index divisible by perLine: with 8,
// before elements 0, 8, 16 and so on.
template <typename Value>
void writeArray(std::ostream& out, const char* type, const char* name, const std::vector<Value>& values,
                int digits, int perLine) {
  out << "constexpr " << type << ' ' << name << "[] = {";
  char number[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i % static_cast<std::size_t>(perLine) == 0 ? "\n    " : " ");
    // Digits is a minimum width filled with zeros, so a byte 10 printed with two digits becomes
    // 0x0a. The cast gives the variadic call the unsigned long that %lx expects.
    std::snprintf(number, sizeof number, "0x%0*lx,", digits, static_cast<unsigned long>(values[i]));
    out << number;
  }
  out << "\n};\n\n";
}

}  // namespace

// Returns 2 for wrong arguments and 1 when drawing, encoding or writing throws, with the reason on
// the error stream.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zandrio_draw_assets OUTPUT.cpp\n";
    return 2;
  }
  try {
    const Image arrow = drawRedrawArrow();
    const std::vector<std::uint8_t> icon = encodeIco({
        {drawProgramIcon(48), 8},
        {drawProgramIcon(32), 8},
        {drawProgramIcon(24), 8},
        {drawProgramIcon(16), 8},
        {drawProgramIcon(48), 32},
        {drawProgramIcon(24), 32},
        {drawProgramIcon(16), 32},
    });

    // Written aside and moved into place, so a failed run never leaves a half file that looks current.
    const std::filesystem::path output = argv[1];
    std::filesystem::path partial = output;
    // Appends to the whole name, so out.cpp becomes out.cpp.partial in the same folder and the
    // rename need not cross file systems.
    partial += ".partial";
    {
      std::ofstream out(partial);
      out << "// Drawn by zandrio_draw_assets (assets/draw); not to be edited.\n\n"
          << "#include \"assets/Assets.h\"\n\n"
          << "namespace assets {\n\nnamespace {\n\n";
      writeArray(out, "std::uint32_t", "kRedrawArrow", arrow.argb, 8, 8);
      writeArray(out, "std::uint8_t", "kProgramIcon", icon, 2, 16);
      // The unnamed namespace closes here: the arrays stay private to the generated source, and
      // the two functions after it are what other sources can link to.
      out << "}  // namespace\n\n"
          << "Pixels redrawArrow() { return {" << arrow.width << ", " << arrow.height
          << ", kRedrawArrow}; }\n\n"
          << "std::span<const std::uint8_t> programIcon() { return kProgramIcon; }\n\n"
          << "}  // namespace assets\n";
      // Closed before the test because the last buffered bytes are written only now; a failure
      // throws before the rename.
      out.close();
      if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, output);
  } catch (const std::exception& error) {
    std::cerr << "zandrio_draw_assets: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
