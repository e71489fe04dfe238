#pragma once
// What the graphic sheet window (TFgrNaMorva) does, without Qt: it shows the
// sheet chosen by the main window (`SheetCode`) on the screen, zooms and
// scrolls it, switches colour and black drawing and the style of the aspect
// figure, prints it, saves it as an enhanced metafile "Emf\\GRAFnn.EMF" and
// names the metafile the viewer is to show. The window class only forwards
// clicks, keys and mouse moves here and paints what `drawScreen` draws.
//
// Opening prepares the sheet's data for the subject that is current now (the
// planetary hour, the key files and the term texts included), so a sheet
// never shows what an earlier subject left behind.
//
// The drawing state is the application's one: while the window is open it
// owns the symbol drawings; printing and saving point the state at the
// printer or the metafile for one drawing and put the target, the scale, the
// circle factors, the zoom, the offsets and the wheel layout back on every
// path, also when a symbol file is missing in the middle of the page.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Drawing.h"
#include "Metafile.h"
#include "Wheel.h"

namespace qx {

class ShellState;
struct SheetData;

inline constexpr Extended kZoomStep = 1.15L;
inline constexpr Extended kMinZoom = 0.4L;
inline constexpr Extended kMaxZoom = 4.0L;
inline constexpr int kWheelScrollStep = 20;  // pixels per notch of the mouse wheel
inline constexpr int kDragThreshold = 2;     // pixels a release must be from its press to move the sheet

inline constexpr std::string_view kFirstMetafileName = "GRAF01.EMF";
inline constexpr std::string_view kWrongExtensionMessage = "File deve essere .EMF";

// The metafile names of `ComboEMF`: "GRAF01.EMF" .. "GRAF15.EMF".
std::vector<std::string> metafileNames();

// A name typed or chosen in `ComboEMF`. Where the name has a full stop, the
// text from it (at most 10 characters) must be exactly ".EMF", else the
// message "File deve essere .EMF". Then the name must be one of the fifteen
// metafiles: "GRAF" and a number from 01 to 15 (the letters in either case),
// with ".EMF" or without an extension; any other name (a path, another file)
// is refused with the message of MetafileOrientations.h. An accepted name is
// given as "GRAFnn.EMF".
struct MetafileNameCheck {
  std::optional<std::string> name;  // the accepted name
  std::string message;              // why it was refused
  bool accepted() const { return name.has_value(); }
};
MetafileNameCheck checkMetafileName(std::string_view typed);

// The printer of the sheet window, as the window's printing steps use it.
class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;
  virtual void setLandscape(bool landscape) = 0;
  virtual bool landscape() const = 0;
  // The empty job titled "Dummy" that some printers need before each print.
  virtual void printBlankJob() = 0;
  // One job of one page: `draw` runs with the state's target on the page at
  // the printer scale (PrintScaleGuard), and the job ends on every path.
  // False when the job cannot begin.
  virtual bool printPage(DrawingState& state, const std::function<void()>& draw) = 0;
};

// The size of the metafile viewer (TFoMetGra) for a metafile saved in
// landscape ("L") or not, on a screen: 660 x 510 or 450 x 680, and 755 or 525
// wide when the screen's height is strictly between 0.62 and 0.63 of its
// width.
struct ViewerSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ViewerSize&, const ViewerSize&) = default;
};
ViewerSize metafileViewerSize(char orientation, int screenWidth, int screenHeight);

// The viewer's caption: the metafile's real path below the working folder,
// followed by three blanks.
std::string metafileViewerCaption(const WorkFolder& folder, std::string_view metafileName);

// The saved metafile of a name, or nothing when there is none (the viewer
// then stays blank). A file that is there but damaged raises IoError.
std::optional<Metafile> loadSavedMetafile(const WorkFolder& folder, std::string_view metafileName);

// The sheet as the window saves it: `draw` runs with the state's target on a
// new metafile of the screen's width and the screen's height (twice that for
// a portrait page), at the screen's scale; the target and the rest of the
// state come back on every path. Gives the finished file.
std::vector<std::uint8_t> recordSheetMetafile(DrawingState& state, int screenWidth, int screenHeight, bool portrait,
                                              double pixelsPerMillimetre, const std::function<void()>& draw);

class SheetWindowModel {
 public:
  explicit SheetWindowModel(ShellState& shell);
  ~SheetWindowModel();
  SheetWindowModel(const SheetWindowModel&) = delete;
  SheetWindowModel& operator=(const SheetWindowModel&) = delete;

