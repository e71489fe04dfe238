/*
 * A hidden top-level window holding an empty editor, whose text printBlankJob prints on the given
 * printer as one job.
 */
#include "TFoPrint.h"

#include <QPlainTextEdit>
#include <QPrinter>

namespace qx {

TFoPrint::TFoPrint(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FoPrint"));
  editor_ = new QPlainTextEdit(this);
  editor_->setObjectName(QStringLiteral("Memo1"));
  hide();
}

void TFoPrint::printBlankJob(QPrinter& printer) { editor_->print(&printer); }

}  // namespace qx
