/*
 * Builds a C++ source in memory as two texts, one of raw arrays and one of the constants that
 * refer to them, and joins them only in save. A picture call may add to both, so each array stands
 * above the span that names it, whatever the order of calls. The disk is untouched until save,
 * which puts the arrays in an unnamed namespace and the definitions after it.
 */
#include "assets/draw/Source.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assets::draw {

namespace {

template <typename Value>
void writeArray(std::ostream& out, const char* type, const std::string& name,
                const std::vector<Value>& values, int digits, int perLine) {
  out << "constexpr " << type << ' ' << name << "[] = {";
  char number[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i % static_cast<std::size_t>(perLine) == 0 ? "\n    " : " ");
    // The cast matches %lx for bytes and words alike. With eight digits an entry takes 12 of the
    // 16 chars, terminator included.
    std::snprintf(number, sizeof number, "0x%0*lx,", digits, static_cast<unsigned long>(values[i]));
    out << number;
  }
  out << "\n};\n\n";
}

// Pixels A A B become 2 A 1 B. Whole 32-bit values are compared, so a change of alpha alone ends a
// run, and a run may cross from one row into the next.
std::vector<std::uint32_t> runsOf(const std::vector<std::uint32_t>& argb) {
  std::vector<std::uint32_t> pairs;
  for (std::size_t i = 0; i < argb.size();) {
    std::size_t end = i + 1;
    while (end < argb.size() && argb[end] == argb[i]) ++end;
    pairs.push_back(static_cast<std::uint32_t>(end - i));
    pairs.push_back(argb[i]);
    i = end;
  }
  return pairs;
}

// The name of the private array behind a span.
std::string arrayOf(const std::string& name) { return name + "Array"; }

}  // namespace

Source::Source() = default;

void Source::size(const std::string& name, int width, int height) {
  definitions_ << "const Size " << name << "{" << width << ", " << height << "};\n";
}

void Source::bytes(const std::string& name, const std::vector<std::uint8_t>& values) {
  writeArray(arrays_, "std::uint8_t", arrayOf(name), values, 2, 16);
  definitions_ << "const std::span<const std::uint8_t> " << name << " = " << arrayOf(name) << ";\n";
}

void Source::words(const std::string& name, const std::vector<std::uint32_t>& values) {
  writeArray(arrays_, "std::uint32_t", arrayOf(name), values, 8, 8);
  definitions_ << "const std::span<const std::uint32_t> " << name << " = " << arrayOf(name) << ";\n";
}

void Source::runs(const std::string& name, const std::vector<std::uint32_t>& argb) {
  words(name, runsOf(argb));
}

void Source::runTable(const std::string& name, const std::vector<std::vector<std::uint32_t>>& pictures) {
  definitions_ << "const std::span<const std::uint32_t> " << name << "[" << pictures.size() << "] = {\n";
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Numbered from one: pictures[0] of kX goes into kXArray1.
    const std::string array = arrayOf(name) + std::to_string(i + 1);
    writeArray(arrays_, "std::uint32_t", array, runsOf(pictures[i]), 8, 8);
    definitions_ << "    " << array << ",\n";
  }
  definitions_ << "};\n";
}

void Source::save(const std::filesystem::path& output) const {
  std::filesystem::path partial = output;
  partial += ".partial";
  {
    std::ofstream out(partial);
    out << "// Drawn by the programs of assets/draw; not to be edited.\n\n"
        << "#include <cstdint>\n#include <span>\n\n"
        << "#include \"assets/Drawn.h\"\n\n"
        << "namespace assets::drawn {\n\nnamespace {\n\n"
        << arrays_.str() << "}  // namespace\n\n"
        << definitions_.str() << "\n}  // namespace assets::drawn\n";
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // at the very end, while the old output is still in place.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, output);
}

}  // namespace assets::draw
