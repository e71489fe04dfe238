#pragma once
// The sheet window's printer on a QPrinter: the system's printer (through
// CUPS) or a PDF file, whichever the QPrinter is set up for.

#include <QPrinter>
#include <QString>
#include <functional>

#include "SheetWindowModel.h"

namespace qx {

// The title of the blank job of the printer compatibility mode.
inline constexpr const char* kBlankJobTitle = "Dummy";

class QtSheetPrinter : public SheetPrinter {
 public:
  // `blankJob` prints the empty job on the printer it is given (the editor of
  // TFoPrint); the printer's document name is "Dummy" while it runs.
  QtSheetPrinter(QPrinter& printer, std::function<void(QPrinter&)> blankJob);

  void setLandscape(bool landscape) override;
  bool landscape() const override;
  void printBlankJob() override;
  bool printPage(DrawingState& state, const std::function<void()>& draw) override;

  QPrinter& printer() { return printer_; }

 private:
  QPrinter& printer_;
  std::function<void(QPrinter&)> blankJob_;
};

}  // namespace qx
