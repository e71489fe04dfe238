/*
 * Maps the logical (y, x) coordinates of the drawings to device points and forwards lines, shapes,
 * texts and metafile symbols to the DrawTarget held in DrawingState. A point is divided by the
 * horizontal and vertical factors, multiplied by DisplayScale and Zoom, rounded and shifted by the
 * offsets. Pens and fonts come from tables keyed by code and are sized with the same scale, and
 * black mode replaces their colours according to the target. The layer remembers the pen, brush,
 * text colour, background, font and current point it last set, so restoreObjects can select them
 * again after a symbol picture has drawn. The two guards save parts of the state on construction
 * and restore them on destruction, one for zoom, offsets, target and wheel, the other for the
 * switch to printer scaling.
 */
#include "Drawing.h"

#include <cmath>
#include <vector>

#include "Angles.h"
#include "Calendar.h"
#include "Metafile.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// To the nearest whole number, halves to even as the processor rounds.
Extended roundNearest(Extended v) { return std::nearbyint(v); }

// Bounds that keep the conversions to integers defined whatever a settings
// file or a caller hands over; a value that is not a number is the low bound.
constexpr Extended kLargestPenWidth = 100000;
// Upper bound on the dots of one dotted line.
constexpr Extended kMostDots = 100000;
// A NaN fails `v >= low` and so yields `low`: bounded(NaN, 0, 100000) is 0, and bounded(250000, 0,
// 100000) is 100000.
Extended bounded(Extended v, Extended low, Extended high) { return v >= low ? (v <= high ? v : high) : low; }

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kMagenta = 0xFF00FF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kDarkGrey = 0x454545;
constexpr Rgb kGrey = 0x808080;
constexpr Rgb kOrange = 0xFF8040;
constexpr Rgb kOlive = 0xC4C824;

// Base widths of the pen table, in terms of S (and Z).
enum class PenWidth { Quarter, Eighth, PointEight, TwiceZoomed, Zoomed, OneAndHalfth, Half, PointFour };

// A pen code with its colour, a symbolic width that penDesc resolves against the current scale and
// zoom, and whether it draws dashed.
struct PenEntry {
  int code;
  Rgb colour;
  PenWidth width;
  bool dash;
};

// The codes are not contiguous; a code missing here gets a solid black pen in penDesc, a quarter
// of the scale wide below code 10 and an eighth from 10 up.
constexpr PenEntry kPens[] = {
    {0, kBlack, PenWidth::Quarter, false},        {1, kWhite, PenWidth::Quarter, false},
    {2, kRed, PenWidth::Quarter, false},          {3, kGreen, PenWidth::Quarter, false},
    {4, kBlue, PenWidth::Quarter, false},         {5, kAqua, PenWidth::Quarter, false},
    {6, kMagenta, PenWidth::Quarter, false},      {7, kYellow, PenWidth::Quarter, false},
    {8, kDarkGrey, PenWidth::Quarter, false},     {9, kGrey, PenWidth::Quarter, false},
    {10, kBlack, PenWidth::Eighth, false},        {11, kBlue, PenWidth::Eighth, false},
    {12, kRed, PenWidth::Eighth, true},           {13, kRed, PenWidth::Eighth, false},
    {14, kGreen, PenWidth::Eighth, false},        {15, kBlue, PenWidth::Eighth, false},
    {16, kMagenta, PenWidth::Eighth, false},      {17, kWhite, PenWidth::Eighth, false},
    {18, kOrange, PenWidth::Eighth, false},       {22, kRed, PenWidth::PointEight, false},
    {25, kAqua, PenWidth::Eighth, false},         {26, kMagenta, PenWidth::Eighth, true},
    {33, kAqua, PenWidth::PointEight, false},     {58, kGreen, PenWidth::TwiceZoomed, false},
    {59, kGreen, PenWidth::Zoomed, false},        {60, kAqua, PenWidth::Zoomed, false},
    {61, kBlue, PenWidth::Zoomed, false},         {62, kWhite, PenWidth::Zoomed, false},
    {63, kBlack, PenWidth::OneAndHalfth, false},  {64, kRed, PenWidth::Zoomed, false},
    {71, kBlue, PenWidth::Half, false},           {74, kRed, PenWidth::Half, false},
    {75, kAqua, PenWidth::Half, false},           {76, kYellow, PenWidth::Half, false},
    {77, kYellow, PenWidth::PointEight, false},   {78, kOlive, PenWidth::PointFour, false},
    {79, kRed, PenWidth::PointFour, false},       {80, kAqua, PenWidth::PointFour, false},
};

