#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace assets::draw {

// The generated source that carries drawn pictures into the assets library: data only, defined under
// the names that assets/Drawn.h declares, which the source includes so that the compiler checks them.
class Source {
 public:
  Source();

  // `const drawn::Size name{width, height};`
  void size(const std::string& name, int width, int height);
  // `const std::span<...> name` over a constant array of bytes or 32-bit words, in hexadecimal.
  void bytes(const std::string& name, const std::vector<std::uint8_t>& values);
  void words(const std::string& name, const std::vector<std::uint32_t>& values);
  // Pixels as (count, colour) pairs: large flat pictures stay small in the source.
  void runs(const std::string& name, const std::vector<std::uint32_t>& argb);
  // `const std::span<...> name[n]`: the runs of n pictures, in order.
  void runTable(const std::string& name, const std::vector<std::vector<std::uint32_t>>& pictures);

  // Written aside and moved into place, so a failed run never leaves a half file that looks current.
  void save(const std::filesystem::path& output) const;

 private:
  // The arrays, private to the source, and the definitions that name them.
  std::ostringstream arrays_;
  std::ostringstream definitions_;
};

}  // namespace assets::draw
