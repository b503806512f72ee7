// Reading a background picture: how long a photograph takes from its file to
// what the board and the preview draw, beside djpeg's full decode of the
// same file in the same run; the memory held while it is the background;
// and the most memory its reading holds at once, measured as the process's
// peak resident size (which the kernel lets us reset).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "forms/qt/PictureReader.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Kilobytes of the process's resident size: now, or at its peak since the last reset.
long residentKb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stol(line.substr(std::string(field).size()));
  return -1;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

enum class Kind { Baseline, Progressive, Png, InterlacedPng };

// A photograph's content, a row at a time: broad shading, texture at a few
// scales and grain, so that it codes as a photograph does (2 to 4 bits a
// pixel), not as flat colour.
class Photo {
 public:
  Photo(int width, int height)
      : width_(width),
        height_(height),
        x_(3 * static_cast<std::size_t>(width)),
        y_(3 * static_cast<std::size_t>(height)) {
    for (int c = 0; c < 3; ++c) {
      for (int x = 0; x < width; ++x) x_[at(c, width, x)] = wave(x, width, c);
      for (int y = 0; y < height; ++y) y_[at(c, height, y)] = wave(y, height, c + 3);
    }
  }
  void row(int y, unsigned char* rgb) const {
    std::uint32_t seed = static_cast<std::uint32_t>(y) * 2654435761u;
    for (int x = 0; x < width_; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = static_cast<int>(seed >> 28) - 8;
      for (int c = 0; c < 3; ++c) {
        const float v = x_[at(c, width_, x)] + y_[at(c, height_, y)];
        rgb[3 * x + c] = static_cast<unsigned char>(std::clamp(static_cast<int>(v) + grain, 0, 255));
      }
    }
  }

 private:
  // Channel c's entry i in a table of n entries a channel.
  static std::size_t at(int c, int n, int i) {
    return static_cast<std::size_t>(c) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i);
  }
  static float wave(int i, int n, int k) {
    const double t = static_cast<double>(i) / n;
    return static_cast<float>(64 + 40 * std::sin(6.3 * t * (1 + k)) + 14 * std::sin(i / (5.0 + k)) +
                              8 * std::sin(i / (1.7 + 0.3 * k)));
  }
  int width_;
  int height_;
  std::vector<float> x_, y_;
};

void writeJpeg(const std::string& path, int width, int height, bool progressive) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const Photo photo(width, height);
  std::vector<unsigned char> row(3 * static_cast<std::size_t>(width));
  while (info.next_scanline < info.image_height) {
    photo.row(static_cast<int>(info.next_scanline), row.data());
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

void writePng(const std::string& path, int width, int height, bool interlaced) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const Photo photo(width, height);
  std::vector<unsigned char> row(3 * static_cast<std::size_t>(width));
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y) {
      photo.row(y, row.data());
      png_write_row(png, row.data());
    }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

// Each photograph is made once for the run.
const std::string& photo(int width, int height, Kind kind) {
  static QTemporaryDir dir;
  static std::map<std::tuple<int, int, Kind>, std::string> made;
  const auto key = std::make_tuple(width, height, kind);
  if (auto it = made.find(key); it != made.end()) return it->second;
  const bool jpeg = kind == Kind::Baseline || kind == Kind::Progressive;
  std::string path = dir.filePath(QString::number(made.size())).toStdString() + (jpeg ? ".jpg" : ".png");
  if (jpeg)
    writeJpeg(path, width, height, kind == Kind::Progressive);
  else
    writePng(path, width, height, kind == Kind::InterlacedPng);
  return made[key] = path;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// djpeg's full decode of the file, the mean of a few runs.
double djpegSeconds(const std::string& path) {
  constexpr int kRuns = 3;
  const char* argv[] = {"djpeg", "-outfile", "/dev/null", path.c_str(), nullptr};
  const auto start = Clock::now();
  for (int i = 0; i < kRuns; ++i) {
    pid_t child;
    if (posix_spawnp(&child, "djpeg", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
    int status = 0;
    waitpid(child, &status, 0);
  }
  return seconds(Clock::now() - start) / kRuns;
}

double megabytes(const forms::Bitmap* b) {
  return b == nullptr ? 0 : static_cast<double>(b->width) * b->height * 4 / (1024.0 * 1024.0);
}

void readPicture(benchmark::State& state, Kind kind) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::string& file = photo(width, height, kind);
  const forms::String path = forms::fromUtf8(file);
  // A full-HD desktop: what the corner of a picture held in parts keeps.
  forms::qt::ReadOptions options;
  options.desktopWidth = 1920;
  options.desktopHeight = 1080;

  // Every large block straight from the system and back to it when freed, so that the
  // resident size shows what the reading holds, not what malloc kept from before.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  resetPeak();
  const long before = residentKb("VmRSS:");
  std::optional<forms::Picture> picture = forms::qt::readPicture(path, options);
  const long peak = residentKb("VmHWM:");
  if (!picture || picture->width() != width) {
    state.SkipWithError("the picture did not load");
    return;
  }
  const double wholeMb = static_cast<double>(width) * height * 4 / (1024.0 * 1024.0);
  const double heldMb =
      megabytes(picture->bitmap()) + (picture->heldWhole() ? 0 : megabytes(picture->reduced().get()));
  picture.reset();

  const auto start = Clock::now();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(forms::qt::readPicture(path, options));
  const double ours = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
  state.counters["whole_MB"] = wholeMb;
  state.counters["held_MB"] = heldMb;
  state.counters["peak_MB"] = static_cast<double>(peak - before) / 1024;
  if (kind == Kind::Baseline || kind == Kind::Progressive) {
    const double djpeg = djpegSeconds(file);
    state.counters["djpeg_ms"] = djpeg * 1000;
    state.counters["over_djpeg"] = djpeg > 0 ? ours / djpeg : 0;
  }
}

// A tiny JPEG without its end marker, followed by 4 GiB of zeros (a sparse file, no disk used).
void BM_ReadJpegRunningOnInZeros(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const bool progressive = state.range(1) != 0;
  static QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("cero.jpg")).toStdString();
  writeJpeg(file, side, side, progressive);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
  std::filesystem::resize_file(file, std::uintmax_t{4} << 30);
  const forms::String path = forms::fromUtf8(file);
  for ([[maybe_unused]] auto _ : state)
    if (!forms::qt::readPicture(path)) state.SkipWithError("the picture did not load");
}

void BM_ReadBaselineJpeg(benchmark::State& state) { readPicture(state, Kind::Baseline); }
void BM_ReadProgressiveJpeg(benchmark::State& state) { readPicture(state, Kind::Progressive); }
void BM_ReadPng(benchmark::State& state) { readPicture(state, Kind::Png); }
void BM_ReadInterlacedPng(benchmark::State& state) { readPicture(state, Kind::InterlacedPng); }

// A screen's picture, a phone's, a camera's of 50 megapixels and a phone's of 200.
void photoSizes(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({4000, 3000})->Args({8160, 6120})->Args({16320, 12240});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ReadBaselineJpeg)->Apply(photoSizes);
BENCHMARK(BM_ReadProgressiveJpeg)->Apply(photoSizes);
BENCHMARK(BM_ReadJpegRunningOnInZeros)->Args({1, 0})->Args({8, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPng)
    ->Args({4000, 3000})
    ->Args({5700, 5700})
    ->Args({8160, 6120})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInterlacedPng)->Args({5700, 5700})->Args({8160, 6120})->Unit(benchmark::kMillisecond);

}  // namespace
