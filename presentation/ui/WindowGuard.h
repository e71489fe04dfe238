#pragma once
// The one way the sheet windows run an action that touches files from a slot
// or an event handler: an error it raises is shown in the application's
// general error box and goes no further, so no error crosses Qt's event
// dispatch and the window stays usable.

#include <functional>

class QWidget;

namespace qx {

// Runs `action`; gives whether it ran to its end.
bool runWindowAction(QWidget* parent, const std::function<void()>& action);

}  // namespace qx
