// Reading a background picture: how long a photograph takes, and the most
// memory its reading holds at once beside the bitmap it makes, measured as
// the process's peak resident size (which the kernel lets us reset).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <fstream>
#include <optional>
#include <string>

#include "forms/qt/PictureReader.h"

namespace {

// Kilobytes of the process's resident size: now, or at its peak since the last reset.
long residentKb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stol(line.substr(std::string(field).size()));
  return -1;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A photograph-like picture: smooth colours, and fine detail for the coder to keep.
QString writePhoto(const QTemporaryDir& dir, int width, int height, const char* format, bool progressive) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] = qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 13) % 256);
  }
  QString path = dir.filePath(QStringLiteral("foto.") + QString::fromLatin1(format).toLower());
  QImageWriter writer(path, format);
  writer.setQuality(90);
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return path;
}

void readPicture(benchmark::State& state, const char* format, bool progressive) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  QTemporaryDir dir;
  const forms::String path = writePhoto(dir, width, height, format, progressive).toStdU16String();

  // Every large block straight from the system and back to it when freed, so that the
  // resident size shows what the reading holds, not what malloc kept from before.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  resetPeak();
  const long before = residentKb("VmRSS:");
  std::optional<forms::Picture> picture = forms::qt::readPicture(path);
  const long peak = residentKb("VmHWM:");
  if (!picture || picture->width() != width) {
    state.SkipWithError("the picture did not load");
    return;
  }
  const double decodedKb = static_cast<double>(width) * height * 4 / 1024;
  picture.reset();

  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(forms::qt::readPicture(path));
  state.counters["decoded_MB"] = decodedKb / 1024;
  state.counters["peak_over_decoded"] = static_cast<double>(peak - before) / decodedKb;
}

void BM_ReadBaselineJpeg(benchmark::State& state) { readPicture(state, "JPG", false); }
void BM_ReadProgressiveJpeg(benchmark::State& state) { readPicture(state, "JPG", true); }
void BM_ReadPng(benchmark::State& state) { readPicture(state, "PNG", false); }

BENCHMARK(BM_ReadBaselineJpeg)->Args({1920, 1080})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProgressiveJpeg)->Args({1920, 1080})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPng)->Args({4000, 3000})->Unit(benchmark::kMillisecond);

}  // namespace
