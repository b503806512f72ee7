/*
 * Turns the model's colours, fonts, captions, alignments and twip boxes into Qt values for the
 * painting code. Fonts take the longest path: fontOf asks installed whether the family exists,
 * falls back on the look-alike table, and stores the result; both answers last for the life of the
 * process. captionOf puts the same question to installed, so symbol and font change together.
 * Neither map takes a lock, so the callers must share one thread.
 */
#include "forms/qt/Look.h"

#include <QFontDatabase>
#include <cmath>
#include <map>
#include <tuple>

namespace forms::qt {

QColor colourOf(Colour c) {
  if (isSystemColour(c)) {
    switch (c) {
      case sys::Highlight:
        return QColor(0, 120, 215);
      case sys::Window:
        return QColor(255, 255, 255);
      case sys::WindowText:
      case sys::ButtonText:
        return QColor(0, 0, 0);
      case sys::ButtonFace:
        return QColor(240, 240, 240);
      case sys::InactiveTitleBar:
        return QColor(191, 205, 219);
      case sys::WindowFrame:
        return QColor(100, 100, 100);
      default:
        return QColor(0, 0, 0);
    }
  }
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

namespace {

struct LookAlike {
  StringView design;
  const char* family;
  bool bold;
};

// Design fonts that a Linux desktop lacks, and what stands in for them.
constexpr LookAlike kLookAlikes[] = {
    {fonts::ArialRounded, "Quicksand", true},  {fonts::Calibri, "Carlito", false},
    {fonts::ComicSans, "Comic Neue", false},   {fonts::SansSerif, "DejaVu Sans", false},
    {fonts::Wingdings3, "DejaVu Sans", false},
};

bool installed(const QString& family) {
  static std::map<QString, bool> known;
  auto it = known.find(family);
  if (it == known.end()) it = known.emplace(family, QFontDatabase::hasFamily(family)).first;
  return it->second;
}

}  // namespace

// The reference stays good after later calls, because map nodes do not move and no entry is
// erased.
const QFont& fontOf(const Font& f) {
  using Key = std::tuple<String, double, bool, bool, bool>;
  static std::map<Key, QFont> cache;
  // The key is the font as asked for, before any replacement, so a repeated request skips the
  // family lookup.
  const Key key{String(f.name), f.size, f.bold, f.italic, f.underline};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  QString family = toQString(f.name);
  bool bold = f.bold;
  if (!installed(family)) {
    for (const LookAlike& l : kLookAlikes) {
      if (l.design == f.name) {
        family = QString::fromLatin1(l.family);
        bold = bold || l.bold;
        break;
      }
    }
  }
  QFont font(family);
  font.setPointSizeF(f.size > 0 ? f.size : 8.25);
  font.setBold(bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return cache.emplace(key, font).first->second;
}

QString captionOf(const Font& f, StringView caption) {
  if (f.name == fonts::Wingdings3 && !installed(toQString(fonts::Wingdings3))) {
    if (caption == u"t") return QStringLiteral(u"◄");
    if (caption == u"u") return QStringLiteral(u"►");
  }
  return toQString(caption);
}

Qt::Alignment alignmentOf(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

int px(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

// Width comes from the two rounded edges. A left of 0.4 pixels and a width of 0.4 give edges 0 and
// 1, so 1 pixel, where rounding the width alone gives 0.
QRect rectOf(const Place& p) {
  const int left = px(p.left);
  const int top = px(p.top);
  return QRect(left, top, px(p.left + p.width) - left, px(p.top + p.height) - top);
}

}  // namespace forms::qt
