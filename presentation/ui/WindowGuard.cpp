/*
 * Runs a window action inside a catch-all and reduces any error to the text of one modal critical
 * box on `parent`, so the caller only learns success or failure from the returned boolean.
 */
#include "WindowGuard.h"

#include <QMessageBox>
#include <QString>
#include <exception>

#include "IoError.h"

namespace qx {

namespace {

QString errorText(const std::exception& error) {
  // An IoError is shown by its numeric code and file rather than by what().
  if (const auto* io = dynamic_cast<const IoError*>(&error))
    return QStringLiteral("Errore di I/O %1 sul file \"%2\"").arg(int(io->code())).arg(QString::fromStdString(io->file()));
  return QString::fromUtf8(error.what());
}

void showError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("QxMorva"), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("GeneralErrorBox"));
  box.exec();
}

}  // namespace

bool runWindowAction(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    showError(parent, errorText(error));
  } catch (...) {
    showError(parent, QStringLiteral("Errore imprevisto"));
  }
  return false;
}

}  // namespace qx
