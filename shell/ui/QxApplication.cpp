/*
 * Runs every event delivery inside a guard. An exception that escapes a handler is counted, shown
 * in the general error box over the active window, and the event is reported unhandled.
 */
#include "QxApplication.h"

#include <exception>
#include <stdexcept>

#include "GeneralErrorBox.h"

namespace qx {

QxApplication::QxApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("QxMorva"));
}

bool QxApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ++escapedErrors_;
    showGeneralError(error, activeWindow());
    return false;
  } catch (...) {
    ++escapedErrors_;
    // A throw that is not a std::exception gets a generic message, so the box still has text to
    // show.
    showGeneralError(std::runtime_error("errore sconosciuto"), activeWindow());
    return false;
  }
}

}  // namespace qx
