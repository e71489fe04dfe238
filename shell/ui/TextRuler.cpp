/*
 * Draws a ruler above a QTextEdit and lets the mouse set the first-line, left and right indents of
 * the paragraph under the cursor. Each time the cursor moves, showParagraph reads the paragraph's
 * block format into left_, firstLine_ and right_, rounded to pixels. paintEvent draws the
 * centimetre scale and the three triangles from those fields. A press picks a mark into dragging_,
 * each move recomputes the fields and writes them back into the paragraph, and the release clears
 * dragging_.
 */
#include "TextRuler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

constexpr int kHeight = 26;
// Half the base of each triangle; markAt also uses it, plus one pixel, as the distance a press may
// miss a mark by.
constexpr int kMarkHalfWidth = 5;
constexpr int kMarkHeight = 6;
constexpr int kLeast = 20;  // the narrowest a paragraph may become, in pixels

}  // namespace

TextRuler::TextRuler(QTextEdit* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("Ruler"));
  setFixedHeight(kHeight);
  setMouseTracking(false);
  setToolTip(QStringLiteral("Rientri del paragrafo: prima riga, sinistro, destro"));
  connect(editor_, &QTextEdit::cursorPositionChanged, this, &TextRuler::showParagraph);
}

QSize TextRuler::sizeHint() const { return {400, kHeight}; }

int TextRuler::textLeft() const {
  // The text starts where the editor's viewport does, plus the document
  // margin.
  const QPoint origin = editor_->viewport()->mapTo(parentWidget(), QPoint(0, 0)) - pos();
  return origin.x() + int(editor_->document()->documentMargin());
}

int TextRuler::textWidth() const {
  // The width never falls below kLeast: a 30-pixel viewport with a 4-pixel margin gives 22, while
  // a 20-pixel one gives 12, which becomes 20.
  return std::max(kLeast, editor_->viewport()->width() - 2 * int(editor_->document()->documentMargin()));
}

int TextRuler::markPosition(Mark mark) const {
  switch (mark) {
    // The first-line value is stored relative to the left indent, as textIndent is: a left_ of 40
    // and a firstLine_ of -10 put the mark at 30.
    case Mark::FirstLine: return left_ + firstLine_;
    case Mark::Left: return left_;
    // right_ counts back from the right edge: with a width of 500 and a right_ of 20, the mark
    // stands at 480.
    case Mark::Right: return textWidth() - right_;
    case Mark::None: break;
  }
  return 0;
}

void TextRuler::showParagraph() {
  const QTextBlockFormat format = editor_->textCursor().blockFormat();
  left_ = int(std::lround(format.leftMargin()));
  firstLine_ = int(std::lround(format.textIndent()));
  right_ = int(std::lround(format.rightMargin()));
  // update() only schedules a repaint with the new marks.
  update();
}

void TextRuler::applyMarks() {
  // Only the three indents are set, so merging leaves the paragraph's other block properties as
  // they were.
  QTextBlockFormat format;
  format.setLeftMargin(left_);
  format.setTextIndent(firstLine_);
  format.setRightMargin(right_);
  // textCursor() returns a copy of the editor's cursor, and the merge changes every paragraph that
  // cursor covers.
  editor_->textCursor().mergeBlockFormat(format);
}

TextRuler::Mark TextRuler::markAt(const QPoint& point) const {
  const int x = point.x() - textLeft();
  // The upper half belongs to the first-line triangle and the lower half to the two indent
  // triangles. When marks overlap, the half decides which one is picked: with all indents 0, a
  // press at x 3 picks Left below the middle and FirstLine above it.
  const bool upper = point.y() < height() / 2;
  auto near = [x](int at) { return std::abs(x - at) <= kMarkHalfWidth + 1; };
  if (upper && near(markPosition(Mark::FirstLine))) return Mark::FirstLine;
  if (!upper && near(markPosition(Mark::Left))) return Mark::Left;
  // Left is tested before Right, so where the two overlap, the left mark is taken.
  if (!upper && near(markPosition(Mark::Right))) return Mark::Right;
  // Fallback: the first-line mark is also found from the lower half when no lower mark is near.
  if (near(markPosition(Mark::FirstLine))) return Mark::FirstLine;
  return Mark::None;
}

