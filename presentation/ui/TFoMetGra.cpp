/*
 * Shows one saved metafile in a modal dialog: prepare clears the old picture, sizes and centres
 * the dialog, sets its caption and loads the file through runGuarded, and paintEvent stretches
 * whatever was loaded over the white client area.
 */
#include "TFoMetGra.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "PainterTarget.h"
#include "SheetWindowModel.h"
#include "GeneralErrorBox.h"

namespace qx {

TFoMetGra::TFoMetGra(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FoMetGra"));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  close_ = new QPushButton(QStringLiteral("Chiudi"), this);
  close_->setObjectName(QStringLiteral("BBClose"));
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  resize(660, 510);
}

TFoMetGra::~TFoMetGra() = default;

void TFoMetGra::prepare(const WorkFolder& folder, const std::string& name, const ViewerSize& size) {
  // Cleared first, so a missing or damaged file leaves the viewer blank instead of showing the
  // previous picture.
  metafile_.reset();
  resize(size.width, size.height);
  placeCloseButton();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centred on the available area, which leaves out the system's task bars.
    move(area.center() - rect().center());
  }
  // The caption names the file in the working folder, as the file system
  // spells its path.
  setWindowTitle(QString::fromStdString(metafileViewerCaption(folder, name)));
  runGuarded(this, [&] { metafile_ = loadSavedMetafile(folder, name); });
  update();
}

int TFoMetGra::showMetafile(const WorkFolder& folder, const std::string& name, const ViewerSize& size) {
  prepare(folder, name, size);
  return exec();
}

void TFoMetGra::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!metafile_) return;
  PainterTarget target(painter, TargetKind::Printer);
  // The bounds are one less than the size: 660 by 510 gives 659 and 509.
  metafile_->play(target, {0, 0, double(width() - 1), double(height() - 1)});
}

void TFoMetGra::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeCloseButton();
  update();
}

void TFoMetGra::placeCloseButton() {
  // Anchored to the bottom right corner.
  const QSize button = close_->sizeHint().expandedTo(QSize(80, 26));
  // The button keeps an 8-pixel margin and is at least 80 by 26.
  close_->setGeometry(width() - button.width() - 8, height() - button.height() - 8, button.width(), button.height());
}

}  // namespace qx