// Linear scan; nullptr for a code not in the table, which every caller turns into black.
const PenEntry* findPen(int code) {
  for (const PenEntry& e : kPens)
    if (e.code == code) return &e;
  return nullptr;
}

// Font height is truncate(round(FontFactor × 30 × Zoom) / divisor), so a smaller divisor gives a
// larger font.
struct FontEntry {
  int code;
  const char* face;
  int divisor;  // N of the height formula
  int width;
  bool italic;
};

// With FontFactor 37 and zoom 1 the cell is 1110: font 0 is 1110 / 38 → 29 high, font 15 is 1110 /
// 27 → 41, font 5 is 1110 / 12 → 92.
constexpr FontEntry kFonts[] = {
    {0, "Arial", 38, 0, false},  {1, "Arial", 30, 0, false},   {2, "Arial", 23, 0, false},
    {3, "Arial", 20, 0, false},  {4, "Arial", 16, 0, false},   {5, "Arial", 12, 0, false},
    {15, "Arial", 27, 0, false}, {16, "Arial", 27, 10, true},  {18, "Arial", 21, 0, false},
    {21, "Courier", 20, 0, false}, {22, "Courier", 22, 0, false}, {33, "Arial", 33, 0, false},
};

// Codes outside the table draw in font 0.
const FontEntry& findFont(int code) {
  for (const FontEntry& e : kFonts)
    if (e.code == code) return e;
  return kFonts[0];
}

// Indexed by element − 1 for elements 1 to 7 only.
constexpr const char* kElementNames[] = {"ElFuo1", "ElTer1", "ElAri1", "ElAcq1", "ElSal2", "ElZol2", "ElMer2"};

// The black-mode letter of a symbol file: "B" drawn on the screen, "N" on paper.
std::string_view blackModeLetter(bool blackMode, TargetKind kind) {
  // Colour drawing adds no letter between the name and the number.
  if (!blackMode) return "";
  return kind == TargetKind::Screen ? "B" : "N";
}

constexpr const char* kTitle = "AstroMorva 3";

}  // namespace

// The scale follows the height alone, so 210 logical units fill it: 840 pixels give DisplayScale 4
// and FontFactor 14.8.
void DrawingState::setScreenSize([[maybe_unused]] int widthPixels, int heightPixels) {
  DisplayScale = Extended(heightPixels) / 210;
  FontFactor = float(DisplayScale * 3.7L);
}

// Copies the five values at construction so the destructor can put them back.
DrawingStateGuard::DrawingStateGuard(DrawingState& state)
    : state_(state),
      zoom_(state.Zoom),
      offsetX_(state.OffsetX),
      offsetY_(state.OffsetY),
      target_(state.Target),
      wheel_(state.Wheel) {}

// Restores on every exit from the guard's scope, exceptions included, whatever was changed in
// between.
DrawingStateGuard::~DrawingStateGuard() {
  state_.Zoom = zoom_;
  state_.OffsetX = offsetX_;
  state_.OffsetY = offsetY_;
  state_.Target = target_;
  state_.Wheel = wheel_;
}

// A page 4200 device units wide gives 4200 / 210 × 0.776 = 15.52.
Extended printerScaleFor(Extended pageWidth) { return pageWidth / 210 * 0.776L; }

// Printer scaling replaces the display scale, sets both circle factors to 1 and takes FontFactor
// from the page width: 4200 / 82 = 51.2 rounds to 51.
PrintScaleGuard::PrintScaleGuard(DrawingState& state, DrawTarget& printer, int pageWidth)
    : state_(state),
      displayScale_(state.DisplayScale),
      horizontalFactor_(state.HorizontalFactor),
      verticalFactor_(state.VerticalFactor),
      target_(state.Target) {
  state_.PrinterScale = printerScaleFor(pageWidth);
  state_.DisplayScale = state_.PrinterScale;
  state_.HorizontalFactor = 1;
  state_.VerticalFactor = 1;
  state_.FontFactor = float(roundNearest(Extended(pageWidth) / 82));
  state_.Target = &printer;
}

