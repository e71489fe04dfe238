#pragma once
// Every slot and event handler of the consultation windows that reads a file
// runs its action through `runGuardedAction`: an error the action raises is
// shown in the application's general error box ("GeneralErrorBox") over the
// window and goes no further, so it never crosses Qt's event dispatch and the
// window stays usable.

#include <functional>

class QWidget;

namespace qx {

// Gives whether the action ran to its end.
bool runGuardedAction(QWidget* parent, const std::function<void()>& action);

}  // namespace qx
