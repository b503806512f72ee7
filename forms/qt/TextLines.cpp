/*
 * Wraps a text into word-broken lines once, at construction, and then paints the finished block
 * wherever asked, placed vertically by its alignment.
 */
#include "forms/qt/TextLines.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms::qt {

namespace {

// A line end in a caption breaks its line.
QString withLineBreaks(QString text) {
  // The pair goes first; replaced singly, its two characters would break the line twice.
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  text.replace(QChar(u'\n'), QChar::LineSeparator);
  text.replace(QChar(u'\r'), QChar::LineSeparator);
  return text;
}

}  // namespace

int lineStepOf(const QFont& font) { return QFontMetrics(font).height(); }

TextLines::TextLines(QPainter& p, const QString& text, const QFont& font, int width, Qt::Alignment align)
    : layout_(withLineBreaks(text), font, p.device()), align_(align) {
  QTextOption option(align & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WordWrap);
  layout_.setTextOption(option);
  const int step = lineStepOf(font);
  qreal y = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    height_ = y + line.ascent() + line.descent();
    y += step;
  }
  layout_.endLayout();
}

void TextLines::draw(QPainter& p, const QRect& r) const {
  qreal top = r.top();
  // Centred text 30 high in a box of 40 starts 5 down.
  if (align_ & Qt::AlignVCenter)
    top += (r.height() - height_) / 2;
  else if (align_ & Qt::AlignBottom)
    top += r.height() - height_;
  layout_.draw(&p, QPointF(r.left(), top));
}

}  // namespace forms::qt
