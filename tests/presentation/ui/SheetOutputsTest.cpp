// Every sheet as it leaves the program, read by real readers: printed into a
// PDF the way the sheet window prints, kept inside the printed page, saved as
// an enhanced metafile that Inkscape converts to the same picture as our own
// player draws, and printed on a CUPS printer (cups-pdf) where one runs.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "Drawing.h"
#include "Metafile.h"
#include "PainterTarget.h"
#include "PrintJob.h"
#include "QtSheetPrinter.h"
#include "presentation/ShellFixture.h"
#include "SheetWindowModel.h"
#include "Sheets.h"
#include "SubjectArchive.h"
#include "TestApplication.h"

namespace qxtest {
namespace {

constexpr int kAllSheets[] = {qx::kSheetVertical1, qx::kSheetHorizontal1, qx::kSheetHorizontal2,
                              qx::kSheetVertical2};

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pixels that are drawn: opaque enough and not white.
QRect inkBox(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QRect box;
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(line[x]) > 128 && qGray(line[x]) < 220) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// A coarse map of where a picture has ink: one cell per `cell` pixels.
std::vector<bool> inkCells(const QImage& image, int cell) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const int columns = (argb.width() + cell - 1) / cell, rows = (argb.height() + cell - 1) / cell;
  std::vector<bool> cells(std::size_t(columns * rows), false);
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(line[x]) > 128 && qGray(line[x]) < 200) cells[std::size_t((y / cell) * columns + x / cell)] = true;
  }
  return cells;
}

class SheetOutputsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testApplication<QGuiApplication>(); }

  std::unique_ptr<qx::SheetWindowModel> openSheet(int code) {
    shell.chooseSheet(code);
    auto model = std::make_unique<qx::SheetWindowModel>(shell.shell());
    model->open(ShellOnCopy::kScreenWidth, ShellOnCopy::kScreenHeight);
    return model;
  }

  ShellOnCopy shell;
};

