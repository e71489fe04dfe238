/*
 * Each pen, brush, font or text-colour setter first updates `current_` and then calls `record`.
 * `record` appends a `DrawCall` that carries a copy of all the objects then in effect. Each
 * drawing call also goes through `record` and then fills in only its own geometry or text.
 * `calls_` therefore holds the whole drawing history in order. `callsOf`, `count` and `dump` only
 * read it, and `clearCalls` empties it without touching `current_`.
 */
#pragma once
// A test double of the drawing layer: a drawing target that draws nothing and
// keeps a list of the calls it received, each with its device coordinates and
// the pen, brush, font and text colours in effect, so that a test can check
// what a picture would draw on the screen, on a printer page or in a metafile.
// Header-only test support: a test that includes it needs only the
// presentation library.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DrawTarget.h"
#include "Metafile.h"

namespace qx {

// Each value corresponds to one `DrawTarget` override below; `drawOpName` gives its text.
enum class DrawOp {
  SelectPen,
  SelectBrush,
  SelectFont,
  SetTextColour,
  SetTextBackground,
  MoveTo,
  LineTo,
  Arc,
  Ellipse,
  Rectangle,
  Polygon,
  PolyPolygon,
  Text,
  Clear,
  DrawMetafile,
};

const char* drawOpName(DrawOp op);

// Fields that an operation does not use keep their default values.
struct DrawCall {
  DrawOp op = DrawOp::MoveTo;
  // MoveTo, LineTo, Text: the point; Arc: start and end; Polygon: its points.
  std::vector<DevicePoint> points;
  std::vector<std::vector<DevicePoint>> polygons;  // PolyPolygon
  DeviceRect box;                                  // Arc, Ellipse, Rectangle, DrawMetafile
  std::string text;                                // Text (Windows-1252); DrawMetafile: the metafile's name
  TextAlign align = TextAlign::Left;
  Rgb colour = kBlack;                             // Clear
  // The objects in effect once the call was made (for a selection, the new one).
  PenDesc pen;
  BrushDesc brush;
  std::optional<FontDesc> font;  // none until a font is selected
  Rgb textColour = kBlack;
  bool textOpaque = false;
  Rgb textBackground = kWhite;
};

class RecordingTarget : public DrawTarget {
 public:
  // The kind defaults to the screen; `setKind` lets one target stand in for a printer or a
  // metafile within the same test.
  explicit RecordingTarget(TargetKind kind = TargetKind::Screen) : kind_(kind) {}

  TargetKind kind() const override { return kind_; }
  void setKind(TargetKind kind) { kind_ = kind; }

  // Also play the metafiles drawn (their records follow the DrawMetafile
  // call); off at first, so a symbol is one call.
  void setPlayMetafiles(bool play) { playMetafiles_ = play; }

  void selectPen(const PenDesc& pen) override;
  void selectBrush(const BrushDesc& brush) override;
  void selectFont(const FontDesc& font) override;
  void setTextColour(Rgb colour) override;
  void setTextBackground(bool opaque, Rgb colour) override;
  void moveTo(DevicePoint p) override;
  void lineTo(DevicePoint p) override;
  void arc(const DeviceRect& box, DevicePoint start, DevicePoint end) override;
  void ellipse(const DeviceRect& box) override;
  void rectangle(const DeviceRect& box) override;
  void polygon(const std::vector<DevicePoint>& points) override;
  void polyPolygon(const std::vector<std::vector<DevicePoint>>& polygons) override;
  void text(DevicePoint p, TextAlign align, std::string_view cp1252) override;
  void clear(Rgb colour) override;
  void drawMetafile(const Metafile& metafile, const DeviceRect& box) override;

  const std::vector<DrawCall>& calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<DrawCall> callsOf(DrawOp op) const;
  std::size_t count(DrawOp op) const;
  // Forgets the calls; the selected objects stay in effect.
  void clearCalls() { calls_.clear(); }

  // The objects in effect now.
  const PenDesc& pen() const { return current_.pen; }
  const BrushDesc& brush() const { return current_.brush; }
  const std::optional<FontDesc>& font() const { return current_.font; }
  Rgb textColour() const { return current_.textColour; }

  // One line per call, for reading a failing test's output.
  std::string dump() const;

