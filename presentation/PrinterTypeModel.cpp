#include "PrinterTypeModel.h"

namespace qx {

void PrinterTypeModel::load() { settings_ = readLineSettings(folder_); }

void PrinterTypeModel::toggle() {
  settings_.PrinterCompatibilityMode = settings_.PrinterCompatibilityMode == 0 ? 1 : 0;
  settings_.StoredValue1 = 1;
  writeLineSettings(folder_, settings_);
}

}  // namespace qx