PrintScaleGuard::~PrintScaleGuard() {
  state_.DisplayScale = displayScale_;
  state_.HorizontalFactor = horizontalFactor_;
  state_.VerticalFactor = verticalFactor_;
  // FontFactor is not saved; it is recomputed from the restored DisplayScale with the same 3.7 as
  // setScreenSize, here rounded to a whole number.
  state_.FontFactor = float(roundNearest(state_.DisplayScale * 3.7L));
  state_.Target = target_;
}

// The table colour with no black-mode change; black for unknown codes.
Rgb penColour(int code) {
  const PenEntry* e = findPen(code);
  return e ? e->colour : kBlack;
}

int remappedPlanetCode(int code) {
  // One after the other, as the table lists them: 11 becomes 15 before 8
  // becomes 11, so 8 ends at 11.
  if (code == 9) code = 13;
  if (code == 10) code = 14;
  if (code == 11) code = 15;
  if (code == 8) code = 11;
  return code;
}

std::string planetSymbolFile(int code, bool blackMode, TargetKind kind) {
  return planetPictureFile(remappedPlanetCode(code), blackMode, kind);
}

// The picture name joins the folder, "PiaX", the black-mode letter and padZeros(number, 2).
std::string planetPictureFile(int number, bool blackMode, TargetKind kind) {
  std::string name = "Simboli\\PiaX";
  name += blackModeLetter(blackMode, kind);
  name += padZeros(number, 2);
  name += ".emf";
  return name;
}

// The prefix stands between "Seg" and the black-mode letter, so several sets of sign pictures
// share one numbering.
std::string signSymbolFile(int sign, std::string_view prefix, bool blackMode, TargetKind kind) {
  std::string name = "Zodiaco\\Seg";
  name += prefix;
  name += blackModeLetter(blackMode, kind);
  name += padZeros(sign, 2);
  name += ".emf";
  return name;
}

std::string elementSymbolFile(int element, bool blackMode, TargetKind kind) {
  // A number outside 1..7 names no picture: the read fails on "Simboli\\.emf".
  std::string name = "Simboli\\";
  if (element >= 1 && element <= 7) name += kElementNames[element - 1];
  name += blackModeLetter(blackMode, kind);
  name += ".emf";
  return name;
}

Drawing::Drawing(DrawingState& state, MetafileCache& symbols) : state_(state), symbols_(symbols) {}

// False also when no target is set.
bool Drawing::onScreen() const { return state_.Target && state_.Target->kind() == TargetKind::Screen; }

// The arguments come as (y, x) but the device point is (x, y). With factor 1, scale 4, zoom 1 and
// offset 0, x = 100 maps to 400.
DevicePoint Drawing::map(Extended y, Extended x) const {
  const Extended s = state_.DisplayScale, z = state_.Zoom;
  return {double(roundNearest(x / state_.HorizontalFactor * s * z) + state_.OffsetX),
          double(roundNearest(y / state_.VerticalFactor * s * z) + state_.OffsetY)};
}

// current_ is kept so restoreObjects can return the target to this point.
void Drawing::moveTo(Extended y, Extended x) {
  current_ = map(y, x);
  target().moveTo(current_);
}

void Drawing::lineTo(Extended y, Extended x) {
  current_ = map(y, x);
  target().lineTo(current_);
}

void Drawing::line(Extended y1, Extended x1, Extended y2, Extended x2) {
  moveTo(y1, x1);
  lineTo(y2, x2);
}

