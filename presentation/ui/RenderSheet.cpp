// qxmorva-render: draws a printable sheet, or the natal wheel alone, of the
// current subject of a working folder, exactly as the sheet window prints or
// saves it, without opening a window:
//
//   qxmorva-render [--spindles] [--black] [--screen] <working folder> <sheet> <out>
//
// <sheet>: orizzontale1, verticale1, orizzontale2, verticale2 (or their codes
// 16, 5, 17, 18), or ruota for the wheel alone.
// <out>, by its extension:
//   .pdf  the printed page: A4 in the sheet's orientation at the printer scale
//         (the wheel alone: A4 landscape);
//   .png  the same page as a picture at 150 dots per inch, on white; with
//         --screen, the sheet window's screen instead: 1920 x 1080 on black,
//         the sheet placed as the window opens it, with the page frame;
//   .emf  the metafile the window saves: a 1920 x 1080 screen (twice as high
//         for a portrait sheet), drawn for paper.
// The aspect figure is drawn in lines, as the window opens; --spindles draws
// spindles. --black draws in black as the window's black drawing does.
//
// Like the sheet window, the renderer computes the subject's chart and
// planetary hour and rewrites the folder's key files "OpzioneT\\PosiPian.txt"
// and "OpzioneT\\PosiSegn.txt" for it.

#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CurrentSheet.h"
#include "Drawing.h"
#include "EmfWriter.h"
#include "IoError.h"
#include "Metafile.h"
#include "PainterTarget.h"
#include "PrintJob.h"
#include "SheetWindowModel.h"
#include "Sheets.h"
#include "Wheel.h"
#include "WorkFolder.h"

namespace {

constexpr int kWheelOnly = 0;
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr double kScreenPixelsPerMillimetre = 96 / 25.4;
constexpr int kPictureDotsPerInch = 150;

int sheetCodeOf(const std::string& name) {
  static const std::map<std::string, int> kNames = {
      {"orizzontale1", qx::kSheetHorizontal1}, {"16", qx::kSheetHorizontal1}, {"verticale1", qx::kSheetVertical1},
      {"5", qx::kSheetVertical1},              {"orizzontale2", qx::kSheetHorizontal2}, {"17", qx::kSheetHorizontal2},
      {"verticale2", qx::kSheetVertical2},     {"18", qx::kSheetVertical2},   {"ruota", kWheelOnly},
  };
  const auto found = kNames.find(name);
  return found == kNames.end() ? -1 : found->second;
}

struct Job {
  int code = kWheelOnly;
  qx::SheetData data;
  qx::AspectFigureStyle style = qx::AspectFigureStyle::Lines;
  bool black = false;
  bool landscape() const { return code == kWheelOnly || qx::isLandscapeSheet(code); }
};

void draw(const Job& job, qx::DrawingState& state, qx::MetafileCache& symbols) {
  qx::Drawing drawing(state, symbols);
  if (job.code == kWheelOnly)
    qx::drawSheetNatalWheel(drawing, job.data.chart, job.data.orbs, job.style);
  else
    qx::drawSheet(drawing, job.data, job.style);
}

void setUpPrinter(QPrinter& printer, bool landscape) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  qx::setPrinterOrientation(printer, landscape);
}

bool renderPdf(const Job& job, qx::DrawingState& state, qx::MetafileCache& symbols, const std::string& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setCreator(QStringLiteral("QxMorva"));
  printer.setDocName(QStringLiteral("Tema di nascita"));
  setUpPrinter(printer, job.landscape());
  return qx::printDrawing(printer, state, [&] { draw(job, state, symbols); });
}

