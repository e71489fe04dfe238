#pragma once
// The editor's ruler: a scale in centimetres over the text with three marks
// the mouse drags, the first-line indent (the upper triangle), the left indent
// (the lower triangle on the left) and the right indent (the lower triangle on
// the right) of the paragraph under the cursor. The marks change only how the
// window shows the paragraph; the text is saved plain.

#include <QWidget>

class QTextEdit;

namespace qx {

class TextRuler : public QWidget {
  Q_OBJECT

 public:
  explicit TextRuler(QTextEdit* editor, QWidget* parent = nullptr);

  QSize sizeHint() const override;

  enum class Mark { None, FirstLine, Left, Right };
  // Where each mark stands, in pixels from the text's left edge.
  int markPosition(Mark mark) const;

 public slots:
  // The marks of the paragraph under the cursor.
  void showParagraph();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int textLeft() const;
  int textWidth() const;
  Mark markAt(const QPoint& point) const;
  void applyMarks();

  QTextEdit* editor_;
  int firstLine_ = 0;  // pixels from the text's left edge
  int left_ = 0;
  int right_ = 0;      // pixels from the text's right edge
  Mark dragging_ = Mark::None;
};

}  // namespace qx
