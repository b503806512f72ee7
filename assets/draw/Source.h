#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace assets::draw {

// The C++ source that carries drawn pictures into the assets library.
class Source {
 public:
  Source();

  // A constant array of bytes or 32-bit words, in hexadecimal.
  void bytes(const std::string& name, const std::vector<std::uint8_t>& values);
  void words(const std::string& name, const std::vector<std::uint32_t>& values);
  // Pixels as (count, colour) pairs, for assets::expandRuns: large flat pictures stay small in the source.
  void runs(const std::string& name, const std::vector<std::uint32_t>& argb);
  // Plain code after the arrays, inside namespace assets.
  void code(const std::string& text);

  // Written aside and moved into place, so a failed run never leaves a half file that looks current.
  void save(const std::filesystem::path& output) const;

 private:
  std::ostringstream arrays_;
  std::ostringstream code_;
};

}  // namespace assets::draw
