// qxmorva-chart-window-shots <working folder> <out folder> [width height]
//
// Opens the chart window on the working folder's current subject at a screen
// of the given size (1366 x 768 unless given), presses its page buttons
// through their views, clicks a planet and a sign through their cycles, and
// saves a PNG of the whole window after each step (NN-name.png). The working
// folder is used as the program uses it: the key files and the scoring files
// are written there.

#include "ChartWindowModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "CurrentSubjectView.h"
#include "MainWindowModel.h"
#include "ShellState.h"
#include "StartUpSteps.h"
#include "TFgrMorva.h"

namespace {

int shots = 0;
QString outFolder;

void settle(int milliseconds = 60) { QTest::qWait(milliseconds); }

void save(qx::TFgrMorva& window, const char* name) {
  settle();
  const QString file = QStringLiteral("%1/%2-%3.png").arg(outFolder).arg(++shots, 2, 10, QLatin1Char('0')).arg(name);
  if (!window.grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

// The whole screen, with the windows that lie over the chart window.
void saveScreen(const char* name) {
  const QString file = QStringLiteral("%1/%2-%3.png").arg(outFolder).arg(++shots, 2, 10, QLatin1Char('0')).arg(name);
  if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(file);
}

void press(qx::TFgrMorva& window, const char* button) {
  if (auto* b = window.findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
  settle();
}

// A click on the glyph of a point or a sign of the wheel.
void clickGlyph(qx::TFgrMorva& window, qx::HitKind kind, int number, int wait = 250) {
  const auto& areas = window.model().hitAreas();
  const std::vector<qx::DevicePoint> pixels = window.model().hitPixels();
  for (std::size_t k = 0; k < areas.size(); ++k) {
    if (areas[k].kind != kind || areas[k].number != number) continue;
    auto* canvas = window.findChild<QWidget*>(QStringLiteral("ChartCanvas"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(int(pixels[k].x), int(pixels[k].y)));
    settle(wait);
    return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: qxmorva-chart-window-shots <working folder> <out folder> [width height]\n");
    return 2;
  }
  const int width = argc >= 5 ? std::atoi(argv[3]) : 1366;
  const int height = argc >= 5 ? std::atoi(argv[4]) : 768;
  outFolder = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(outFolder);

  qx::ShellState state(qx::WorkFolder(std::filesystem::path(argv[1])), {});
  qx::startUpState(state, width, height);
  qx::MainWindowModel model(state);
  qx::CurrentSubjectView view;
  model.loadCurrentSubject(view);

  qx::TFgrMorva window(state.engine(), state.orbSettings(), state.drawing(), false);
  window.setGeometry(0, 0, width, height);
  window.show();
  if (!QTest::qWaitFor([&] { return window.firstPaintDone(); }, 2000)) std::fprintf(stderr, "no first paint\n");
  save(window, "apertura");

  const struct {
    const char* button;
    int views;
    const char* name;
  } pages[] = {
      {"BBcoordi", 3, "coordinate"},   {"BBstoffa", 4, "stoffa"},         {"BBarchetip", 1, "archetipale"},
      {"BBaspetti", 4, "aspetti"},     {"BBEnergi", 3, "affinita"},       {"BBantisce", 4, "antisce"},
      {"BBdodecate", 1, "dodecatemorie"}, {"BBvolguine", 4, "volguine"}, {"BBmaestri", 2, "maestri"},
  };
  for (const auto& page : pages) {
    for (int k = 0; k < page.views; ++k) {
      press(window, page.button);
      save(window, page.name);
    }
  }

  press(window, "BBaspetti");
  for (const char* name : {"sole-testi", "sole-rimedi", "sole-chiuso", "sole-antisce"}) {
    clickGlyph(window, qx::HitKind::WheelPoint, 1);
    save(window, name);
  }
  // The list of remedies as it drops down, on the whole screen.
  clickGlyph(window, qx::HitKind::WheelPoint, 1, 0);
  clickGlyph(window, qx::HitKind::WheelPoint, 1, 40);
  saveScreen("sole-elenco");
  settle(300);
  // A remedy chosen from the archetypal table.
  press(window, "BBarchetip");
  const auto& areas = window.model().hitAreas();
  for (const qx::HitArea& area : areas) {
    if (area.kind != qx::HitKind::TablePlanet) continue;
    clickGlyph(window, qx::HitKind::TablePlanet, area.number);
    break;
  }
  if (auto* combo = window.findChild<QComboBox*>(QStringLiteral("ComboBoxPiante")); combo && combo->count() > 0)
    emit combo->activated(0);
  save(window, "archetipale-rimedio");
  // The error box of a missing text file, on the whole screen.
  std::filesystem::remove(std::filesystem::path(argv[1]) / "OpzioneT" / "SpgPianSpe.Txt");
  QTimer::singleShot(300, [] {
    saveScreen("errore");
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  clickGlyph(window, qx::HitKind::WheelPoint, 2);
  for (const char* name : {"ariete-testi", "ariete-rimedi"}) {
    clickGlyph(window, qx::HitKind::Sign, 1);
    save(window, name);
  }
  return 0;
}
