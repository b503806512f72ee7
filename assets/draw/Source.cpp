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
    std::snprintf(number, sizeof number, "0x%0*lx,", digits, static_cast<unsigned long>(values[i]));
    out << number;
  }
  out << "\n};\n\n";
}

}  // namespace

Source::Source() = default;

void Source::bytes(const std::string& name, const std::vector<std::uint8_t>& values) {
  writeArray(arrays_, "std::uint8_t", name, values, 2, 16);
}

void Source::words(const std::string& name, const std::vector<std::uint32_t>& values) {
  writeArray(arrays_, "std::uint32_t", name, values, 8, 8);
}

void Source::runs(const std::string& name, const std::vector<std::uint32_t>& argb) {
  std::vector<std::uint32_t> pairs;
  for (std::size_t i = 0; i < argb.size();) {
    std::size_t end = i + 1;
    while (end < argb.size() && argb[end] == argb[i]) ++end;
    pairs.push_back(static_cast<std::uint32_t>(end - i));
    pairs.push_back(argb[i]);
    i = end;
  }
  words(name, pairs);
}

void Source::code(const std::string& text) { code_ << text; }

void Source::save(const std::filesystem::path& output) const {
  std::filesystem::path partial = output;
  partial += ".partial";
  {
    std::ofstream out(partial);
    out << "// Drawn by the programs of assets/draw; not to be edited.\n\n"
        << "#include <cstdint>\n#include <span>\n#include <stdexcept>\n#include <vector>\n\n"
        << "#include \"assets/Assets.h\"\n#include \"assets/Runs.h\"\n\n"
        << "namespace assets {\n\nnamespace {\n\n"
        << arrays_.str() << "}  // namespace\n\n"
        << code_.str() << "\n}  // namespace assets\n";
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, output);
}

}  // namespace assets::draw
