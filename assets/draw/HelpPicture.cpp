/*
 * Paints a small sample of the game board with labelled pointers to its parts, on a white image.
 * Board turns the window's twips into picture pixels, so the board code can use layout coordinates
 * while the labels' text is placed in pixels directly. The helpers share one QPainter and leave
 * their pen, brush and font set on it, so each step sets what it needs before drawing. The board
 * goes first, then the callouts over it. Fonts are used throughout, so a QGuiApplication must
 * exist before the call.
 */
#include "assets/draw/HelpPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace assets::draw {

namespace {

constexpr int kWidth = 831;
constexpr int kHeight = 529;

const QColor kBoardBlue(27, 84, 227);
const QColor kHighlight(0, 120, 215);  // the strike boxes keep the system's colour
const QColor kNavy(0, 0, 64);
const QColor kWood(64, 0, 0);
const QColor kPlatform(128, 64, 0);
const QColor kRope(192, 192, 0);
const QColor kLightBlue(192, 192, 255);
const QColor kStatus(0, 0, 192);
const QColor kLeader(207, 75, 51);
const QColor kCalloutInk(20, 20, 60);

// The board's own places in twips, drawn at a fraction of their size from a corner of the picture.
class Board {
 public:
  // The corner is in picture pixels; the scale is applied after twips have become pixels.
  Board(QPointF corner, double scale) : corner_(corner), scale_(scale) {}

  // Fifteen twips make one pixel at full size. The client width of 12255 twips is 817 pixels, or
  // about 474 at scale 0.58.
  double length(double twips) const { return twips / 15.0 * scale_; }
  QPointF at(double left, double top) const { return corner_ + QPointF(length(left), length(top)); }
  QRectF box(double left, double top, double width, double height) const {
    return {at(left, top), QSizeF(length(width), length(height))};
  }

