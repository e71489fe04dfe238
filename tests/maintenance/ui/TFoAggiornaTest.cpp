// The updates window as the user works it.

#include "TFoAggiorna.h"

#include <QLabel>
#include <fcntl.h>
#include <sys/stat.h>

#include "Calendar.h"
#include "MaintenanceWindowTest.h"

namespace qxtest {
namespace {

// Builds a full base under root with the given number of tagged remedies and one repertory pair,
// then stamps every entry directly inside OpzioneH with the same access and modification time, so
// that the window's date comparisons between bases are fixed.
void writeBase(const fs::path& root, int remedies, long seconds, const std::string& tag) {
  const qx::WorkFolder work(root);
  std::vector<RemedySpec> specs;
  for (int i = 0; i < remedies; ++i) specs.push_back({tag + " " + std::to_string(i), "Indicazione " + tag});
  qx::writeRemedyRecords(work, remedyBase(specs));
  // The first record is default-built, like the empty record that begins the repertory file.
  const std::vector<qx::RepertoryRecord> pairs{qx::RepertoryRecord(), pair("Ansia", tag + " 0")};
  qx::writeRepertoryRecords(work, pairs);
  qx::rebuildRemedyLists(work);
  qx::rebuildPathologyList(work);
  for (const auto& entry : fs::directory_iterator(root / "OpzioneH")) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, entry.path().c_str(), times, 0);
  }
}

class AggiornaTest : public MaintenanceWindowTest {
 protected:
  AggiornaTest() {
    // 1700000000 lies between the newer medium (1710000000) and the older one (1600000000) used
    // below.
    writeBase(base.path(), 3, 1700000000, "Installato");
    putFile(base.path() / "Appoggio" / "Aggiorna1.txt", "AGGIORNAMENTO DELLA BASE DEI RIMEDI\r\nTesto\r\n");
    putFile(base.path() / "OpzioneT" / "Sole.tm1", "2451545\r\n2460010\r\n8\r\n");
    // A snapshot of the installed files, for checking later that a restore brings back exactly
    // these bytes.
    installed = filesBelow(base.path() / "OpzioneH");
  }
  std::unique_ptr<qx::TFoAggiorna> open() {
    // The lambda captures this, so a test may fill volumes before open(); the window gets the list
    // from it.
    auto window = std::make_unique<qx::TFoAggiorna>(base.work(), nullptr, [this] { return volumes; });
    window->show();
    // Lets events posted while showing run before the test checks the window.
    QTest::qWait(30);
    return window;
  }
  // The date field's background colour, which marks a medium as newer or older than the installed
  // base.
  QColor dateColour(const QWidget& window, int row) const {
    return control<QLineEdit>(window, QStringLiteral("EdNuoAgg%1").arg(row))->palette().color(QPalette::Base);
  }

  TempFolder media;
  std::vector<fs::path> volumes;
  std::map<std::string, std::string> installed;
};

TEST_F(AggiornaTest, ShowsTheInstalledDateAndTheMediaWithTheirDates) {
  volumes = {media.path() / "CHIAVETTA", media.path() / "VECCHIO"};
  writeBase(volumes[0], 5, 1710000000, "Nuovo");
  writeBase(volumes[1], 2, 1600000000, "Vecchio");
  BoxAnswerer answers;
  auto window = open();
  // No box is shown when at least one medium is found.
  EXPECT_TRUE(answers.texts.isEmpty());
  EXPECT_EQ(window->windowTitle(), "SITUAZIONE AGGIORNAMENTI - 7/02/01/00");
  EXPECT_EQ(control<QLabel>(*window, "LabImpiego")->text(), "7/02/01/00");
  EXPECT_TRUE(memo(*window, "Memo1").startsWith("AGGIORNAMENTO DELLA BASE DEI RIMEDI"));
  EXPECT_EQ(text(*window, "EdUltAgg"),
            QString::fromStdString(qx::fileDateText(base.path() / "OpzioneH" / "DBmain.rnd")));
  EXPECT_EQ(text(*window, "EdDisp1"), "CHIAVETTA");
  EXPECT_EQ(text(*window, "EdNuoAgg1"),
            QString::fromStdString(qx::fileDateText(volumes[0] / "OpzioneH" / "DBmain.rnd")));
  // Cyan for the medium dated after the installed base, red for the one dated before it.
  EXPECT_EQ(dateColour(*window, 1), QColor(0x00, 0xFF, 0xFF));
  EXPECT_EQ(text(*window, "EdDisp2"), "VECCHIO");
  EXPECT_EQ(dateColour(*window, 2), QColor(0xFF, 0x00, 0x00));
  EXPECT_TRUE(enabled(*window, "BBok1"));
  EXPECT_TRUE(enabled(*window, "BBok2"));
  // Only two media, so the third row stays empty and its button disabled.
  EXPECT_FALSE(enabled(*window, "BBok3"));
  EXPECT_EQ(text(*window, "EdDisp3"), "");
}

