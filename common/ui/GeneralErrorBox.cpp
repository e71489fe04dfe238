/*
 * Turns an exception into the text of the error box and shows it modally. runGuarded catches
 * whatever the action throws, so that nothing crosses Qt's event dispatch.
 */
#include "GeneralErrorBox.h"

#include <QMessageBox>

#include "IoError.h"

namespace qx {

QString generalErrorText(const std::exception& error) {
  // The input/output error gets its failure text and code on two lines. Any other exception gets
  // what() under a fixed heading.
  if (const auto* io = dynamic_cast<const IoError*>(&error))
    return QString::fromUtf8(io->failureText()) + QLatin1Char('\n') + QString::fromUtf8(io->codeText());
  return QStringLiteral("Errore imprevisto:\n") + QString::fromUtf8(error.what());
}

void showGeneralError(const std::exception& error, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("QxMorva"), generalErrorText(error), QMessageBox::Ok,
                  parent);
  box.setObjectName(QStringLiteral("GeneralErrorBox"));
  // exec blocks until the user closes the box.
  box.exec();
}

bool runGuarded(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    showGeneralError(error, parent);
  } catch (...) {
    // An exception that is not a std::exception gets a generic message.
    showGeneralError(std::runtime_error("errore sconosciuto"), parent);
  }
  return false;
}

}  // namespace qx
