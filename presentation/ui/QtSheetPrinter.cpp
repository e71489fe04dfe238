/*
 * Adapts a QPrinter to the sheet window's printer interface: orientation reads and writes the
 * printer's page layout, pages go through printDrawing, and the blank job runs under the fixed
 * title kBlankJobTitle.
 */
#include "QtSheetPrinter.h"

#include <QPageLayout>

#include "PrintJob.h"

namespace qx {

QtSheetPrinter::QtSheetPrinter(QPrinter& printer, std::function<void(QPrinter&)> blankJob)
    : printer_(printer), blankJob_(std::move(blankJob)) {}

void QtSheetPrinter::setLandscape(bool landscape) { setPrinterOrientation(printer_, landscape); }

bool QtSheetPrinter::landscape() const { return printer_.pageLayout().orientation() == QPageLayout::Landscape; }

void QtSheetPrinter::printBlankJob() {
  // Without a blank-job callback nothing is printed and the document name is left untouched.
  if (!blankJob_) return;
  const QString title = printer_.docName();
  printer_.setDocName(QString::fromLatin1(kBlankJobTitle));
  // The sheet's job keeps its own title whatever the blank job does.
  struct Restore {
    QPrinter& printer;
    QString title;
    ~Restore() { printer.setDocName(title); }
  } restore{printer_, title};
  blankJob_(printer_);
}

bool QtSheetPrinter::printPage(DrawingState& state, const std::function<void()>& draw) {
  return printDrawing(printer_, state, draw);
}

}  // namespace qx
