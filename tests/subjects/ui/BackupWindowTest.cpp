// The backup window driven as a user drives it: the drive list dropped open
// and a volume clicked, "Scegli Cartella...", "X", Backup, Ripristino and the
// question answered No and Yes; what the window shows (texts and colours) and
// what the files hold afterwards.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Calendar.h"
#include "LineSettings.h"
#include "TFoBakMod1.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, because the stream fails and the iterators meet at once.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders, then replaces the file with exactly these bytes.
void writeAll(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Answers every message box while it lives: the question of the restore with
// `answer`, any other with OK; records each box's name and text, and LabDest
// as it stood while the box was up.
class BoxAnswerer {
 public:
  // The timer fires only while an event loop runs, and that includes the modal box's own loop, so
  // a box opened by a click is answered before the click returns.
  BoxAnswerer(QWidget* window, QMessageBox::StandardButton answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this, window, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // The name and text are recorded before the answer, while the box is still alive.
      names << box->objectName();
      texts << box->text();
      // LabDest is read while the box is up, to catch the temporary text and colour the window
      // shows during the question.
      auto* label = window->findChild<QLabel*>("LabDest");
      labelsMeanwhile << label->text();
      coloursMeanwhile << label->palette().color(QPalette::WindowText);
      // Only the restore question takes the chosen answer; every other box is simply accepted.
      if (box->objectName() == "DomandaRipristino")
        box->button(answer)->click();
      else
        box->accept();
    });
    timer_.start(10);
  }
  // Each list gets one entry per box, in the order the boxes appeared.
  QStringList names, texts, labelsMeanwhile;
  QList<QColor> coloursMeanwhile;

 private:
  // Owned here, so polling stops when the answerer leaves its scope.
  QTimer timer_;
};

// The tests compare the palette colours against these exactly.
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kAqua(0x00, 0xFF, 0xFF);