// The printed page as a picture: the page of A4 at 150 dots per inch, drawn
// as on the printer.
QImage paperPicture(const Job& job, qx::DrawingState& state, qx::MetafileCache& symbols) {
  const int longSide = int(297 / 25.4 * kPictureDotsPerInch + 0.5);
  const int shortSide = int(210 / 25.4 * kPictureDotsPerInch + 0.5);
  const int width = job.landscape() ? longSide : shortSide;
  const int height = job.landscape() ? shortSide : longSide;
  return qx::renderToImage(
      width, height,
      [&](qx::DrawTarget& page) {
        const qx::PrintScaleGuard printing(state, page, width);
        draw(job, state, symbols);
      },
      qx::TargetKind::Printer, qx::kWhite);
}

// The sheet window's screen as it opens: a portrait sheet at half size, a
// quarter of the screen to the right; the page frame of the printer.
QImage screenPicture(const Job& job, qx::DrawingState& state, qx::MetafileCache& symbols) {
  state.PrinterAvailable = true;
  state.PrinterLandscape = job.landscape();
  state.OwnerWindow = true;
  state.Zoom = job.landscape() ? 1.0L : 0.5L;
  state.OffsetX = job.landscape() ? 0 : kScreenWidth / 4;
  return qx::renderToImage(
      kScreenWidth, kScreenHeight,
      [&](qx::DrawTarget& screen) {
        const qx::DrawingStateGuard keep(state);
        state.Target = &screen;
        draw(job, state, symbols);
        qx::Drawing(state, symbols).pageFrame();
      },
      qx::TargetKind::Screen, qx::kBlack);
}

void renderEmf(const Job& job, qx::DrawingState& state, qx::MetafileCache& symbols, const std::string& path) {
  const std::vector<std::uint8_t> bytes =
      qx::recordSheetMetafile(state, kScreenWidth, kScreenHeight, !job.landscape(), kScreenPixelsPerMillimetre,
                              [&] { draw(job, state, symbols); });
  const std::filesystem::path file(path);
  const qx::WorkFolder folder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
  qx::saveMetafile(folder, file.filename().string(), bytes);
}

std::string extensionOf(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

int usage(const char* program) {
  std::fprintf(stderr,
               "uso: %s [--spindles] [--black] [--screen] <cartella di lavoro> <foglio> <uscita.png|.pdf|.emf>\n"
               "  foglio: orizzontale1, verticale1, orizzontale2, verticale2 (16, 5, 17, 18) o ruota\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Job job;
  bool screen = false;
  while (!args.empty() && args.front().rfind("--", 0) == 0) {
    if (args.front() == "--spindles")
      job.style = qx::AspectFigureStyle::Spindles;
    else if (args.front() == "--black")
      job.black = true;
    else if (args.front() == "--screen")
      screen = true;
    else
      return usage(argv[0]);
    args.erase(args.begin());
  }
  if (args.size() != 3) return usage(argv[0]);
  job.code = sheetCodeOf(args[1]);
  const std::string out = args[2];
  const std::string ext = extensionOf(out);
  if (job.code < 0 || (ext != ".png" && ext != ".pdf" && ext != ".emf")) return usage(argv[0]);

  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  try {
    const qx::WorkFolder folder(args[0]);
    qx::DrawingState state;
    state.setScreenSize(kScreenWidth, kScreenHeight);
    job.data = qx::prepareCurrentSheet(folder, job.code == kWheelOnly ? qx::kSheetHorizontal1 : job.code, state);
    state.BlackMode = job.black;
    qx::MetafileCache symbols(folder);

    bool written = true;
    if (ext == ".pdf") {
      written = renderPdf(job, state, symbols, out);
    } else if (ext == ".png") {
      const QImage picture = screen ? screenPicture(job, state, symbols) : paperPicture(job, state, symbols);
      written = picture.save(QString::fromStdString(out), "PNG");
    } else {
      renderEmf(job, state, symbols, out);
    }
    if (!written) {
      std::fprintf(stderr, "impossibile scrivere %s\n", out.c_str());
      return 1;
    }
  } catch (const qx::IoError& e) {
    std::fprintf(stderr, "errore di I/O %d su %s\n", int(e.code()), e.file().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "errore: %s\n", e.what());
    return 1;
  }
  std::printf("%s\n", out.c_str());
  return 0;
}
