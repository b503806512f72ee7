#include "forms/qt/PictureReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "forms/Files.h"
#include "forms/qt/JpegReader.h"

namespace forms::qt {

namespace {

// A file as it stands: read again only when one of these has changed.
struct FileState {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;
  timespec changed;

  explicit FileState(const struct stat& st)
      : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim), changed(st.st_ctim) {}
  friend bool operator==(const FileState& a, const FileState& b) {
    auto same = [](const timespec& x, const timespec& y) {
      return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
    };
    return a.device == b.device && a.inode == b.inode && a.size == b.size && same(a.modified, b.modified) &&
           same(a.changed, b.changed);
  }
};

// The pictures read and still held by something, and the JPEG files refused
// for what they hold, so that a hostile file costs its decoding once, not at
// every board load. Weak: nothing here keeps a picture alive.
class Shelf {
 public:
  struct Found {
    std::shared_ptr<const Bitmap> bitmap;  // null: refused
  };

  std::optional<Found> find(const FileState& state) {
    const std::lock_guard lock(mutex_);
    for (const Entry& e : entries_) {
      if (!(e.state == state)) continue;
      if (e.refused) return Found{};
      if (auto bitmap = e.bitmap.lock()) return Found{std::move(bitmap)};
    }
    return std::nullopt;
  }

  void keep(const FileState& state, const std::shared_ptr<const Bitmap>& bitmap) {
    const std::lock_guard lock(mutex_);
    forget(state);
    entries_.push_back({state, bitmap, bitmap == nullptr});
    // Refusals are few bytes each; a file list passed over with the arrow keys may still make many.
    const auto refusals =
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.refused; });
    if (refusals > kRefusalsKept) forgetOldestRefusal();
  }

 private:
  static constexpr long kRefusalsKept = 16;

  struct Entry {
    FileState state;
    std::weak_ptr<const Bitmap> bitmap;
    bool refused;
  };

  void forget(const FileState& state) {
    std::erase_if(entries_,
                  [&](const Entry& e) { return e.state == state || (!e.refused && e.bitmap.expired()); });
  }
  void forgetOldestRefusal() {
    const auto oldest =
        std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.refused; });
    if (oldest != entries_.end()) entries_.erase(oldest);
  }

  std::mutex mutex_;
  std::vector<Entry> entries_;
};

Shelf& shelf() {
  static Shelf s;
  return s;
}

bool startsAsJpeg(int fd) {
  unsigned char start[2];
  return ::pread(fd, start, sizeof start, 0) == 2 && start[0] == 0xFF && start[1] == 0xD8;
}

// One copy into the bitmap, a row at a time where the format needs a conversion.
std::shared_ptr<Bitmap> bitmapOf(const QImage& image) {
  auto bitmap = std::make_shared<Bitmap>();
  const int w = image.width();
  bitmap->width = w;
  bitmap->height = image.height();
  bitmap->opaque = !image.hasAlphaChannel();
  bitmap->argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(image.height()));
  const bool direct = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
  const std::uint32_t alpha = image.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
  for (int y = 0; y < image.height(); ++y) {
    QImage converted;
    const std::uint32_t* row;
    if (direct) {
      row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    } else {
      converted = image.copy(0, y, w, 1).convertToFormat(QImage::Format_ARGB32);
      if (converted.isNull()) throw std::bad_alloc();
      row = reinterpret_cast<const std::uint32_t*>(converted.constScanLine(0));
    }
    std::uint32_t* out = bitmap->argb.data() + static_cast<std::ptrdiff_t>(y) * w;
    std::transform(row, row + w, out, [alpha](std::uint32_t p) { return p | alpha; });
  }
  return bitmap;
}

// Every format but JPEG. nullptr when Qt cannot make a picture of the file.
std::shared_ptr<Bitmap> readWithQt(int fd) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return nullptr;
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return nullptr;
  // Refuse a huge declared size before any pixel is decoded.
  const QSize declared = reader.size();
  if (declared.isValid() && static_cast<long long>(declared.width()) * declared.height() > kMaxPixels)
    return nullptr;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return nullptr;
  return bitmapOf(image);
}

}  // namespace

std::optional<Picture> readPicture(StringView path) {
  if (path.empty()) return Picture();
  try {
    struct stat st {};
    const FileHandle file = openRegularFile(path, &st);
    if (!file) return std::nullopt;
    const FileState state(st);
    if (std::optional<Shelf::Found> found = shelf().find(state)) {
      if (!found->bitmap) return std::nullopt;
      return Picture(std::move(found->bitmap));
    }
    if (startsAsJpeg(file.fd())) {
      std::shared_ptr<const Bitmap> bitmap = readJpeg(file.fd(), kMaxPixels);
      shelf().keep(state, bitmap);
      if (!bitmap) return std::nullopt;
      return Picture(std::move(bitmap));
    }
    std::shared_ptr<const Bitmap> bitmap = readWithQt(file.fd());
    if (!bitmap) return std::nullopt;
    shelf().keep(state, bitmap);
    return Picture(std::move(bitmap));
  } catch (...) {
    // Out of memory, or a read that failed: the picture does not load, this time.
    return std::nullopt;
  }
}

QImage imageOf(const Picture& picture) {
  const std::shared_ptr<const Bitmap>& bitmap = picture.shared();
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return {};
  auto* holder = new std::shared_ptr<const Bitmap>(bitmap);
  return QImage(
      reinterpret_cast<const uchar*>(bitmap->argb.data()), bitmap->width, bitmap->height,
      static_cast<qsizetype>(bitmap->width) * 4,
      bitmap->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32,
      [](void* held) { delete static_cast<std::shared_ptr<const Bitmap>*>(held); }, holder);
}

}  // namespace forms::qt