 private:
  // The returned reference points into `calls_` and is valid only until the next append, so
  // callers fill it in at once.
  DrawCall& record(DrawOp op);

  TargetKind kind_;
  bool playMetafiles_ = false;
  // Holds the objects in effect; its operation, points and box are never read.
  DrawCall current_;  // only its object fields are used
  std::vector<DrawCall> calls_;
};

std::string describe(const DrawCall& call);

namespace recording_detail {

// Keeps the low 24 bits and prints six upper-case hex digits; for example 0x12ABCDEF gives
// "#ABCDEF". Eight bytes hold the hash sign, six digits and the terminator.
inline std::string colourText(Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%06X", unsigned(c & 0xFFFFFF));
  return buffer;
}

// `%g` drops trailing zeros: 2.0 prints as "2" and 0.5 as "0.5".
inline std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

inline std::string pointText(DevicePoint p) { return "(" + number(p.x) + "," + number(p.y) + ")"; }

inline std::string boxText(const DeviceRect& r) {
  return "[" + number(r.left) + "," + number(r.top) + " " + number(r.right) + "," + number(r.bottom) + "]";
}

inline std::string pointsText(const std::vector<DevicePoint>& points) {
  std::string s;
  for (const DevicePoint& p : points) s += pointText(p);
  return s;
}

// Values outside the three named styles print as "?".
inline const char* penStyleName(PenStyle s) {
  switch (s) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Null: return "null";
  }
  return "?";
}

}  // namespace recording_detail

inline const char* drawOpName(DrawOp op) {
  switch (op) {
    case DrawOp::SelectPen: return "selectPen";
    case DrawOp::SelectBrush: return "selectBrush";
    case DrawOp::SelectFont: return "selectFont";
    case DrawOp::SetTextColour: return "setTextColour";
    case DrawOp::SetTextBackground: return "setTextBackground";
    case DrawOp::MoveTo: return "moveTo";
    case DrawOp::LineTo: return "lineTo";
    case DrawOp::Arc: return "arc";
    case DrawOp::Ellipse: return "ellipse";
    case DrawOp::Rectangle: return "rectangle";
    case DrawOp::Polygon: return "polygon";
    case DrawOp::PolyPolygon: return "polyPolygon";
    case DrawOp::Text: return "text";
    case DrawOp::Clear: return "clear";
    case DrawOp::DrawMetafile: return "drawMetafile";
  }
  return "?";
}

// Builds one line: the operation's name followed by only the fields that operation sets. For
// example, `lineTo` at (10,20) gives "lineTo (10,20)".
inline std::string describe(const DrawCall& c) {
  using namespace recording_detail;
  std::string s = drawOpName(c.op);
  switch (c.op) {
    case DrawOp::SelectPen:
      s += std::string(" ") + penStyleName(c.pen.style) + " " + std::to_string(c.pen.width) + " " +
           colourText(c.pen.colour);
      break;
    // A hollow brush prints "hollow" and no colour.
    case DrawOp::SelectBrush: s += c.brush.hollow ? " hollow" : " " + colourText(c.brush.colour); break;
    case DrawOp::SelectFont:
      // With no font recorded, only the name "selectFont" is printed.
      if (c.font)
        s += " " + c.font->face + " h" + std::to_string(c.font->height) + " w" + std::to_string(c.font->width) +
             " weight " + std::to_string(c.font->weight) + (c.font->italic ? " italic" : "");
      break;
    case DrawOp::SetTextColour: s += " " + colourText(c.textColour); break;
    case DrawOp::SetTextBackground:
      s += c.textOpaque ? " opaque " + colourText(c.textBackground) : " transparent";
      break;
    case DrawOp::MoveTo:
    case DrawOp::LineTo: s += " " + pointsText(c.points); break;
    case DrawOp::Arc: s += " " + boxText(c.box) + " " + pointsText(c.points); break;
    case DrawOp::Ellipse:
    case DrawOp::Rectangle: s += " " + boxText(c.box); break;
    case DrawOp::Polygon: s += " " + pointsText(c.points); break;
    case DrawOp::PolyPolygon:
      for (const auto& polygon : c.polygons) s += " {" + pointsText(polygon) + "}";
      break;
    case DrawOp::Text: {
      const char* align = c.align == TextAlign::Left ? "left" : c.align == TextAlign::Right ? "right" : "centre";
      // A text call with no point prints the default point instead of failing.
      s += " " + pointText(c.points.empty() ? DevicePoint{} : c.points[0]) + " " + align + " \"" + c.text + "\" " +
           colourText(c.textColour);
      break;
    }
    case DrawOp::Clear: s += " " + colourText(c.colour); break;
    case DrawOp::DrawMetafile: s += " \"" + c.text + "\" " + boxText(c.box); break;
  }
  return s;
}

