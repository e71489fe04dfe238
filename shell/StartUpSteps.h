#pragma once
// The program's first steps over the shell state, before the main window is
// created: the drawing state's defaults, the orb settings, and the printer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Extended.h"

namespace qx {

class ShellState;

inline constexpr std::string_view kNoPrinterWarning =
    "OCCORRE INSTALLARE DRIVER STAMPANTE - VEDERE MANUALE (inizio)";

// The drawing state's defaults with the display scale of a screen of the
// given size and the calibration sheet selected; then the orb settings, put
// back from the installation tree first when missing or damaged. Gives the
// messages of the files put back; a file that cannot be read raises IoError.
std::vector<std::string> startUpState(ShellState& state, int screenWidth, int screenHeight);

// The default printer's page width in device pixels, or nothing when no
// printer answers: with a printer, the printer scale of that width and the
// landscape orientation. Gives whether the warning kNoPrinterWarning is to be
// shown.
bool takePrinter(ShellState& state, std::optional<Extended> pageWidth);

}  // namespace qx