TEST_F(SheetOutputsTest, EverySheetPrintsIntoAPdfPageOfItsOrientation) {
  for (const int code : kAllSheets) {
    SCOPED_TRACE(qx::sheetTitle(code));
    const std::unique_ptr<qx::SheetWindowModel> model = openSheet(code);
    const std::filesystem::path file = shell.path() / ("foglio" + std::to_string(code) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    qx::QtSheetPrinter sheetPrinter(printer, nullptr);
    ASSERT_TRUE(model->print(sheetPrinter));
    const std::string pdf = fileText(file);
    ASSERT_GT(pdf.size(), 10000u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    const std::string mediaBox = qx::isLandscapeSheet(code) ? "/MediaBox [0 0 842.000000 595.000000]"
                                                            : "/MediaBox [0 0 595.000000 842.000000]";
    EXPECT_NE(pdf.find(mediaBox), std::string::npos) << mediaBox;
    EXPECT_EQ(pdf.find("/Type /Page\n", pdf.find("/Type /Page\n") + 1), std::string::npos) << "more than one page";
  }
}

// Each sheet printed on A4 without margins, drawn on a canvas larger than the
// page: nothing lies outside the page, for the planets in any place (the
// installation's subject and a winter night's birth), in colour and in black.
TEST_F(SheetOutputsTest, EverySheetStaysInsideThePrintedPage) {
  constexpr int kMargin = 120;
  const int longSide = int(std::lround(297 / 25.4 * 100)), shortSide = int(std::lround(210 / 25.4 * 100));
  for (const bool otherSubject : {false, true}) {
    if (otherSubject) {
      qx::CurrentSubject subject = qx::readCurrentSubject(shell.folder());
      subject.birth.setDateKey(qx::makeDateKey(1975, 1, 10, 3, 15, -1));
      qx::replaceCurrentSubject(shell.folder(), subject.index, subject.birth);
    }
    for (const int code : kAllSheets) {
      for (const bool black : {false, true}) {
        SCOPED_TRACE(testing::Message() << qx::sheetTitle(code) << (otherSubject ? ", winter subject" : "")
                                        << (black ? ", black" : ""));
        const std::unique_ptr<qx::SheetWindowModel> model = openSheet(code);
        const bool landscape = qx::isLandscapeSheet(code);
        const int pageWidth = landscape ? longSide : shortSide, pageHeight = landscape ? shortSide : longSide;
        qx::DrawingState& state = shell.shell().drawing();
        state.BlackMode = black;
        const QImage canvas = qx::renderToImage(
            pageWidth + 2 * kMargin, pageHeight + 2 * kMargin,
            [&](qx::DrawTarget& paper) {
              const qx::DrawingStateGuard keep(state);
              state.Zoom = 1;
              state.OffsetX = kMargin;
              state.OffsetY = kMargin;
              const qx::PrintScaleGuard printing(state, paper, pageWidth);
              model->drawSheetOnTarget();
            },
            qx::TargetKind::Printer, qx::kWhite);
        state.BlackMode = false;
        const QRect ink = inkBox(canvas);
        const QRect page(kMargin, kMargin, pageWidth, pageHeight);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(page.contains(ink)) << "ink " << ink.left() << "," << ink.top() << " - " << ink.right() << ","
                                        << ink.bottom() << " outside the page " << page.right() << ","
                                        << page.bottom();
        // And it fills the page: not a stamp in a corner.
        EXPECT_GT(ink.width(), pageWidth * 0.85);
        EXPECT_GT(ink.height(), pageHeight * 0.8);
      }
    }
  }
}

// Converts `in` to the PNG `out` with Inkscape, in a private home so that
// Inkscape leaves the user's profile alone.
void convertWithInkscape(const QString& inkscape, const std::filesystem::path& in, const std::filesystem::path& out,
                         const std::filesystem::path& home) {
  const QString homeText = QString::fromStdString(home.string());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", homeText);
  env.insert("XDG_CONFIG_HOME", homeText + "/.config");
  env.insert("XDG_CACHE_HOME", homeText + "/.cache");
  env.insert("XDG_DATA_HOME", homeText + "/.local/share");
  env.insert("XDG_RUNTIME_DIR", homeText + "/run");
  std::filesystem::create_directories(home / "run");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(inkscape, {QString::fromStdString(in.string()), "--export-type=png", "--export-background=white",
                           "--export-background-opacity=1",
                           "--export-filename=" + QString::fromStdString(out.string())});
  ASSERT_TRUE(process.waitForStarted(10000));
  if (!process.waitForFinished(300000)) {
    process.kill();
    process.waitForFinished();
    FAIL() << "inkscape did not finish in time";
  }
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Each sheet saved as the window saves it, converted by Inkscape and drawn by
// our own player at the same size: the ink lies in the same place, cell by
// cell of a coarse grid. (Inkscape takes a font's height for its em rather
// than its cell, so its texts come out a little larger.)
TEST_F(SheetOutputsTest, EverySheetMetafileLooksTheSameInInkscape) {
  const QString inkscape = QStandardPaths::findExecutable("inkscape");
  if (inkscape.isEmpty()) GTEST_SKIP() << "inkscape is not on PATH";
  int number = 1;
  for (const int code : kAllSheets) {
    SCOPED_TRACE(qx::sheetTitle(code));
    const std::unique_ptr<qx::SheetWindowModel> model = openSheet(code);
    const std::string name = "GRAF0" + std::to_string(number++) + ".EMF";
    const qx::SheetWindowModel::SavedMetafile saved = model->saveMetafile(name);
    ASSERT_TRUE(saved.metafile.has_value()) << saved.message;

    const std::filesystem::path png = shell.path() / (name + ".png");
    convertWithInkscape(inkscape, shell.folder().resolve("Emf\\" + name), png, shell.path() / "home");
    if (HasFatalFailure()) return;
    const QImage theirs(QString::fromStdString(png.string()));
    ASSERT_FALSE(theirs.isNull()) << "no PNG written";
    const int height = qx::isLandscapeSheet(code) ? ShellOnCopy::kScreenHeight : 2 * ShellOnCopy::kScreenHeight;
    EXPECT_NEAR(theirs.width(), ShellOnCopy::kScreenWidth, 4);
    EXPECT_NEAR(theirs.height(), height, 4);

    const QImage ours = qx::renderToImage(
        theirs.width(), theirs.height(),
        [&](qx::DrawTarget& target) {
          saved.metafile->play(target, {0, 0, double(theirs.width()), double(theirs.height())});
        },
        qx::TargetKind::Metafile);
    const QRect theirInk = inkBox(theirs), ourInk = inkBox(ours);
    SCOPED_TRACE(testing::Message() << "inkscape " << theirInk.left() << "," << theirInk.top() << " - "
                                    << theirInk.right() << "," << theirInk.bottom() << "; ours " << ourInk.left()
                                    << "," << ourInk.top() << " - " << ourInk.right() << "," << ourInk.bottom());
    const double tolerance = 0.02 * ShellOnCopy::kScreenWidth;
    EXPECT_NEAR(theirInk.left(), ourInk.left(), tolerance);
    EXPECT_NEAR(theirInk.right(), ourInk.right(), tolerance);
    EXPECT_NEAR(theirInk.top(), ourInk.top(), tolerance);
    EXPECT_NEAR(theirInk.bottom(), ourInk.bottom(), tolerance);

    const std::vector<bool> a = inkCells(theirs, 24), b = inkCells(ours, 24);
    ASSERT_EQ(a.size(), b.size());
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      both += a[i] && b[i];
      either += a[i] || b[i];
    }
    ASSERT_GT(either, 0u);
    EXPECT_GT(double(both) / double(either), 0.85) << both << " of " << either << " cells agree";
  }
}

// The folders cups-pdf writes to for this user and for jobs it cannot map.
std::vector<std::filesystem::path> cupsPdfFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* home = std::getenv("HOME")) folders.push_back(std::filesystem::path(home) / "PDF");
  folders.push_back("/var/spool/cups-pdf/ANONYMOUS");
  folders.push_back("/var/spool/cups-pdf/" + std::string(std::getenv("USER") ? std::getenv("USER") : "root"));
  return folders;
}

