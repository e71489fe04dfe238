/*
 * Drives the sheet window without any GUI toolkit. `open` takes a `SheetData` snapshot through
 * `prepareSheetData` and sets the shell's shared `DrawingState`. After that, zoom, wheel, drag and
 * reset change only that state's `Zoom` and offsets, and the model's `style_`. Screen drawing,
 * printing and metafile saving all draw through `drawSheetOnTarget`, which does nothing until
 * `open` has run and after `close`. A typed metafile name goes through `accept`, which keeps the
 * last accepted name in `metafileName_`. Saving and showing then use that stored name.
 */
#include "SheetWindowModel.h"

#include <cmath>

#include "EmfWriter.h"
#include "IoError.h"
#include "MetafileOrientations.h"
#include "SheetData.h"
#include "ShellState.h"
#include "Sheets.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// The shell's choice of sheet, as the main window's command left it.
int chosenSheetCode(const ShellState& shell) { return shell.sheetCode(); }
// Any orientation other than "L", an empty one included, is taken as portrait.
bool chosenSheetIsPortrait(const ShellState& shell) { return shell.sheetOrientation() != "L"; }

Extended roundNearest(Extended v) { return std::nearbyint(v); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> metafileNames() {
  std::vector<std::string> names;
  // For example, k = 3 gives "GRAF03.EMF"; the loop runs from 1 to `kMetafileCount`.
  for (int k = 1; k <= kMetafileCount; ++k) names.push_back("GRAF" + padZeros(k, 2) + ".EMF");
  return names;
}

MetafileNameCheck checkMetafileName(std::string_view typed) {
  const std::string text = trimmed(typed);
  const std::size_t dot = text.find('.');
  // The comparison is case-sensitive and takes up to 10 characters from the dot. ".emf" is
  // refused, and so is "GRAF01.EMF.BAK", because its tail is longer than ".EMF".
  if (dot != std::string::npos && text.substr(dot, 10) != ".EMF") return {std::nullopt, std::string(kWrongExtensionMessage)};
  // With no dot, `npos` keeps the whole text as the stem.
  const std::string stem = text.substr(0, dot);
  const bool graf = stem.size() == 6 && upper(stem[0]) == 'G' && upper(stem[1]) == 'R' && upper(stem[2]) == 'A' &&
                    upper(stem[3]) == 'F' && isDigit(stem[4]) && isDigit(stem[5]);
  // A stem that fails the pattern gets number 0, which the range check refuses. "graf07" is
  // accepted and normalised to "GRAF07.EMF".
  const int number = graf ? (stem[4] - '0') * 10 + (stem[5] - '0') : 0;
  if (number < 1 || number > kMetafileCount) return {std::nullopt, std::string(kMetafileNameRefused)};
  return {"GRAF" + padZeros(number, 2) + ".EMF", {}};
}

ViewerSize metafileViewerSize(char orientation, int screenWidth, int screenHeight) {
  const bool landscape = orientation == kLandscape;
  ViewerSize size = landscape ? ViewerSize{660, 510} : ViewerSize{450, 680};
  // A zero width would divide by zero, so the default size is kept.
  if (screenWidth > 0) {
    const double ratio = double(screenHeight) / double(screenWidth);
    // A 1280 x 800 screen has a ratio of 0.625, so a landscape viewer becomes 755 x 510.
    if (ratio > 0.62 && ratio < 0.63) size.width = landscape ? 755 : 525;
  }
  return size;
}

std::string metafileViewerCaption(const WorkFolder& folder, std::string_view metafileName) {
  return folder.resolve("Emf\\" + std::string(metafileName)).string() + "   ";
}

std::optional<Metafile> loadSavedMetafile(const WorkFolder& folder, std::string_view metafileName) {
  const std::string file = "Emf\\" + std::string(metafileName);
  // A missing file gives no metafile without attempting a read.
  if (!folder.exists(file)) return std::nullopt;
  return readMetafile(folder, file);
}

std::vector<std::uint8_t> recordSheetMetafile(DrawingState& state, int screenWidth, int screenHeight, bool portrait,
                                              double pixelsPerMillimetre, const std::function<void()>& draw) {
  // A portrait page is recorded twice the screen's height.
  EmfWriter writer(screenWidth, portrait ? 2 * screenHeight : screenHeight, pixelsPerMillimetre);
  {
    // The guard restores `Target` and the rest of the state when the block ends, even if `draw`
    // throws. `finish` runs only after a draw that completed.
    const DrawingStateGuard keep(state);
    state.Target = &writer;
    draw();
  }
  return writer.finish();
}

SheetWindowModel::SheetWindowModel(ShellState& shell)
    : shell_(shell), symbols_(std::make_unique<MetafileCache>(shell.folder())) {}

SheetWindowModel::~SheetWindowModel() = default;

void SheetWindowModel::open(int screenWidth, int screenHeight) {
  DrawingState& state = shell_.drawing();
  const int code = chosenSheetCode(shell_);
  // This runs before any state is touched, so when it throws, nothing below runs and the drawing
  // state is left as it was.
  data_ = std::make_unique<SheetData>(
      prepareSheetData(shell_.folder(), shell_.engine(), shell_.orbSettings(), code));

  state.OwnerWindow = true;
  state.OwnerVisible = true;
  style_ = AspectFigureStyle::Lines;
  dragging_ = false;
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  // Zooming keeps this point fixed.
  centreX_ = screenWidth / 2;
  centreY_ = screenHeight / 2;

  const bool portrait = chosenSheetIsPortrait(shell_);
  // `wholeHeight` reads this orientation through `portraitView`, so it must be set first.
  state.PrinterLandscape = !portrait;
  state.Zoom = 1;
  state.OffsetX = 0;
  state.OffsetY = 0;
  wholeHeight();
}

void SheetWindowModel::close() {
  DrawingState& state = shell_.drawing();
  state.Zoom = 1;
  state.OffsetX = 0;
  state.OffsetY = 0;
  state.OwnerWindow = false;
  state.BlackMode = false;
  style_ = AspectFigureStyle::Lines;
  dragging_ = false;
  // Once the data is gone, `isOpen` is false and drawing, printing and saving do nothing.
  data_.reset();
}

// Before `open`, or after `close`, this reports the shell's current choice.
int SheetWindowModel::sheetCode() const { return data_ ? data_->sheetCode : chosenSheetCode(shell_); }

bool SheetWindowModel::printerAvailable() const { return shell_.drawing().PrinterAvailable; }

bool SheetWindowModel::printerLandscape() const { return shell_.drawing().PrinterLandscape; }

void SheetWindowModel::setPrinterLandscape(bool landscape) { shell_.drawing().PrinterLandscape = landscape; }

bool SheetWindowModel::portraitView() const { return !printerLandscape(); }

std::string_view SheetWindowModel::orientationGlyph() const { return printerLandscape() ? "SetupL" : "SetupP"; }

std::string_view SheetWindowModel::colourGlyph() const { return shell_.drawing().BlackMode ? "StNero" : "StColor"; }

std::string_view SheetWindowModel::aspectGlyph() const {
  return style_ == AspectFigureStyle::Lines ? "LinLos" : "LosLin";
}

void SheetWindowModel::drawSheetOnTarget() {
  if (!data_) return;
  Drawing drawing(shell_.drawing(), *symbols_);
  drawSheet(drawing, *data_, style_);
}

void SheetWindowModel::drawScreen(DrawTarget& screen) {
  DrawingState& state = shell_.drawing();
  // `Target` and the offsets return to their previous values when the method ends, so the drag
  // shift added below is only temporary.
  const DrawingStateGuard keep(state);
  state.Target = &screen;
  screen.clear(kBlack);
  // The screen is cleared even when no sheet is open.
  if (!data_) return;
  // `dragShiftX` is 0 unless a drag is in progress.
  state.OffsetX += dragShiftX();
  state.OffsetY += dragShiftY();
  drawSheetOnTarget();
  Drawing drawing(state, *symbols_);
  drawing.pageFrame();
}

namespace {

// The zoom keeps the middle of the screen in place.
void zoomTo(DrawingState& state, Extended zoom, int centreX, int centreY) {
  const Extended z = state.Zoom;
  const auto shift = [&](int c) {
    // Going from zoom 1 to 1.15 with centre 400 gives round(400 - 460) - round(400 - 400) = -60. A
    // point that was at the centre is drawn at 460 - 60 = 400.
    return std::int32_t(roundNearest(c - zoom * c) - roundNearest(c - z * c));
  };
  state.OffsetX += shift(centreX);
  state.OffsetY += shift(centreY);
  state.Zoom = zoom;
}

}  // namespace

void SheetWindowModel::zoomIn() {
  DrawingState& state = shell_.drawing();
  // The zoom is clamped, so 3.9 × 1.15 = 4.485 becomes 4.
  zoomTo(state, std::min(state.Zoom * kZoomStep, kMaxZoom), centreX_, centreY_);
}

void SheetWindowModel::zoomOut() {
  DrawingState& state = shell_.drawing();
  zoomTo(state, std::max(state.Zoom / kZoomStep, kMinZoom), centreX_, centreY_);
}

void SheetWindowModel::wholeHeight() {
  DrawingState& state = shell_.drawing();
  if (portraitView()) {
    // In portrait the sheet is shown at half size, shifted a quarter of the screen to the right.
    state.Zoom = 0.5L;
    state.OffsetX = screenWidth_ / 4;
  } else {
    state.Zoom = 1;
    state.OffsetX = 0;
  }
  state.OffsetY = 0;
}

void SheetWindowModel::wholeWidth() { resetView(); }

void SheetWindowModel::resetView() {
  DrawingState& state = shell_.drawing();
  state.Zoom = 1;
  state.OffsetX = 0;
  state.OffsetY = 0;
}

void SheetWindowModel::scrollWheel(bool down) { shell_.drawing().OffsetY += down ? kWheelScrollStep : -kWheelScrollStep; }

void SheetWindowModel::pressMouse(int x, int y) {
  dragging_ = true;
  pressX_ = x;
  pressY_ = y;
  shiftX_ = 0;
  shiftY_ = 0;
}

bool SheetWindowModel::moveMouse(int x, int y) {
  // A move without a press is ignored and reports false.
  if (!dragging_) return false;
  shiftX_ = x - pressX_;
  shiftY_ = y - pressY_;
  return true;
}

void SheetWindowModel::releaseMouse(int x, int y) {
  if (!dragging_) return;
  DrawingState& state = shell_.drawing();
  const int dx = x - pressX_, dy = y - pressY_;
  // Each axis is judged on its own: a 2-pixel difference is dropped and a 3-pixel one is kept.
  if (std::abs(dx) > kDragThreshold) state.OffsetX += dx;
  if (std::abs(dy) > kDragThreshold) state.OffsetY += dy;
  dragging_ = false;
  shiftX_ = shiftY_ = 0;
}

void SheetWindowModel::toggleBlackMode() { shell_.drawing().BlackMode = !shell_.drawing().BlackMode; }

void SheetWindowModel::toggleAspectStyle() {
  style_ = style_ == AspectFigureStyle::Lines ? AspectFigureStyle::Spindles : AspectFigureStyle::Lines;
}

bool SheetWindowModel::print(SheetPrinter& printer) {
  if (!printerAvailable() || !data_) return false;
  // The page is always drawn at zoom 1 with zero offsets, whatever the screen view was.
  resetView();
  // The printer takes the shell's sheet orientation, overriding any earlier `setPrinterLandscape`.
  const bool landscape = !chosenSheetIsPortrait(shell_);
  printer.setLandscape(landscape);
  setPrinterLandscape(landscape);
  if (shell_.lineSettings().PrinterCompatibilityMode == 1) printer.printBlankJob();
  return printer.printPage(shell_.drawing(), [this] { drawSheetOnTarget(); });
}

// A refused name leaves `metafileName_` at its last accepted value.
bool SheetWindowModel::accept(std::string_view typedName, std::string& message) {
  const MetafileNameCheck check = checkMetafileName(typedName);
  if (!check.accepted()) {
    message = check.message;
    return false;
  }
  metafileName_ = *check.name;
  return true;
}

SheetWindowModel::SavedMetafile SheetWindowModel::saveMetafile(std::string_view typedName,
                                                                double pixelsPerMillimetre) {
  SavedMetafile saved;
  // With no open sheet, nothing is written and the message stays empty.
  if (!accept(typedName, saved.message) || !data_) return saved;
  const WorkFolder& folder = shell_.folder();
  const std::string file = "Emf\\" + metafileName_;
  // The orientation list must hold the metafile's line before anything is
  // written, so that the metafile and its line change together.
  readMetafileOrientation(folder, metafileName_);

  resetView();
  // Portrait is read from the printer orientation in the drawing state. That may differ from the
  // shell's choice after the printer setup dialog.
  const bool portrait = portraitView();
  qx::saveMetafile(folder, file,
                   recordSheetMetafile(shell_.drawing(), screenWidth_, screenHeight_, portrait, pixelsPerMillimetre,
                                       [this] { drawSheetOnTarget(); }));
  // The orientation line is written only after the metafile itself is saved.
  saveMetafileOrientation(folder, metafileName_, true, portrait);
  saved.metafile = loadSavedMetafile(folder, metafileName_);
  return saved;
}

SheetWindowModel::MetafileToShow SheetWindowModel::metafileToShow(std::string_view typedName) {
  MetafileToShow show;
  if (!accept(typedName, show.message)) return show;
  show.name = metafileName_;
  const MetafileResult<char> orientation = readMetafileOrientation(shell_.folder(), metafileName_);
  // A metafile with no orientation line is shown at the landscape size.
  show.size = metafileViewerSize(orientation.value.value_or(kLandscape), screenWidth_, screenHeight_);
  return show;
}

}  // namespace qx
