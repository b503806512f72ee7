#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace forms::qt {

// Multi-line text as the classic platform lays it: wrapped at word breaks,
// its lines the font's ascent and descent apart, without Qt's extra leading.
// A single line lies where QPainter::drawText would put it.
int lineStepOf(const QFont& font);
class TextLines {
 public:
  TextLines(QPainter& p, const QString& text, const QFont& font, int width, Qt::Alignment align);
  void draw(QPainter& p, const QRect& r) const;  // in r, aligned as asked

 private:
  QTextLayout layout_;
  Qt::Alignment align_;
  qreal height_ = 0;
};

}  // namespace forms::qt