void TextRuler::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  const int x0 = textLeft();
  const int width = textWidth();
  const QRect band(x0, 4, width, height() - 8);
  p.fillRect(band, Qt::white);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(band.adjusted(0, 0, -1, -1));

  // A tick every half centimetre, numbers every centimetre.
  const qreal pixelsPerCm = logicalDpiX() / 2.54;
  QFont small = font();
  small.setPixelSize(8);
  p.setFont(small);
  for (int half = 1; half * pixelsPerCm / 2 < width; ++half) {
    const int x = x0 + int(std::lround(half * pixelsPerCm / 2));
    // Even half-steps are whole centimetres and get their number; odd ones get a short tick. The
    // loop stops before the band's right end.
    if (half % 2 == 0) {
      p.drawText(QRect(x - 10, band.top(), 20, band.height()), Qt::AlignCenter, QString::number(half / 2));
    } else {
      p.drawLine(x, band.center().y() - 2, x, band.center().y() + 2);
    }
  }

  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.setBrush(QColor(0xC8, 0xC8, 0xC8));
  // The first-line mark points down from the top edge; the indent marks point up from the bottom
  // edge.
  auto down = [&](int at) {
    const int x = x0 + at;
    p.drawPolygon(QPolygon({QPoint(x - kMarkHalfWidth, 1), QPoint(x + kMarkHalfWidth, 1), QPoint(x, 1 + kMarkHeight)}));
  };
  auto up = [&](int at) {
    const int x = x0 + at;
    const int bottom = height() - 2;
    p.drawPolygon(
        QPolygon({QPoint(x - kMarkHalfWidth, bottom), QPoint(x + kMarkHalfWidth, bottom), QPoint(x, bottom - kMarkHeight)}));
  };
  down(markPosition(Mark::FirstLine));
  up(markPosition(Mark::Left));
  up(markPosition(Mark::Right));
}

void TextRuler::mousePressEvent(QMouseEvent* event) {
  dragging_ = markAt(event->position().toPoint());
  // A press that misses every mark goes to the base class.
  if (dragging_ == Mark::None) QWidget::mousePressEvent(event);
}

void TextRuler::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ == Mark::None) return;
  const int width = textWidth();
  // x is clamped into the text band, from 0 to width.
  const int x = std::clamp(int(event->position().x()) - textLeft(), 0, width);
  switch (dragging_) {
    // The first-line mark is limited in absolute position, then made relative. With a width of 500
    // and a right_ of 20, an x of 470 becomes 460; with a left_ of 40, firstLine_ becomes 420.
    case Mark::FirstLine: firstLine_ = std::clamp(x, 0, width - right_ - kLeast) - left_; break;
    case Mark::Left: {
      // The first line keeps its place while the left indent moves.
      const int first = left_ + firstLine_;
      left_ = std::clamp(x, 0, width - right_ - kLeast);
      firstLine_ = first - left_;
      break;
    }
    // The right mark stays at least kLeast beyond whichever left mark stands further right. With a
    // width of 500, a left_ of 40 and a firstLine_ of 30, the right indent is at most 500 - 70 -
    // 20 = 410.
    case Mark::Right: right_ = std::clamp(width - x, 0, width - std::max(left_, left_ + firstLine_) - kLeast); break;
    case Mark::None: break;
  }
  // Every move writes to the document, so the paragraph reflows while the mark is dragged.
  applyMarks();
  update();
}

void TextRuler::mouseReleaseEvent(QMouseEvent* event) {
  // Clearing dragging_ makes later moves do nothing until a press lands on a mark.
  dragging_ = Mark::None;
  QWidget::mouseReleaseEvent(event);
}

}  // namespace qx
