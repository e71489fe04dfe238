#include "StartUp.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStringList>

#include "QtText.h"
#include "ShellState.h"
#include "StartUpSteps.h"
#include "TFoMorva.h"

namespace qx {

namespace {


void tell(QMessageBox::Icon icon, const QString& name, const QString& text) {
  QMessageBox box(icon, QStringLiteral("QxMorva"), text, QMessageBox::Ok);
  box.setObjectName(name);
  box.exec();
}

}  // namespace

std::optional<Extended> defaultPrinterPageWidth() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return std::nullopt;
  const int width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
  if (width <= 0) return std::nullopt;
  return Extended(width);
}

std::unique_ptr<TFoMorva> startUp(ShellState& state, const PrinterProbe& probe) {
  // The drawing state for this screen, and the orb settings.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
  const std::vector<std::string> restored = startUpState(state, screenSize.width(), screenSize.height());
  if (!restored.empty()) {
    QStringList lines;
    for (const std::string& message : restored) lines << fromCp1252(message);
    tell(QMessageBox::Information, QStringLiteral("MessaggioRipristino"), lines.join('\n'));
  }

  // The printer, or the warning that there is none.
  if (takePrinter(state, probe ? probe() : std::nullopt))
    tell(QMessageBox::Warning, QStringLiteral("MessaggioStampante"), fromCp1252(kNoPrinterWarning));

  // The main window, which creates the others.
  auto mainWindow = std::make_unique<TFoMorva>(state);

  // Centred on the screen and shown: its first activation follows.
  if (screen) {
    const QRect area = screen->availableGeometry();
    mainWindow->move(area.center() - mainWindow->rect().center());
  }
  mainWindow->show();
  return mainWindow;
}

}  // namespace qx