class BackupWindowTest : public ::testing::Test {
 protected:
  // The archive files get distinct sizes and fill characters, so any copy or restore can be told
  // apart by content. The drive lister returns only the volume, so row 0 of the list is that
  // volume and row 1 is "Scegli Cartella...".
  BackupWindowTest() {
    testApplication<QApplication>();
    const qx::WorkFolder folder(work.path());
    qx::writeDefaultLineSettings(folder);
    writeAll(work.path() / "BASE.ST1", std::string(88, 'i'));
    writeAll(work.path() / "BASE.ST2", std::string(770, 'n'));
    writeAll(work.path() / "BASE.ST3", std::string(568, 'a'));
    writeAll(work.path() / "BASEtxt" / "FlagTxt.set", "2\r\n");
    writeAll(work.path() / "BASEtxt" / "00001.txt", "ROSSI MARIO\r\n");
    fs::create_directories(volume);
    window = std::make_unique<qx::TFoBakMod1>(folder, qx::writeBackupDestination, "Da definire", nullptr,
                                               [this] { return std::vector<fs::path>{volume}; });
    window->show();
    // The window must be exposed before simulated mouse clicks can reach its widgets.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // A missing widget is reported as a test failure, but null is still returned to the caller.
  template <class Widget>
  Widget* find(const char* name) {
    auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
  QString label() { return find<QLabel>("LabDest")->text(); }
  QColor labelColour() { return find<QLabel>("LabDest")->palette().color(QPalette::WindowText); }
  // Reads the destination saved in the line settings, to check what the window stored.
  std::string lineSix() { return qx::readLineSettings(qx::WorkFolder(work.path())).BackupDestination; }

  // "Definisci Unità Backup", then a click on row `row` of the dropped list.
  void chooseDrive(int row) {
    click("BBCambiaDest");
    auto* list = find<QComboBox>("DriveComboBox1");
    QAbstractItemView* view = list->view();
    // The list drops open asynchronously, so this waits up to 2 s; while it is open, Panel1 is
    // hidden and Panel3 is shown.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    EXPECT_FALSE(find<QFrame>("Panel1")->isVisible());
    EXPECT_TRUE(find<QFrame>("Panel3")->isVisible());
    // Clicks the centre of the row's rectangle in the popup, as a user would, then allows 20 ms
    // for the window to handle the choice.
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTest::qWait(20);
  }

  TempFolder work;
  TempFolder media;
  // Created empty in the constructor, so any file found under it comes from a backup.
  fs::path volume = media.path() / "CHIAVETTA";
  std::unique_ptr<qx::TFoBakMod1> window;
};

// With no drive chosen, the field shows the "?:" placeholder on red and the date reads "Mai";
// Backup and Ripristino each show the same message and copy nothing.
TEST_F(BackupWindowTest, OpensOnThePlaceholderAndRefusesWithoutADrive) {
  EXPECT_EQ(window->windowTitle(), "Backup/Ripristino Archivio BASE");
  EXPECT_EQ(find<QLineEdit>("EditData")->text(), "Mai");
  auto* destination = find<QLineEdit>("EditDest");
  EXPECT_EQ(destination->text(), "?:\\QxmorvaBck");
  EXPECT_EQ(destination->palette().color(QPalette::Base), kRed);
  EXPECT_EQ(label(), QStringLiteral("Unità:"));
  EXPECT_EQ(labelColour(), kBlue);
  EXPECT_FALSE(find<QLabel>("LabOkDati")->isVisible());
  EXPECT_TRUE(find<QLabel>("LabDef1")->isVisible());
  EXPECT_TRUE(find<QLabel>("LabDef2")->isVisible());
  EXPECT_EQ(find<QLabel>("LabArcDati")->text(), "Copia Archivio Dati Nascita (BASE)");

  BoxAnswerer boxes(window.get(), QMessageBox::No);
  click("BBbackup");
  click("BBRestore");
  EXPECT_EQ(boxes.names, QStringList({"MessaggioBackup", "MessaggioBackup"}));
  EXPECT_EQ(boxes.texts, QStringList({QStringLiteral("Necessario definire l'Unità di backup"),
                                      QStringLiteral("Necessario definire l'Unità di backup")}));
  EXPECT_EQ(label(), QStringLiteral("Unità:"));
  EXPECT_TRUE(fs::is_empty(volume));
}

// Row 0 sets the destination to QxmorvaBck under the volume, turns the field aqua, hides the
// "define" labels and saves the path at once.
TEST_F(BackupWindowTest, ADriveChosenFromTheListThenBackupAndRestore) {
  chooseDrive(0);
  const QString copy = QString::fromStdString((volume / "QxmorvaBck").string());
  auto* destination = find<QLineEdit>("EditDest");
  EXPECT_TRUE(find<QFrame>("Panel1")->isVisible());
  EXPECT_EQ(destination->text(), copy);
  EXPECT_EQ(destination->palette().color(QPalette::Base), kAqua);
  EXPECT_FALSE(find<QLabel>("LabDef1")->isVisible());
  EXPECT_EQ(lineSix(), copy.toStdString());

  {
    BoxAnswerer boxes(window.get(), QMessageBox::No);
    click("BBbackup");
    ASSERT_EQ(boxes.names, QStringList({"EsitoBackup"}));
    // Five files are counted: BASE.ST1 to ST3 plus FlagTxt.set and 00001.txt from BASEtxt.
    EXPECT_EQ(boxes.texts[0], QStringLiteral("Backup completato: 5 file copiati e verificati in \"") + copy + "\".");
  }
  // The .ST files go into DatiBase, while the text folder keeps its own name.
  EXPECT_EQ(readAll(volume / "QxmorvaBck" / "DatiBase" / "BASE.ST2"), std::string(770, 'n'));
  EXPECT_EQ(readAll(volume / "QxmorvaBck" / "BASEtxt" / "00001.txt"), "ROSSI MARIO\r\n");
  EXPECT_EQ(find<QLineEdit>("EditData")->text(), QString::fromStdString(qx::todayText()));
  EXPECT_TRUE(find<QLabel>("LabOkDati")->isVisible());
  EXPECT_EQ(label(), "Destinaz.:");
  EXPECT_EQ(labelColour(), kBlue);

  // The archive changes; Ripristino answered No keeps it, "Origine:".
  writeAll(work.path() / "BASE.ST2", std::string(1155, 'N'));
  {
    // The working ST2 now holds 1155 'N', so a restore shows up as a return to 770 'n'.
    BoxAnswerer boxes(window.get(), QMessageBox::No);
    click("BBRestore");
    ASSERT_EQ(boxes.names, QStringList({"DomandaRipristino"}));
    EXPECT_EQ(boxes.texts[0], "SOSTITUIRE i dati attuali con una COPIA?");
    EXPECT_EQ(boxes.labelsMeanwhile[0], "Sorgente:");
    // During the question the label reads "Sorgente:" in red; after No it reads "Origine:" in
    // blue, and no CopieArchivio folder is created.
    EXPECT_EQ(boxes.coloursMeanwhile[0], kRed);
  }
  EXPECT_EQ(label(), "Origine:");
  EXPECT_EQ(labelColour(), kBlue);
  EXPECT_EQ(readAll(work.path() / "BASE.ST2"), std::string(1155, 'N'));
  EXPECT_FALSE(fs::exists(work.path() / "CopieArchivio"));

  // Yes: the copy comes back, the outcome names the kept archive.
  {
    // After Yes, the backed-up ST2 replaces the changed one and the label goes back to "Unità:".
    BoxAnswerer boxes(window.get(), QMessageBox::Yes);
    click("BBRestore");
    ASSERT_EQ(boxes.names, QStringList({"DomandaRipristino", "EsitoBackup"}));
    EXPECT_TRUE(boxes.texts[1].startsWith("Ripristino completato: 5 file copiati e verificati")) << boxes.texts[1].toStdString();
    EXPECT_TRUE(boxes.texts[1].contains("CopieArchivio/")) << boxes.texts[1].toStdString();
  }
  EXPECT_EQ(readAll(work.path() / "BASE.ST2"), std::string(770, 'n'));
  EXPECT_EQ(label(), QStringLiteral("Unità:"));
  EXPECT_EQ(labelColour(), kBlue);
  EXPECT_TRUE(find<QLabel>("LabOkDati")->isVisible());
}

// "Scegli Cartella..." takes any folder, whatever its name holds; giving up
// the folder dialog, or "X", changes nothing.
TEST_F(BackupWindowTest, AChosenFolderAndTheListClosed) {
  // Spaces, an ampersand and an apostrophe in the name check that the path is passed through
  // unchanged.
  const fs::path chosen = media.path() / "Copie & Salvataggi di Anna";
  fs::create_directories(chosen);
  QString answer;
  // The folder dialog is replaced by one returning `answer`; an empty string stands for the dialog
  // being given up.
  window->setFolderChooser([&answer](QWidget*) { return answer; });

  // With an empty answer, the placeholder stays, Panel1 returns and nothing is saved.
  chooseDrive(1);  // dialog given up
  EXPECT_EQ(find<QLineEdit>("EditDest")->text(), "?:\\QxmorvaBck");
  EXPECT_TRUE(find<QFrame>("Panel1")->isVisible());
  EXPECT_EQ(lineSix(), "");

  click("BBCambiaDest");
  ASSERT_TRUE(QTest::qWaitFor([this] { return find<QComboBox>("DriveComboBox1")->view()->isVisible(); }, 2000));
  EXPECT_EQ(find<QComboBox>("DriveComboBox1")->itemText(1), "Scegli Cartella...");
  // BBchiudiScelta closes the dropped list without a choice and brings Panel1 back.
  click("BBchiudiScelta");
  EXPECT_FALSE(find<QComboBox>("DriveComboBox1")->view()->isVisible());
  EXPECT_TRUE(find<QFrame>("Panel1")->isVisible());

  answer = QString::fromStdString(chosen.string());
  // Now the chooser returns the folder, QxmorvaBck is appended under it, and the backup and the
  // saved destination both use that path.
  chooseDrive(1);
  const QString copy = QString::fromStdString((chosen / "QxmorvaBck").string());
  EXPECT_EQ(find<QLineEdit>("EditDest")->text(), copy);
  BoxAnswerer boxes(window.get(), QMessageBox::No);
  click("BBbackup");
  ASSERT_EQ(boxes.names, QStringList({"EsitoBackup"}));
  EXPECT_EQ(readAll(chosen / "QxmorvaBck" / "DatiBase" / "BASE.ST1"), std::string(88, 'i'));
  EXPECT_EQ(lineSix(), copy.toStdString());
}

}  // namespace
}  // namespace qxtest
