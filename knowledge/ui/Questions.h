#pragma once
// A question to the user in a message box whose buttons speak Italian ("Sì",
// "No", "Annulla"), whatever language Qt's own texts are in.

#include <QMessageBox>
#include <QString>

namespace qx {

// Asks `text` with the given buttons (Yes, No, Cancel) over `parent`; gives
// the button pressed. The box is named `name` for the tests.
QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, const QString& name);

}  // namespace qx
