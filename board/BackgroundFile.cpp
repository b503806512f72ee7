#include "board/BackgroundFile.h"

#include "forms/TextFile.h"

namespace zandrio {

namespace {
// Far beyond any path the system can open; a longer line could name no picture anyway.
constexpr std::size_t kLongestLine = 32767;
}  // namespace

bool writeBackgroundFile(forms::StringView file, forms::StringView strBackgroundPath) {
  // The reader would end the line at a CR and come back with another path.
  if (strBackgroundPath.find(u'\r') != forms::StringView::npos) return false;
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

std::optional<forms::Picture> loadBackgroundPicture(forms::Runtime& rt, forms::StringView path,
                                                    forms::PictureRead read) {
  try {
    return rt.loadPicture(path, read);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace zandrio