// A sheet printed on a real CUPS printer, the virtual PDF printer of
// cups-pdf: the job reaches the spooler and comes out as a PDF file.
TEST_F(SheetOutputsTest, ASheetPrintsOnACupsPdfPrinter) {
  QPrinterInfo cupsPdf;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    const QString what = (info.printerName() + " " + info.makeAndModel()).toLower();
    if (what.contains("pdf")) {
      cupsPdf = info;
      break;
    }
  }
  if (cupsPdf.isNull())
    GTEST_SKIP() << "no CUPS server with a cups-pdf printer answers here (install cups and "
                    "printer-driver-cups-pdf, start cupsd and add the printer to run this test)";

  const auto started = std::filesystem::file_time_type::clock::now();
  const std::unique_ptr<qx::SheetWindowModel> model = openSheet(qx::kSheetHorizontal1);
  QPrinter printer(cupsPdf, QPrinter::HighResolution);
  printer.setDocName("QxMorva prova di stampa");
  qx::QtSheetPrinter sheetPrinter(printer, nullptr);
  ASSERT_TRUE(model->print(sheetPrinter));

  std::filesystem::path written;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (written.empty() && std::chrono::steady_clock::now() < deadline) {
    for (const std::filesystem::path& folder : cupsPdfFolders()) {
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".pdf" && entry.last_write_time() >= started) written = entry.path();
    }
    if (written.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  ASSERT_FALSE(written.empty()) << "cups-pdf wrote no file within a minute";
  // cups-pdf may still be writing: wait for the end of the file.
  std::string pdf;
  for (int i = 0; i < 40 && pdf.find("%%EOF") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    pdf = fileText(written);
  }
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  std::filesystem::remove(written);
}

}  // namespace
}  // namespace qxtest
