#pragma once
// How the model's design values look on screen: colours (system colours are
// fixed classic values, never the desktop theme's, so the game looks the same
// everywhere), fonts by design name with installed look-alikes, and twips.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "forms/Colour.h"
#include "forms/Design.h"
#include "forms/Text.h"

namespace forms::qt {

QColor colourOf(Colour c);

// Greyed text of disabled controls.
inline QColor greyText() { return QColor(128, 128, 128); }

// The font a design names, or its look-alike when it is not installed.
const QFont& fontOf(const Font& f);

// The caption as the font shows it: a symbol font's letters become the
// matching Unicode symbols when that font is not installed.
QString captionOf(const Font& f, StringView caption);

inline QString toQString(StringView s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
inline String fromQString(const QString& s) {
  return String(reinterpret_cast<const char16_t*>(s.utf16()), s.size());
}

// A design alignment as Qt's horizontal one.
Qt::Alignment alignmentOf(Align a);

// Twips to pixels. Edges are rounded, so that boxes that touch in twips touch on screen.
int px(int twips);
QRect rectOf(const Place& p);

}  // namespace forms::qt