 private:
  QPointF corner_;
  double scale_;
};

// Sizes are set in pixels, so the text keeps its proportion to the board whatever the screen's
// dpi. Pixel sizes must be positive whole numbers, hence the rounding and the minimum of 1. The
// style hint steers Qt to a sans-serif face if the family is not installed.
QFont fontOf(const char* family, double pixels, bool bold = false, bool italic = false) {
  QFont font{QString::fromLatin1(family)};
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The board's captions are in its rounded face; Quicksand stands in for it on this system.
QFont rounded(const Board& b, double points) { return fontOf("Quicksand", b.length(points * 20), true); }
// A point is 20 twips, so font sizes shrink by the same scale as the boxes: 27.75 points are 555
// twips, 37 pixels at full size and 21 after scaling by 0.58 and rounding.
QFont calibri(const Board& b, double points, bool italic = false) {
  return fontOf("Carlito", b.length(points * 20), false, italic);
}

// A transparent border means no pen at all, so the fill alone is drawn.
void panel(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border = Qt::transparent) {
  p.setPen(border == Qt::transparent ? QPen(Qt::NoPen) : QPen(border, 1));
  p.setBrush(fill);
  p.drawRect(r);
}

// Clears the brush first, since one left by an earlier panel would fill the rectangle and hide
// what is inside.
void outline(QPainter& p, const QRectF& r, const QColor& colour, double width = 1) {
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// Changes the painter's pen to the text colour, so a line drawn afterwards needs its own pen set
// again.
void caption(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
             Qt::Alignment align = Qt::AlignCenter) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, static_cast<int>(align), text);
}

void drawBoard(QPainter& p, const Board& b) {
  // The window's client area, with a faint shadow to lift it off the page.
  const QRectF client = b.box(0, 0, 12255, 5160);
  // The shadow is drawn before the client area, which covers it except for a strip of 3 pixels at
  // the right and bottom.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 28));
  p.drawRect(client.translated(3, 3));
  panel(p, client, Qt::white, QColor(150, 150, 150));

  // Letter box with "!" and "+" beside it, then the letter's "OK".
  panel(p, b.box(130, 120, 920, 735), Qt::white);
  outline(p, b.box(120, 110, 1195, 765), Qt::black);
  caption(p, b.box(130, 120, 920, 735), QStringLiteral("E"), rounded(b, 32.25), Qt::black);
  panel(p, b.box(1070, 120, 255, 120), kBoardBlue);
  panel(p, b.box(1070, 240, 255, 615), kBoardBlue);
  caption(p, b.box(1070, 240, 255, 615), QStringLiteral("!"), rounded(b, 18), Qt::white);
  p.setPen(QPen(kNavy, 1));
  p.drawLine(b.at(1050, 120), b.at(1050, 860));
  panel(p, b.box(1430, 120, 1695, 735), kBoardBlue);
  outline(p, b.box(1410, 110, 1730, 765), Qt::black);
  caption(p, b.box(1430, 120, 1695, 735), QStringLiteral("OK"), rounded(b, 15.75), Qt::white);

  // Strike boxes: two misses so far.
  const std::array<QString, 8> strikes = {QStringLiteral("A"), QStringLiteral("U")};
  for (int k = 0; k < 8; ++k) {
    // A pitch of 720 twips leaves gaps of 105 between boxes. The eighth starts at 8400 and ends at
    // 9015, short of the player panel at 9120.
    const QRectF r = b.box(3360 + 720 * k, 120, 615, 735);
    panel(p, r, kHighlight);
    outline(p, r, k < 4 ? kNavy : Qt::black);
    // Only the first two strings are set; the other six are empty, so their boxes show no letter.
    caption(p, r, strikes[static_cast<std::size_t>(k)], calibri(b, 27.75), Qt::white);
  }

  // Player panel.
  panel(p, b.box(9120, 120, 3015, 735), kBoardBlue, kNavy);
  caption(p, b.box(9120, 240, 3015, 615), QStringLiteral("Jugador 1"), rounded(b, 21.75), Qt::white);

  // Frame lines.
  p.setPen(QPen(kBoardBlue, std::max(1.5, b.length(75)), Qt::SolidLine, Qt::FlatCap));
  // The minimum pen width keeps these lines visible at small scales; at 0.58 the 75 twips give 2.9
  // pixels.
  p.drawLine(b.at(90, 960), b.at(12120, 960));
  p.drawLine(b.at(3240, 90), b.at(3240, 5040));

  // Gallows panel with the head and the body of the figure, one part a miss.
  outline(p, b.box(120, 1080, 3015, 3975), kNavy);
  panel(p, b.box(240, 4680, 2775, 255), kPlatform, Qt::black);
  panel(p, b.box(840, 1320, 135, 3375), kWood, Qt::black);
  panel(p, b.box(840, 1200, 1575, 135), kWood, Qt::black);
  p.setPen(QPen(kWood, b.length(105), Qt::SolidLine, Qt::FlatCap));
  // The brace runs from the post up to the beam; flat caps stop it exactly at its end points.
  p.drawLine(b.at(960, 1800), b.at(1440, 1320));
  p.setPen(QPen(kRope, b.length(75), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(b.at(1920, 1335), b.at(1920, 1700));
  p.setPen(QPen(Qt::black, b.length(45)));
  // The body starts at 2280, slightly above the head's lower edge at 2295, and the rope ends at
  // 1700, slightly below its top at 1680. The head is drawn last with a white fill, hiding both
  // overlaps.
  p.drawLine(b.at(1920, 2280), b.at(1920, 3120));
  p.setPen(QPen(Qt::black, b.length(45)));
  p.setBrush(Qt::white);
  p.drawEllipse(b.box(1560, 1680, 735, 615));

  // Theme bar with its "OK", and the panel of the phrase under it.
  outline(p, b.box(3360, 1080, 8775, 3975), kNavy);
  panel(p, b.box(3360, 1080, 8775, 540), kBoardBlue);
  caption(p, b.box(3480, 1160, 1095, 390), QStringLiteral(" Tema:"), rounded(b, 15.75), Qt::white,
          Qt::AlignLeft | Qt::AlignVCenter);
  caption(p, b.box(4560, 1155, 6735, 390), QStringLiteral("ANIMALES"), rounded(b, 15.75), Qt::white,
          Qt::AlignLeft | Qt::AlignVCenter);
  panel(p, b.box(11370, 1160, 685, 390), kLightBlue, Qt::black);
  caption(p, b.box(11370, 1160, 685, 390), QStringLiteral("OK"), rounded(b, 12), Qt::black);
  p.setPen(QPen(kNavy, 1));
  p.drawLine(b.at(3360, 1620), b.at(12120, 1620));

  // Letter grid: a phrase with the letters found so far, an underline under every letter.
  const QString phrase = QStringLiteral("EL PERRO FELIZ");
  const QString found = QStringLiteral("ERO");
  for (int i = 0; i < phrase.size(); ++i) {
    // One cell of 600 twips per character, spaces included. The last of the 14 characters starts
    // at 11400 and its underline ends at 11880, inside the panel.
    const double left = 3600 + 600 * i;
    const double top = 2160;
    // A space keeps its cell but gets no underline, which is how the words are told apart.
    if (phrase[i] == QLatin1Char(' ')) continue;
    if (found.contains(phrase[i]))
      caption(p, b.box(left, top, 495, 495), QString(phrase[i]), rounded(b, 20.25), Qt::black);
    // Set again for each letter, because caption() leaves its own pen behind.
    p.setPen(QPen(Qt::black, std::max(1.0, b.length(30)), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(b.at(left, top + 480), b.at(left + 480, top + 480));
  }

  // Status caption and the game button.
  caption(p, b.box(3600, 4340, 4335, 615), QStringLiteral("NUEVO JUEGO >>>"), calibri(b, 27.75, true),
          kStatus, Qt::AlignLeft | Qt::AlignVCenter);
  panel(p, b.box(8940, 4500, 3015, 420), Qt::white);
  outline(p, b.box(8925, 4485, 3045, 450), Qt::black);
  caption(p, b.box(8940, 4500, 3015, 420), QStringLiteral("JUGAR"), rounded(b, 12), Qt::black);
}

enum class Side { Left, Right, Top, Bottom };

// Both positions are in picture pixels; targets given in twips must pass through Board::at first.
struct Callout {
  const char* text;  // UTF-8
  QPointF textAt;    // the top-left corner of the text
  Side leaderFrom;   // the side of the text the leader leaves from
  QPointF target;    // the part of the board it names
};

void drawCallout(QPainter& p, const QFont& font, const Callout& c) {
  const QString text = QString::fromUtf8(c.text);
  const QFontMetricsF metrics(font);
  // The box is measured from the text itself, so a leader starts beside the words whatever font Qt
  // selects. The two extra pixels leave some room for the last letter.
  const QRectF r(c.textAt, QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height()));
  QPointF from;
  // The leader starts at the middle of the chosen side, a little outside the text so that they do
  // not touch.
  switch (c.leaderFrom) {
    case Side::Left:
      from = {r.left() - 3, r.center().y()};
      break;
    case Side::Right:
      from = {r.right() + 3, r.center().y()};
      break;
    case Side::Top:
      from = {r.center().x(), r.top() - 1};
      break;
    case Side::Bottom:
      from = {r.center().x(), r.bottom() + 1};
      break;
  }
  p.setPen(QPen(kLeader, 1.3));
  // The line goes first, so the dot covers its end at the target.
  p.drawLine(from, c.target);
  p.setPen(Qt::NoPen);
  p.setBrush(kLeader);
  p.drawEllipse(c.target, 2.6, 2.6);
  caption(p, r, text, font, kCalloutInk, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

QImage drawHelpBackground() {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  // A new QImage has undefined contents, so it must be filled before anything is blended onto it.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The board then covers about x 146 to 620 and y 166 to 366, leaving room around it for the
  // callouts.
  const Board board({146, 166}, 0.58);
  drawBoard(p, board);

  const QFont font = fontOf("Carlito", 14, true);
  // Text positions are pixels around the board, targets are twips on it: (330, 480) becomes about
  // (158.8, 184.6), inside the letter box.
  const Callout callouts[] = {
      {"Escriba aquí una letra", {6, 176}, Side::Right, board.at(330, 480)},
      {"Adivine la frase completa", {56, 100}, Side::Bottom, board.at(1197, 550)},
      {"Confirme la letra", {206, 128}, Side::Bottom, board.at(2277, 330)},
      {"Errores", {362, 112}, Side::Bottom, board.at(6200, 240)},
      {"Turno del jugador", {498, 112}, Side::Bottom, board.at(10600, 240)},
      {"Tema de la frase", {630, 200}, Side::Left, board.at(11000, 1350)},
      {"La frase a adivinar", {630, 262}, Side::Left, board.at(10900, 2600)},
      {"Estado del juego", {276, 384}, Side::Top, board.at(5200, 4800)},
      {"Empiece a jugar", {516, 384}, Side::Top, board.at(10400, 4920)},
  };
  for (const Callout& c : callouts) drawCallout(p, font, c);
  // Finishes painting before the image is handed over, so no active painter still refers to it.
  p.end();
  return image;
}

}  // namespace assets::draw
