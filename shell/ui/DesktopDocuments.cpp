/*
 * Opens a work-folder document with the desktop's viewer through a replaceable opener, and shows a
 * warning box when the file is missing or the opener fails.
 */
#include "DesktopDocuments.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

#include "QtText.h"

namespace qx {

namespace {

bool openWithDesktop(const QUrl& document) { return QDesktopServices::openUrl(document); }

DocumentOpener& currentOpener() {
  // A function-local static is set up on first use and then shared by every call.
  static DocumentOpener opener = openWithDesktop;
  return opener;
}

void tell(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("QxMorva"), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessaggioDocumento"));
  box.exec();
}

}  // namespace

DocumentOpener setDocumentOpener(DocumentOpener opener) {
  DocumentOpener previous = std::move(currentOpener());
  // An empty opener brings back the desktop one. The previous opener is returned so the caller can
  // put it back.
  currentOpener() = opener ? std::move(opener) : DocumentOpener(openWithDesktop);
  return previous;
}

QString missingDocumentMessage(std::string_view name) {
  return QStringLiteral("Il documento \"%1\" non è presente nella cartella di lavoro.").arg(fromCp1252(name));
}

QString noViewerMessage(std::string_view name) {
  return QStringLiteral("Impossibile aprire il documento \"%1\": nessun visualizzatore disponibile.")
      .arg(fromCp1252(name));
}

bool openDocument(QWidget* parent, const WorkFolder& folder, std::string_view name) {
  // decodeName turns the path's local 8-bit bytes into a QString.
  const QString path = QFile::decodeName(QByteArray::fromStdString(folder.resolve(name).string()));
  const QFileInfo file(path);
  if (!file.isFile()) {
    tell(parent, missingDocumentMessage(name));
    return false;
  }
  // An opener that returns false is reported as having no viewer.
  if (!currentOpener()(QUrl::fromLocalFile(file.absoluteFilePath()))) {
    tell(parent, noViewerMessage(name));
    return false;
  }
  return true;
}

}  // namespace qx