// On the screen at zoom 1 the target's own arc draws the circle; otherwise 72 chords of 5° start
// at the top (y − r), pass x + r at step 18 and come back to the top at step 72.
void Drawing::circle(Extended r, Extended y, Extended x) {
  if (onScreen() && state_.Zoom == 1) {
    const DevicePoint topLeft = map(y - r, x - r), bottomRight = map(y + r, x + r);
    // Start and end on the same ray: the whole ellipse.
    const DevicePoint start = map(y, x + r);
    target().arc({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, start, start);
    return;
  }
  moveTo(y - r, x);
  for (int step = 1; step <= 72; ++step) {
    const SinCos sc = sinCosDegrees(Extended(5 * step));
    lineTo(y - r * sc.cos, x + r * sc.sin);
  }
}

void Drawing::ellipse(Extended y1, Extended x1, Extended y2, Extended x2) {
  const DevicePoint a = map(y1, x1), b = map(y2, x2);
  target().ellipse({a.x, a.y, b.x, b.y});
}

void Drawing::rectangle(Extended y1, Extended x1, Extended y2, Extended x2) {
  const DevicePoint a = map(y1, x1), b = map(y2, x2);
  target().rectangle({a.x, a.y, b.x, b.y});
}

void Drawing::textLeft(std::string_view s, int font, Extended y, Extended x) { text(s, font, y, x, TextAlign::Left); }

void Drawing::textRight(std::string_view s, int font, Extended y, Extended x) { text(s, font, y, x, TextAlign::Right); }

void Drawing::textCentred(std::string_view s, int font, Extended y, Extended x) {
  text(s, font, y, x, TextAlign::Centre);
}

// In black mode the role-0 colour replaces any text colour set before the call.
void Drawing::text(std::string_view s, int font, Extended y, Extended x, TextAlign align) {
  const FontDesc chosen = fontDesc(font);
  target().selectFont(chosen);
  font_ = chosen;
  if (state_.BlackMode) setTextColourRole(0);
  target().text(map(y, x), align, s);
  font_.reset();  // released: the next text selects its own
}

// At scale 4 a Quarter pen is 1 unit wide, and an Eighth one is 0.5, which rounds to 0 because
// halves go to even; LineThicknessFactor then multiplies the base width.
PenDesc Drawing::penDesc(int code) const {
  const Extended s = state_.DisplayScale, z = state_.Zoom;
  const PenEntry* e = findPen(code);
  Extended base = code < 10 ? s / 4 : s / 8;
  if (e) {
    switch (e->width) {
      case PenWidth::Quarter: base = s / 4; break;
      case PenWidth::Eighth: base = s / 8; break;
      case PenWidth::PointEight: base = s * 0.8L; break;
      case PenWidth::TwiceZoomed: base = s * z * 2; break;
      case PenWidth::Zoomed: base = s * z; break;
      case PenWidth::OneAndHalfth: base = s / 1.5L; break;
      case PenWidth::Half: base = s / 2; break;
      case PenWidth::PointFour: base = s * 0.4L; break;
    }
  }
  PenDesc pen;
  pen.style = e && e->dash ? PenStyle::Dash : PenStyle::Solid;
  // Within the range of device widths whatever the factors hold.
  pen.width = int(bounded(roundNearest(base * state_.LineThicknessFactor), 0, kLargestPenWidth));
  pen.colour = e ? e->colour : kBlack;
  // White pens stay white; every other colour becomes white on the screen and black on paper.
  if (state_.BlackMode && pen.colour != kWhite) pen.colour = onScreen() ? kWhite : kBlack;
  return pen;
}

// Zoom enters the cell size, so fonts grow with the drawing.
FontDesc Drawing::fontDesc(int code) const {
  const FontEntry& e = findFont(code);
  FontDesc font;
  font.face = e.face;
  const Extended cell = roundNearest(Extended(state_.FontFactor) * 30 * state_.Zoom);
  font.height = int(truncate(cell / e.divisor));
  font.width = e.width;
  font.italic = e.italic;
  const bool arial = font.face == "Arial";
  font.weight = arial ? 10 : 0;  // the Courier fonts leave the weight to the face
  font.quality = arial ? 2 : 0;
  return font;
}

// The apply methods record what they select so restoreObjects can select it again.
void Drawing::applyPen(const PenDesc& pen) {
  pen_ = pen;
  target().selectPen(pen);
}

void Drawing::applyBrush(const BrushDesc& brush) {
  brush_ = brush;
  target().selectBrush(brush);
}

void Drawing::applyTextColour(Rgb colour) {
  textColour_ = colour;
  target().setTextColour(colour);
}

void Drawing::selectPen(int code) { applyPen(penDesc(code)); }

// Roles 0, 4 and 10 choose between a screen pen and a paper pen; roles 2 and 7 change the pen only
// on the screen; other roles select nothing.
void Drawing::selectRolePen(int role) {
  const bool screen = onScreen();
  switch (role) {
    case 0: selectPen(screen ? 1 : 0); break;
    case 4: selectPen(screen ? 5 : 4); break;
    case 10: selectPen(screen ? 17 : 10); break;
    case 2: if (screen) selectPen(7); break;  // on paper the pen in use stays
    case 7: if (screen) selectPen(2); break;
    default: break;
  }
}

// A white brush is kept in black mode.
void Drawing::selectBrush(Rgb colour) {
  if (state_.BlackMode && colour != kWhite) {
    const bool screen = onScreen();
    // The sheet window draws its fills in the background colour (black on the
    // screen, white paper); other drawings fill with the drawing colour.
    if (state_.OwnerWindow)
      colour = screen ? kBlack : kWhite;
    else
      colour = screen ? kWhite : kBlack;
  }
  applyBrush({colour, false});
}

void Drawing::setTextColourRole(int role) {
  const bool screen = onScreen();
  switch (role) {
    case 0: applyTextColour(screen ? kWhite : kBlack); break;
    case 4: applyTextColour(screen ? kAqua : kBlue); break;
    default: break;  // the other roles keep the text colour in use
  }
}

void Drawing::setTextColour(Rgb colour) { applyTextColour(colour); }

void Drawing::setTextBackground(bool opaque, Rgb colour) {
  textOpaque_ = opaque;
  textBackground_ = colour;
  target().setTextBackground(opaque, colour);
}

// Because text() clears font_ after each string, a font is normally reselected only if a picture
// draws while a text is in progress.
void Drawing::restoreObjects() {
  DrawTarget& t = target();
  t.selectPen(pen_);
  t.selectBrush(brush_);
  t.setTextColour(textColour_);
  t.setTextBackground(textOpaque_, textBackground_);
  if (font_) t.selectFont(*font_);
  t.moveTo(current_);
}

// Nothing is drawn on the screen while the owning window is hidden. The box is square, size ×
// scale × zoom wide, and unlike its centre it ignores the circle factors.
void Drawing::symbol(const std::string& file, Extended size, Extended y, Extended x) {
  if (onScreen() && state_.OwnerWindow && !state_.OwnerVisible) return;
  // Whatever the picture selects, and also when it cannot be read, the layer's
  // own pen, brush and colours are in use again afterwards.
  struct Restore {
    Drawing& drawing;
    ~Restore() { drawing.restoreObjects(); }
  } restore{*this};
  const Metafile& picture = symbols_.get(file);
  const DevicePoint centre = map(y, x);
  const Extended half = size * state_.DisplayScale * state_.Zoom / 2;
  const DeviceRect box{double(roundNearest(centre.x - half)), double(roundNearest(centre.y - half)),
                       double(roundNearest(centre.x + half)), double(roundNearest(centre.y + half))};
  target().drawMetafile(picture, box);
}

void Drawing::planetSymbol(int code, Extended size, Extended y, Extended x) {
  symbol(planetSymbolFile(code, state_.BlackMode, target().kind()), size, y, x);
}

void Drawing::planetPicture(int number, Extended size, Extended y, Extended x) {
  symbol(planetPictureFile(number, state_.BlackMode, target().kind()), size, y, x);
}

void Drawing::signSymbol(int sign, std::string_view prefix, Extended size, Extended y, Extended x) {
  symbol(signSymbolFile(sign, prefix, state_.BlackMode, target().kind()), size, y, x);
}

void Drawing::elementSymbol(int element, Extended size, Extended y, Extended x) {
  symbol(elementSymbolFile(element, state_.BlackMode, target().kind()), size, y, x);
}

// Fifteen dashes, each 2/44 of the segment with gaps of 1/44; the last runs from 42/44 to 44/44,
// so the line ends exactly at its end point.
void Drawing::dashedLine(Extended y1, Extended x1, Extended y2, Extended x2) {
  const Extended dy = y2 - y1, dx = x2 - x1;
  for (int dash = 0; dash < 15; ++dash) {
    const Extended from = Extended(3 * dash) / 44, to = Extended(3 * dash + 2) / 44;
    moveTo(y1 + dy * from, x1 + dx * from);
    lineTo(y1 + dy * to, x1 + dx * to);
  }
}

// Dots fall every 3 / (span − 1) of the segment, with span 1.8 times its length. A length of 10
// gives span 18, step 3/17 ≈ 0.176 and round(18 / 3) = 6 dots, the last at about 0.88 of the way.
void Drawing::dottedLine(Extended y1, Extended x1, Extended y2, Extended x2, bool fine) {
  const Extended r = fine ? 0.3L : 0.5L;
  const auto dot = [&](Extended y, Extended x) { ellipse(y - r, x - r, y + r, x + r); };
  const Extended dy = y2 - y1, dx = x2 - x1;
  const Extended span = 1.8L * std::sqrt(dy * dy + dx * dx);
  // The step is 3 / (span - 1) of the segment; a segment too short for that
  // to be a positive step gets one dot at its start.
  if (!(span - 1 > 0)) {
    // The negated test also sends a NaN span here.
    dot(y1, x1);
    return;
  }
  const Extended step = 3 / (span - 1);
  // A segment off any page gets no more dots than a page could hold.
  const long dots = long(bounded(roundNearest(span / 3), 0, kMostDots));
  for (long i = 0; i < dots; ++i) dot(y1 + dy * (i * step), x1 + dx * (i * step));
}

// Outlines the printable page in yellow pen 7 on the screen, 278 units wide and 202 or 405 high by
// orientation, when a printer is available.
void Drawing::pageFrame() {
  if (!onScreen() || !state_.PrinterAvailable) return;
  const Extended h = state_.PrinterLandscape ? 202 : 405;
  selectPen(7);
  moveTo(1, 1);
  lineTo(1, 279);
  lineTo(h, 279);
  lineTo(h, 1);
  lineTo(1, 1);
}

// c and d are the badge position with the factors divided out. The polygon is scaled without them,
// while the rectangle and the title multiply them back in, so map's division cancels and all three
// share the same unfactored position.
void Drawing::titleBox(Extended a, Extended b) {
  const Extended hf = state_.HorizontalFactor, vf = state_.VerticalFactor;
  const Extended c = (b + 5) / hf, d = (a + 130) / vf;
  const Extended k = state_.DisplayScale * state_.Zoom;
  // The badge's outline is placed with the factors already taken out of c and
  // d, so its points are scaled without them.
  const auto raw = [&](Extended u, Extended v) {
    return DevicePoint{double(roundNearest(u * k) + state_.OffsetX), double(roundNearest(v * k) + state_.OffsetY)};
  };
  const std::vector<DevicePoint> outline = {raw(c + 10, d - 2), raw(c + 25, d + 7), raw(c + 10, d + 12),
                                            raw(c + 20, d - 2), raw(c + 20, d + 13), raw(c + 10, d - 2)};
  const bool black = state_.BlackMode;
  selectPen(2);
  if (!black) selectBrush(0xFFFF00);
  target().polygon(outline);
  selectPen(2);
  if (!black) selectBrush(kRed);
  rectangle(d * vf, (c - 1) * hf, (d + 5) * vf, (c + 30) * hf);
  // In black mode no fills are chosen, so the target's current brush fills the badge.
  if (black) {
    setTextColourRole(4);
    textLeft(kTitle, 15, (d + 0.5L) * vf, c * hf);
    return;
  }
  // The red text box belongs to the title only; later texts are drawn on the
  // background that was in use before.
  const bool opaque = textOpaque_;
  const Rgb background = textBackground_;
  setTextColour(kWhite);
  setTextBackground(true, kRed);
  textLeft(kTitle, 15, (d + 0.5L) * vf, (c + 1) * hf);
  setTextBackground(opaque, background);
}

// The date stands right-aligned at (a, b) in font 1, with the user's display name 4 units below in
// font 15.
void Drawing::dateAndUserStamp(Extended a, Extended b) {
  setTextColourRole(0);
  textRight(todayText(), 1, a, b);
  textRight(state_.UserDisplayName, 15, a + 4, b);
}

}  // namespace qx
