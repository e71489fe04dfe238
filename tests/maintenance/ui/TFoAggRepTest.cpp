// The repertory editor as the user works it.

#include "TFoAggRep.h"

#include <QLabel>
#include <QRadioButton>

#include "KnowledgeFiles.h"
#include "MaintenanceWindowTest.h"

namespace qxtest {
namespace {

class AggRepTest : public MaintenanceWindowTest {
 protected:
  // The member window is built before this body runs, so the files written here reach it only
  // through what it reads when shown; the tests rely on show() coming last.
  AggRepTest() {
    // Arnica fills every field the tests later read back: warnings "Non ingerire", planets and
    // sign "Marte", "Sole", "Ariete", and the "Coraggio" text that BBsinte shows. Valeriana has
    // only a name and an indication.
    base.writeRemedies({{"Arnica", "Contusioni", "Marte", "Sole", "Ariete", "", "Non ingerire", "Coraggio"},
                        {"Valeriana", "Insonnia"}});
    // The entries' remedy names are set up for the lookups tested below: "arnica" is lowercase
    // against the stored "Arnica", and Passiflora has no record in the remedy file.
    base.writeRepertory({{"Insonnia", "Valeriana", "20 gocce la sera"},
                         {"Contusioni", "arnica", "Pomata tre volte al giorno"},
                         {"Ansia", "Passiflora", "30 gocce"}});
    window.show();
  }
  // Reads the saved file, so checks see what was written and not what the form shows.
  std::vector<qx::RepertoryRecord> stored() const { return qx::readRepertoryRecords(base.work()); }

