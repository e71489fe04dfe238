#pragma once
// The program's start, up to the main window shown: the state's defaults with
// the screen's size and the orb settings (StartUpSteps.h); the printer probe
// (without a printer the warning "OCCORRE INSTALLARE DRIVER STAMPANTE -
// VEDERE MANUALE (inizio)" with one OK button, and no printing; with one, the
// printer scale from its page width and the landscape orientation); the
// windows, the main window first; the main window centred on the screen and
// shown. Its first activation follows (and after it, once per run, the usage
// log).

#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "Extended.h"

namespace qx {

class ShellState;
class TFoMorva;

// The default printer's page width in device pixels, or nothing when no
// printer driver answers.
using PrinterProbe = std::function<std::optional<Extended>()>;
std::optional<Extended> defaultPrinterPageWidth();

// Runs the start and gives the main window (shown). A file error of the
// state's first steps reaches the caller.
std::unique_ptr<TFoMorva> startUp(ShellState& state, const PrinterProbe& probe = defaultPrinterPageWidth);

}  // namespace qx
