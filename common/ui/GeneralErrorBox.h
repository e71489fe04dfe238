#pragma once
// The application's general error box, and the guard every window runs its
// file-touching slots and event handlers through.
//
// An error must never leave a slot or an event handler: Qt does not expect
// exceptions to cross its event dispatch (that is undefined behaviour), so
// `QxApplication::notify` is only the last net. A window's slot runs its
// action through `runGuarded`: the runtime's input/output error is shown with
// what failed, in the practitioner's words, and its code; any other error in
// the same box. The action stops there; the window and the program stay
// usable.

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace qx {

// The text shown for an error. For the runtime's input/output error: what
// failed and why ("Impossibile scrivere il file \"...\": disco pieno"), then
// on a second line its code ("Errore di I/O 112"). For any other error: its
// own message under "Errore imprevisto".
QString generalErrorText(const std::exception& error);

void showGeneralError(const std::exception& error, QWidget* parent = nullptr);

// Runs `action`; an error it raises is shown in the general error box over
// `parent` and goes no further. Gives whether the action ran to its end.
bool runGuarded(QWidget* parent, const std::function<void()>& action);

}  // namespace qx
