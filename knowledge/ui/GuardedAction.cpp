/*
 * Runs an action and turns any std::exception it throws into a modal error box, so the caller
 * learns only whether it succeeded.
 */
#include "GuardedAction.h"

#include <QMessageBox>
#include <exception>

namespace qx {

bool runGuardedAction(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("QxMorva"), QString::fromUtf8(error.what()),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("GeneralErrorBox"));
    box.exec();
    return false;
  }
}

}  // namespace qx
