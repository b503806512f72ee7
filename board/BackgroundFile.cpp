#include "board/BackgroundFile.h"

#include <filesystem>
#include <system_error>

#include "forms/TextFile.h"

namespace zandrio {

namespace {
// Far beyond any path the system can open; a longer line could name no picture anyway.
constexpr std::size_t kLongestLine = 32767;
}  // namespace

bool writeBackgroundFile(forms::StringView file, forms::StringView strBackgroundPath) {
  forms::TextFile out;
  if (!out.open(file, forms::FileMode::Output)) return false;
  const bool written = out.writeQuoted(strBackgroundPath);
  const bool closed = out.close();
  return written && closed;
}

std::optional<forms::String> readBackgroundLine(forms::StringView file) {
  forms::TextFile in;
  if (!in.open(file, forms::FileMode::Input)) return std::nullopt;
  forms::String line;
  if (!in.lineInput(line, kLongestLine)) return std::nullopt;
  return line;
}

std::optional<forms::String> backgroundPathOfLine(forms::StringView line) {
  const long n = static_cast<long>(line.size());
  if (n - 2 < 0) return std::nullopt;
  return forms::String(line.substr(1, static_cast<std::size_t>(n - 2)));
}

std::optional<forms::Picture> loadBackgroundPicture(forms::Runtime& rt, forms::StringView path) {
  if (path.empty()) return forms::Picture();
  if (path.find(u'\0') != forms::StringView::npos) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(forms::toUtf8(path)), ec)) return std::nullopt;
  return rt.loadPicture(path);
}

}  // namespace zandrio
