/*
 * Helpers for the chart window: joining Windows-1252 lines into one Qt string, drawing a symbol
 * metafile into a square image, and painting the window's 32-pixel button icons by name.
 */
#include "ChartWindowUi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "Metafile.h"
#include "PainterTarget.h"

namespace qx {

QString qtTextLines(const std::vector<std::string>& lines) { return fromCp1252(lines).join(QLatin1Char('\n')); }

// The symbol is played into the square minus an 8% margin on every side; for example, side 100
// gives margin 8 and a box running from 8 to 92 on both axes.
QImage renderSymbol(const Metafile& symbol, int side, const QColor& background) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  QPainter painter(&image);
  PainterTarget target(painter, TargetKind::Screen);
  const double margin = side * 0.08;
  symbol.play(target, {margin, margin, side - margin, side - margin});
  return image;
}

QIcon buttonGlyph(std::string_view name) {
  constexpr int kSide = 32;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0xE6, 0xED, 0xF3);
  painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Both arrows are open chevrons drawn as one stroked path; any other name gets the letter glyph.
  if (name == "FrecciaGiu" || name == "FrecciaSu") {
    const bool down = name == "FrecciaGiu";
    QPainterPath arrow;
    if (down) {
      arrow.moveTo(6, 11);
      arrow.lineTo(16, 22);
      arrow.lineTo(26, 11);
    } else {
      arrow.moveTo(6, 21);
      arrow.lineTo(16, 10);
      arrow.lineTo(26, 21);
    }
    painter.drawPath(arrow);
  } else {
    // A capital A and a plus or a minus beside it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 2, 22, 28), Qt::AlignCenter, QStringLiteral("A"));
    // Every non-arrow name gets this dash as a minus; only "AumentaFont" adds the vertical stroke
    // that turns it into a plus.
    painter.drawLine(QPointF(21, 9), QPointF(30, 9));
    if (name == "AumentaFont") painter.drawLine(QPointF(25.5, 4.5), QPointF(25.5, 13.5));
  }
  return QIcon(pixmap);
}

}  // namespace qx