// Copying the current objects makes each recorded call show the state at that moment, not the
// state when the test inspects it.
inline DrawCall& RecordingTarget::record(DrawOp op) {
  DrawCall& c = calls_.emplace_back();
  c.op = op;
  c.pen = current_.pen;
  c.brush = current_.brush;
  c.font = current_.font;
  c.textColour = current_.textColour;
  c.textOpaque = current_.textOpaque;
  c.textBackground = current_.textBackground;
  return c;
}

// The pen is updated before `record` runs, so the selection call itself carries the new pen.
inline void RecordingTarget::selectPen(const PenDesc& pen) {
  current_.pen = pen;
  record(DrawOp::SelectPen);
}

inline void RecordingTarget::selectBrush(const BrushDesc& brush) {
  current_.brush = brush;
  record(DrawOp::SelectBrush);
}

inline void RecordingTarget::selectFont(const FontDesc& font) {
  current_.font = font;
  record(DrawOp::SelectFont);
}

inline void RecordingTarget::setTextColour(Rgb colour) {
  current_.textColour = colour;
  record(DrawOp::SetTextColour);
}

inline void RecordingTarget::setTextBackground(bool opaque, Rgb colour) {
  current_.textOpaque = opaque;
  current_.textBackground = colour;
  record(DrawOp::SetTextBackground);
}

// Move and line calls store their single point in `points`.
inline void RecordingTarget::moveTo(DevicePoint p) { record(DrawOp::MoveTo).points = {p}; }

inline void RecordingTarget::lineTo(DevicePoint p) { record(DrawOp::LineTo).points = {p}; }

inline void RecordingTarget::arc(const DeviceRect& box, DevicePoint start, DevicePoint end) {
  DrawCall& c = record(DrawOp::Arc);
  c.box = box;
  c.points = {start, end};
}

inline void RecordingTarget::ellipse(const DeviceRect& box) { record(DrawOp::Ellipse).box = box; }

inline void RecordingTarget::rectangle(const DeviceRect& box) { record(DrawOp::Rectangle).box = box; }

inline void RecordingTarget::polygon(const std::vector<DevicePoint>& points) { record(DrawOp::Polygon).points = points; }

inline void RecordingTarget::polyPolygon(const std::vector<std::vector<DevicePoint>>& polygons) {
  record(DrawOp::PolyPolygon).polygons = polygons;
}

inline void RecordingTarget::text(DevicePoint p, TextAlign align, std::string_view cp1252) {
  DrawCall& c = record(DrawOp::Text);
  c.points = {p};
  c.align = align;
  // The characters are copied because the view may not outlive the call.
  c.text = std::string(cp1252);
}

inline void RecordingTarget::clear(Rgb colour) { record(DrawOp::Clear).colour = colour; }

inline void RecordingTarget::drawMetafile(const Metafile& metafile, const DeviceRect& box) {
  DrawCall& c = record(DrawOp::DrawMetafile);
  c.text = metafile.name();
  c.box = box;
  // The call is recorded before the base class plays the metafile, so the metafile's own records
  // follow it in `calls_`.
  if (playMetafiles_) DrawTarget::drawMetafile(metafile, box);
}

// Returns copies of the matching calls, in recording order.
inline std::vector<DrawCall> RecordingTarget::callsOf(DrawOp op) const {
  std::vector<DrawCall> result;
  for (const DrawCall& c : calls_)
    if (c.op == op) result.push_back(c);
  return result;
}

inline std::size_t RecordingTarget::count(DrawOp op) const {
  return std::size_t(std::count_if(calls_.begin(), calls_.end(), [op](const DrawCall& c) { return c.op == op; }));
}

// Each call gives one newline-ended line; with no calls the result is empty.
inline std::string RecordingTarget::dump() const {
  std::string s;
  for (const DrawCall& c : calls_) s += describe(c) + "\n";
  return s;
}

}  // namespace qx