TEST_F(AggiornaTest, WithoutAMediumTheWindowSaysSo) {
  BoxAnswerer answers;
  auto window = open();
  // The box comes after the window is shown, so the test waits up to two seconds for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }, 2000));
  EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Non è stato rilevato alcun disco di aggiornamento")});
  for (const char* button : {"BBok1", "BBok2", "BBok3"}) EXPECT_FALSE(enabled(*window, button));
}

TEST_F(AggiornaTest, InstallingAnUpdateAndGoingBackToTheReplacedBase) {
  volumes = {media.path() / "CHIAVETTA"};
  writeBase(volumes[0], 5, 1710000000, "Nuovo");
  auto window = open();
  BoxAnswerer answers;
  click(*window, "BBok1");
  ASSERT_EQ(answers.names, QStringList{"UpdateOutcome"});
  EXPECT_EQ(answers.icons, std::vector<QMessageBox::Icon>{QMessageBox::Information});
  // The message must cite the number of files in the medium's OpzioneH.
  const std::size_t files = filesBelow(volumes[0] / "OpzioneH").size();
  EXPECT_TRUE(answers.texts[0].startsWith(QStringLiteral("Aggiornamento completato: %1 file copiati e verificati.")
                                              .arg(files)))
      << answers.texts[0].toStdString();
  // After installing, the installed date equals the medium's date.
  EXPECT_EQ(text(*window, "EdUltAgg"), text(*window, "EdNuoAgg1"));
  EXPECT_EQ(control<QAbstractButton>(*window, "BitBtnRitorna")->text(), "&Ritorna al Menu");
  EXPECT_EQ(filesBelow(base.path() / "OpzioneH"), filesBelow(volumes[0] / "OpzioneH"));

  // The copy of the replaced base, chosen as a folder, brings it back.
  const fs::path backups = base.path() / "CopieBase";
  ASSERT_TRUE(fs::exists(backups));
  const fs::path copy = fs::directory_iterator(backups)->path();
  // Replaces the folder dialog with a lambda returning the chosen path.
  window->setFolderChooser([&](QWidget*) { return QString::fromStdString(copy.string()); });
  click(*window, "BBcartella");
  EXPECT_EQ(text(*window, "EdDisp2"), QString::fromStdString(copy.filename().string()));
  // The copy holds the older base, so it shows red like an older medium.
  EXPECT_EQ(dateColour(*window, 2), QColor(0xFF, 0x00, 0x00));
  click(*window, "BBok2");
  EXPECT_EQ(filesBelow(base.path() / "OpzioneH"), installed);

  // A folder without "OpzioneH".
  window->setFolderChooser([&](QWidget*) { return QString::fromStdString(media.path().string()); });
  click(*window, "BBcartella");
  EXPECT_EQ(answers.texts.last(), "La cartella scelta non contiene la cartella OpzioneH");
}

// A disk that fills up during the copy: the error is shown, and the installed
// base keeps every file whole (here, all of them as they were).
TEST_F(AggiornaTest, AFullDiskShowsWhatHappenedAndLosesNothing) {
  volumes = {media.path() / "GRANDE"};
  // Forty remedies make the copy bigger than the 30000-byte limit set below.
  writeBase(volumes[0], 40, 1710000000, "Grande");
  auto window = open();
  const QString dateBefore = text(*window, "EdUltAgg");
  BoxAnswerer answers;
  {
    // The limit holds only for the install click; the box checks run after it is lifted.
    FileSizeLimit full(30000);
    click(*window, "BBok1");
  }
  ASSERT_EQ(answers.names, QStringList{"UpdateOutcome"});
  EXPECT_EQ(answers.icons, std::vector<QMessageBox::Icon>{QMessageBox::Critical});
  EXPECT_TRUE(answers.texts[0].startsWith("Aggiornamento interrotto:")) << answers.texts[0].toStdString();
  // A failed install leaves the shown installed date unchanged.
  EXPECT_EQ(text(*window, "EdUltAgg"), dateBefore);
  const auto update = filesBelow(volumes[0] / "OpzioneH");
  // Each installed file must be wholly old or wholly new: none may be cut short.
  for (const auto& [name, bytes] : filesBelow(base.path() / "OpzioneH")) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bytes == installed.at(name) || bytes == update.at(name));
  }
  // DBmain.rnd, whose date the window shows, must still be the installed one.
  EXPECT_EQ(filesBelow(base.path() / "OpzioneH").at("DBmain.rnd"), installed.at("DBmain.rnd"));
}

}  // namespace
}  // namespace qxtest