  qx::TFoAggRep window{base.work()};
};

TEST_F(AggRepTest, OpensByPathologyAndShowsWhatThePrimaryDatabaseSays) {
  EXPECT_EQ(window.windowTitle(), "REPERTORIO TERAPIE");
  EXPECT_TRUE(control<QRadioButton>(window, "RBpato")->isChecked());
  // Ordered by pathology, each line being pathology**remedy.
  EXPECT_EQ(lines(window), (QStringList{"Ansia**Passiflora", "Contusioni**arnica", "Insonnia**Valeriana"}));
  for (const char* button : {"BBaltro", "BBsegna", "BBsinte", "BBnote"}) EXPECT_FALSE(enabled(window, button));

  // "arnica" finds "Arnica".
  clickLine(window, "Contusioni");
  EXPECT_EQ(text(window, "EdPato"), "Contusioni");
  EXPECT_EQ(text(window, "EdProd"), "arnica");
  EXPECT_EQ(text(window, "EdPoso"), "Pomata tre volte al giorno");
  // Position among the three entries in stored order (Insonnia, Contusioni, Ansia), not in the
  // sorted list.
  EXPECT_EQ(text(window, "EdNumRec"), "2 / 3");
  for (const char* button : {"BBaltro", "BBsegna", "BBsinte", "BBnote"}) EXPECT_TRUE(enabled(window, button));
  click(window, "BBaltro");
  EXPECT_EQ(memo(window, "MemoPrim"), "Non ingerire");
  click(window, "BBsegna");
  // The planets and the sign, one to a line, in record order.
  EXPECT_EQ(memo(window, "MemoPrim"), "Marte\nSole\nAriete");
  click(window, "BBnote");
  EXPECT_EQ(memo(window, "MemoPrim"), "Nessuna Nota Registrata");

  // A double click copies the panel's text into the note.
  click(window, "BBsinte");
  auto* primary = control<QPlainTextEdit>(window, "MemoPrim");
  QTest::mouseDClick(primary->viewport(), Qt::LeftButton);
  EXPECT_EQ(memo(window, "MemoNote"), "Coraggio");
  EXPECT_TRUE(enabled(window, "BBsalva"));
  click(window, "BBsalva");
  // Index 2, because the stored list starts with an empty record (the "|" key in the reordering
  // test), then Insonnia, then Contusioni.
  EXPECT_EQ(stored()[2].JoinedText(qx::RepertoryText::Note), "Coraggio");
  // And one on the note empties it.
  QTest::mouseDClick(control<QPlainTextEdit>(window, "MemoNote")->viewport(), Qt::LeftButton);
  EXPECT_EQ(memo(window, "MemoNote"), "");

  // A remedy the primary database does not hold.
  clickLine(window, "Ansia");
  EXPECT_EQ(memo(window, "MemoPrim"), QStringLiteral("Passiflora non è rintracciabile nel Database Primario."));
  // An unknown remedy turns the panel's text red and disables the four panel buttons.
  EXPECT_EQ(primary->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
  for (const char* button : {"BBaltro", "BBsegna", "BBsinte", "BBnote"}) EXPECT_FALSE(enabled(window, button));
}

TEST_F(AggRepTest, ANoteOf751CharactersWarnsAndKeepsItsFirst750) {
  clickLine(window, "Insonnia");
  auto* note = control<QPlainTextEdit>(window, "MemoNote");
  note->setFocus();
  // Exactly 750 characters is still allowed: no warning yet.
  note->setPlainText(QString(750, 'n'));
  EXPECT_FALSE(visible(window, "EdLimite"));
  typeAtEnd(note, "x");
  EXPECT_TRUE(visible(window, "EdLimite"));
  click(window, "BBsalva");
  // Record 1 is Insonnia; the 751st character is not saved.
  EXPECT_EQ(stored()[1].JoinedText(qx::RepertoryText::Note), std::string(750, 'n'));

  // Fifty-one letters in the "Cerca" box warn too.
  typeInto(control<QLineEdit>(window, "EditCerca"), QString(51, 'a'));
  EXPECT_TRUE(visible(window, "EdLimite"));
}

// While the order is being changed a click loads an entry, and an entry saved
// with a new remedy name is kept by the commit.
TEST_F(AggRepTest, AnEntrySavedWhileReorderingIsKept) {
  click(window, "BBmodifEle");
  // Reorder mode shows remedy**pathology in stored order, not sorted.
  EXPECT_EQ(lines(window), (QStringList{"Valeriana**Insonnia", "arnica**Contusioni", "Passiflora**Ansia"}));
  clickLine(window, "arnica");
  EXPECT_EQ(text(window, "EdPato"), "Contusioni");
  auto* remedy = control<QLineEdit>(window, "EdProd");
  remedy->selectAll();
  typeInto(remedy, "Arnica montana");
  click(window, "BBsalva");
  // The renamed entry keeps its place in the reorder list.
  EXPECT_EQ(lines(window).at(1), "Arnica montana**Contusioni");
  // Picking Passiflora then Valeriana moves Passiflora ahead of Valeriana, as the committed keys
  // show.
  clickLine(window, "Passiflora", true);
  clickLine(window, "Valeriana", true);
  click(window, "BBmodifEle");
  // The empty first record stays at the front; the renamed entry is written under its new remedy
  // name.
  EXPECT_EQ(repertoryKeys(base.work()),
            (std::vector<std::string>{"|", "Passiflora|Ansia", "Valeriana|Insonnia", "Arnica montana|Contusioni"}));
}

TEST_F(AggRepTest, RebuildWritesThePathologiesAndClearsTheForm) {
  clickLine(window, "Ansia");
  auto* pathology = control<QLineEdit>(window, "EdPato");
  pathology->selectAll();
  typeInto(pathology, "Agitazione");
  click(window, "BitBtnRitorna");
  ASSERT_TRUE(visible(window, "PanelSalva"));
  EXPECT_TRUE(enabled(window, "LabIndi"));
  // Only the pathology label is enabled, since only the pathology changed.
  EXPECT_EQ(control<QLabel>(window, "LabIndi")->text(), "Cambiamento nell nome della Patologia");
  click(window, "BBnuovo1");
  EXPECT_FALSE(window.isVisible());
  window.show();
  click(window, "BBRico");
  EXPECT_EQ(qx::readTextList(base.work(), qx::kPathologyListFile),
            (std::vector<std::string>{"Agitazione", "Ansia", "Contusioni", "Insonnia"}));
  EXPECT_EQ(text(window, "EdPato"), "");
  EXPECT_TRUE(control<QRadioButton>(window, "RBpato")->isChecked());
  EXPECT_EQ(lines(window).first(), "Agitazione**Passiflora");
}

}  // namespace
}  // namespace qxtest
