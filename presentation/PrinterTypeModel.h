#pragma once
// What the printer-type window (TFoStampa, "Stampante") does: it shows which
// printer mode line 2 of the line settings file holds (0 standard, 1 a blank
// job before each print, for printers that need it) and switches it; the
// switch writes the whole file with line 1 as 1.

#include "LineSettings.h"
#include "WorkFolder.h"

namespace qx {

class PrinterTypeModel {
 public:
  explicit PrinterTypeModel(const WorkFolder& folder) : folder_(folder) {}

  // Reads the line settings file (at each opening).
  void load();
  int mode() const { return settings_.PrinterCompatibilityMode; }
  // 0 becomes 1 and any other value 0; the file is written.
  void toggle();

 private:
  const WorkFolder& folder_;
  LineSettings settings_;
};

}  // namespace qx