  // FormActivate: prepares the sheet of `SheetCode` for the current subject
  // (SheetData.h); the window owns the symbol drawings; zoom 1, offsets 0,
  // lines for the aspect figure. With a portrait sheet the printer is set to
  // portrait and the sheet shown at half size a quarter of the screen to the
  // right; with a landscape one the printer is set to landscape. Without a
  // printer the sheet's own orientation stands in for the printer's. A file
  // error raises IoError and leaves the window closed.
  void open(int screenWidth, int screenHeight);
  // Closing: zoom 1, offsets 0, lines, no owner window, colour drawing.
  void close();
  bool isOpen() const { return data_ != nullptr; }

  const SheetData& data() const { return *data_; }
  int sheetCode() const;
  AspectFigureStyle aspectStyle() const { return style_; }
  bool printerAvailable() const;
  // The printer's orientation (the sheet's own when there is no printer).
  bool printerLandscape() const;
  // After the printer setup dialog.
  void setPrinterLandscape(bool landscape);

  // The glyphs of the tool buttons: `BitBtnFoglio` "SetupL" or "SetupP",
  // `BitBtnColNer` "StColor" or "StNero", `BBFlagRiga` "LinLos" while lines
  // are drawn or "LosLin" while spindles are.
  std::string_view orientationGlyph() const;
  std::string_view colourGlyph() const;
  std::string_view aspectGlyph() const;

  // The name `ComboEMF` shows: the last accepted one, "GRAF01.EMF" at first.
  const std::string& metafileName() const { return metafileName_; }

  // The screen: cleared to black, the sheet, and the page frame when a printer
  // is available. With a drag in progress the sheet is drawn shifted by it.
  void drawScreen(DrawTarget& screen);

  void zoomIn();
  void zoomOut();
  void wholeHeight();  // `BBaltezza`
  void wholeWidth();   // `BBlargarghezza`: the reset view
  void resetView();
  // The mouse wheel: the sheet moves 20 pixels (down: OffsetY + 20).
  void scrollWheel(bool down);

  // Dragging: a press starts it; each move gives the shift the sheet is drawn
  // with; the release keeps the shift along each axis where the release lies
  // more than 2 pixels from the press.
  void pressMouse(int x, int y);
  bool moveMouse(int x, int y);  // true while a drag is in progress
  void releaseMouse(int x, int y);
  bool dragging() const { return dragging_; }
  int dragShiftX() const { return dragging_ ? shiftX_ : 0; }
  int dragShiftY() const { return dragging_ ? shiftY_ : 0; }

  void toggleBlackMode();
  void toggleAspectStyle();

  // Printing (`BitBtnStampa`), with a printer only: the view reset, the
  // printer set to the sheet's orientation, the blank job first in the
  // printer compatibility mode, then one page. False when nothing was printed
  // (no printer, or the job could not begin). A drawing error ends the job
  // and reaches the caller.
  bool print(SheetPrinter& printer);

  // Saving as a metafile (`BBEMFout`): the name checked (a refusal gives its
  // message and nothing else happens); the view reset; the sheet drawn into a
  // metafile of the screen's width and the screen's height (twice that in
  // portrait) at the screen's scale; written as "Emf\\" + name; then its
  // line of "Emf\\TipGraf.Set" set to the orientation; the written file read
  // back for the clipboard. Nothing is written when the drawing fails.
  struct SavedMetafile {
    std::string message;              // a refused name
    std::optional<Metafile> metafile;  // what was written, read back
  };
  SavedMetafile saveMetafile(std::string_view typedName, double pixelsPerMillimetre = 96 / 25.4);

  // Showing a saved metafile (`BBEMFin`): the name checked; the viewer's size
  // from the metafile's line of "Emf\\TipGraf.Set".
  struct MetafileToShow {
    std::string message;
    std::string name;
    ViewerSize size;
    bool accepted() const { return message.empty(); }
  };
  MetafileToShow metafileToShow(std::string_view typedName);

  // The sheet drawn on the state's current target, as printed and saved.
  void drawSheetOnTarget();

 private:
  bool accept(std::string_view typedName, std::string& message);
  bool portraitView() const;

  ShellState& shell_;
  std::unique_ptr<SheetData> data_;
  std::unique_ptr<MetafileCache> symbols_;
  AspectFigureStyle style_ = AspectFigureStyle::Lines;
  std::string metafileName_ = std::string(kFirstMetafileName);
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  int centreX_ = 0;  // the zoom centre: half the screen
  int centreY_ = 0;
  bool dragging_ = false;
  int pressX_ = 0, pressY_ = 0;
  int shiftX_ = 0, shiftY_ = 0;
};

}  // namespace qx
