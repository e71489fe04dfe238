// The remedy database editor as the user works it.

#include "TFoMainArc.h"

#include <QLabel>
#include <QRadioButton>

#include "KnowledgeFiles.h"
#include "MaintenanceWindowTest.h"

namespace qxtest {
namespace {

// Four remedies; on disk a reserved record sits at index 0, so stored(1) is Tarassaco, 2 Arnica, 3
// Melissa (1) and 4 Calendula.
class MainArcTest : public MaintenanceWindowTest {
 protected:
  MainArcTest() {
    // Field order as the form reads it: name, indication, planet, second planet, sign, dosage,
    // warnings.
    base.writeRemedies({{"Tarassaco", "Depurativo", "Giove", "", "Sagittario", "Dose T", "Avvertenze T"},
                        {"Arnica", "Contusioni", "Marte", "Sole", "Ariete", "Dose A", "Avvertenze A"},
                        {"Melissa (1)", "Ansia", "Luna", "", "Cancro", "Dose M", ""},
                        {"Calendula", "Ferite", "Sole", "", "Leone", "Dose C", ""}});
    window.show();
  }
  qx::RemedyRecord stored(std::size_t record) const { return qx::readRemedyRecords(base.work()).at(record); }

  qx::TFoMainArc window{base.work()};
};

TEST_F(MainArcTest, OpensWithTheListByNameAndLoadsTheClickedRecord) {
  EXPECT_EQ(window.objectName(), "FoMainArc");
  EXPECT_EQ(window.windowTitle(), "DATABASE  PRIMARIO");
  // The info memo opens with three lines.
  EXPECT_EQ(memo(window, "MemoInfo").split('\n').size(), 3);
  // By name, each line name**indication, sorted.
  EXPECT_EQ(lines(window), (QStringList{"Arnica**Contusioni", "Calendula**Ferite", "Melissa (1)**Ansia",
                                        "Tarassaco**Depurativo"}));
  EXPECT_TRUE(control<QRadioButton>(window, "RBprod")->isChecked());
  EXPECT_FALSE(enabled(window, "BBelimina"));
  EXPECT_FALSE(enabled(window, "BBsalva"));
  EXPECT_EQ(control<QPlainTextEdit>(window, "MemoPoso")->placeholderText(), "Posologia");

  clickLine(window, "Arnica");
  EXPECT_EQ(text(window, "EdProd"), "Arnica");
  EXPECT_EQ(memo(window, "MemoIndi"), "Contusioni");
  EXPECT_EQ(memo(window, "MemoPoso"), "Dose A");
  EXPECT_EQ(memo(window, "MemoAvve"), "Avvertenze A");
  EXPECT_EQ(text(window, "EdPlane"), "Marte");
  EXPECT_EQ(text(window, "EdSeco"), "Sole");
  EXPECT_EQ(text(window, "EdZodi"), "Ariete");
  // Arnica is second in stored order of four.
  EXPECT_EQ(text(window, "EdNumRec"), "2 / 4");
  EXPECT_TRUE(enabled(window, "BBelimina"));
  // Loading a record alone does not enable "Salva"; an edit does.
  EXPECT_FALSE(enabled(window, "BBsalva"));
  EXPECT_FALSE(visible(window, "MemoPare"));
  clickLine(window, "Melissa");
  EXPECT_TRUE(visible(window, "MemoPare"));

  click(window, "RBindi");
  // By indication the lines become indication**remedy, sorted by indication.
  EXPECT_EQ(lines(window).first(), "Ansia**Melissa (1)");
  click(window, "BBpulisci");
  EXPECT_EQ(text(window, "EdProd"), "");
  EXPECT_EQ(text(window, "EdNumRec"), "");
  EXPECT_FALSE(enabled(window, "BBelimina"));

  // A name typed into the form takes the list by name to it.
  click(window, "RBprod");
  typeAtEnd(control<QLineEdit>(window, "EdProd"), "mel");
  // Typing "mel" into the name field moves the by-name list to the matching "Melissa (1)" line.
  EXPECT_EQ(control<QListWidget>(window, "ListBox1")->currentItem()->text(), "Melissa (1)**Ansia");
}

TEST_F(MainArcTest, TypingSavingAndSavingAsNew) {
  clickLine(window, "Calendula");
  typeAtEnd(control<QPlainTextEdit>(window, "MemoPoso"), " al giorno");
  EXPECT_TRUE(enabled(window, "BBsalva"));
  EXPECT_TRUE(enabled(window, "BBnuovo"));
  click(window, "BBsalva");
  // Record 4 is Calendula; the typed text is appended to its dosage.
  EXPECT_EQ(stored(4).JoinedText(qx::RemedyText::Posologia), "Dose C al giorno");

  // As new: the new record is the current one, and "Salva" goes to it.
  typeAtEnd(control<QLineEdit>(window, "EdProd"), " (2)");
  click(window, "BBnuovo");
  // The new record is appended as the fifth and becomes the loaded one.
  EXPECT_EQ(text(window, "EdNumRec"), "5 / 5");
  typeAtEnd(control<QPlainTextEdit>(window, "MemoAvve"), "Uso esterno");
  click(window, "BBsalva");
  // "Salva" after "Salva come Nuovo" writes record 5, leaving Calendula at 4 as it was.
  EXPECT_EQ(stored(4).Rimedio(), "Calendula");
  EXPECT_EQ(stored(4).JoinedText(qx::RemedyText::Avvertenze), "");
  EXPECT_EQ(stored(5).Rimedio(), "Calendula (2)");
  EXPECT_EQ(stored(5).JoinedText(qx::RemedyText::Avvertenze), "Uso esterno");
  EXPECT_TRUE(lines(window).contains("Calendula (2)**Ferite"));

  // "Salva" without a loaded record.
  click(window, "BBpulisci");
  typeAtEnd(control<QLineEdit>(window, "EdProd"), "Ortica");
  BoxAnswerer answers;
  click(window, "BBsalva");
  EXPECT_EQ(answers.texts, QStringList{"Possibile solo [Salva come Nuovo]"});
  EXPECT_EQ(answers.icons, std::vector<QMessageBox::Icon>{QMessageBox::Critical});
  // Refused: the reserved record plus five remedies, six in all, as before.
  EXPECT_EQ(qx::readRemedyRecords(base.work()).size(), 6u);
}

TEST_F(MainArcTest, TheSeventyFirstCharacterOfTheZodiacalSignatureWarns) {
  clickLine(window, "Arnica");
  auto* zodiacal = control<QLineEdit>(window, "EdZodi");
  zodiacal->selectAll();
  // Seventy characters are still within the limit.
  typeInto(zodiacal, QString(70, 'x'));
  EXPECT_FALSE(visible(window, "EdLimite"));
  typeInto(zodiacal, "y");
  ASSERT_TRUE(visible(window, "EdLimite"));
  EXPECT_EQ(text(window, "EdLimite"), "Superato Limite Lunghezza");
  // Beside the field that is too long.
  const QRect field(zodiacal->mapTo(&window, QPoint(0, 0)), zodiacal->size());
  const QRect warning = control<QLineEdit>(window, "EdLimite")->geometry();
  EXPECT_EQ(warning.right(), field.right());
  EXPECT_LE(std::abs(warning.bottom() - field.top()), 8);
  // Back to seventy characters the warning goes away.
  QTest::keyClick(zodiacal, Qt::Key_Backspace);
  EXPECT_FALSE(visible(window, "EdLimite"));
}

TEST_F(MainArcTest, TheClosingQuestion) {
  // No change: the window closes at once.
  clickLine(window, "Arnica");
  click(window, "BitBtnRitorna");
  EXPECT_FALSE(window.isVisible());

  // Only the dosage changed: "Salva" but not "Salva come Nuovo".
  window.show();
  clickLine(window, "Arnica");
  typeAtEnd(control<QPlainTextEdit>(window, "MemoPoso"), " bis");
  click(window, "BitBtnRitorna");
  ASSERT_TRUE(window.isVisible());
  ASSERT_TRUE(visible(window, "PanelSalva"));
  // Only the dosage label is enabled, matching the one changed field.
  EXPECT_FALSE(enabled(window, "LabProd"));
  EXPECT_FALSE(enabled(window, "LabIndi"));
  EXPECT_TRUE(enabled(window, "LabDesc"));
  EXPECT_TRUE(enabled(window, "BBsalva1"));
  // "Salva come Nuovo" is off while the name is unchanged; the Esc case below, with a changed
  // name, enables it.
  EXPECT_FALSE(enabled(window, "BBnuovo1"));
  EXPECT_TRUE(enabled(window, "BBelimina1"));
  click(window, "BBsalva1");
  EXPECT_FALSE(window.isVisible());
  // Record 2 is Arnica, saved with the added dosage text before closing.
  EXPECT_EQ(stored(2).JoinedText(qx::RemedyText::Posologia), "Dose A bis");

  // Esc asks too; "Ignora" drops the change.
  window.show();
  clickLine(window, "Arnica");
  typeAtEnd(control<QLineEdit>(window, "EdProd"), " montana");
  QTest::keyClick(&window, Qt::Key_Escape);
  ASSERT_TRUE(window.isVisible());
  EXPECT_TRUE(enabled(window, "LabProd"));
  EXPECT_TRUE(enabled(window, "BBnuovo1"));
  click(window, "BBignora1");
  EXPECT_FALSE(window.isVisible());
  // "Ignora" closes without writing the changed name.
  EXPECT_EQ(stored(2).Rimedio(), "Arnica");

  // A new record typed into the empty form: "Salva" cannot write it, and the
  // window stays open with what was typed, so that "Salva come Nuovo" still can.
  window.show();
  typeAtEnd(control<QLineEdit>(window, "EdProd"), "Ortica");
  click(window, "BitBtnRitorna");
  // Nothing is loaded, so there is nothing to delete.
  EXPECT_FALSE(enabled(window, "BBelimina1"));
  {
    BoxAnswerer answers;
    click(window, "BBsalva1");
    EXPECT_EQ(answers.texts, QStringList{"Possibile solo [Salva come Nuovo]"});
  }
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(text(window, "EdProd"), "Ortica");
  click(window, "BBnuovo1");
  EXPECT_FALSE(window.isVisible());
  // Appended after the five stored records, at index 5.
  EXPECT_EQ(stored(5).Rimedio(), "Ortica");
}

TEST_F(MainArcTest, DeletingAsksFirst) {
  clickLine(window, "Melissa");
  {
    BoxAnswerer no(QMessageBox::No);
    click(window, "BBelimina");
    EXPECT_EQ(no.texts.size(), 1);
  }
  // "No" leaves all five records.
  EXPECT_EQ(qx::readRemedyRecords(base.work()).size(), 5u);
  BoxAnswerer yes(QMessageBox::Yes);
  click(window, "BBelimina");
  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), 4u);
  // Melissa (1) at index 3 is removed and Calendula moves up into its place.
  EXPECT_EQ(after[3].Rimedio(), "Calendula");
  EXPECT_EQ(text(window, "EdNumRec"), "Tot=3");
  EXPECT_FALSE(lines(window).contains("Melissa (1)**Ansia"));
}

TEST_F(MainArcTest, ChangingTheOrderOfTheRecords) {
  click(window, "BBmodifEle");
  EXPECT_EQ(control<QAbstractButton>(window, "BBmodifEle")->text(), "Definitivo");
  EXPECT_TRUE(visible(window, "BBannulla"));
  EXPECT_FALSE(visible(window, "RBprod"));
  EXPECT_FALSE(enabled(window, "EdCerca"));
  // Reorder mode lists records in stored order, hides the sort choice and disables the search
  // field.
  EXPECT_EQ(lines(window), (QStringList{"Tarassaco**Depurativo", "Arnica**Contusioni", "Melissa (1)**Ansia",
                                        "Calendula**Ferite"}));
  clickLine(window, "Calendula", true);
  // The first click picks a line, shown in the search field.
  EXPECT_EQ(text(window, "EdCerca"), "Calendula**Ferite");
  clickLine(window, "Tarassaco", true);
  EXPECT_EQ(text(window, "EdCerca"), "");
  // The second click puts the picked line ahead of the clicked one and clears the field.
  EXPECT_EQ(lines(window).first(), "Calendula**Ferite");
  click(window, "BBmodifEle");
  EXPECT_EQ(control<QAbstractButton>(window, "BBmodifEle")->text(), "Modifica Elenco");
  EXPECT_FALSE(visible(window, "BBannulla"));
  EXPECT_TRUE(visible(window, "RBprod"));
  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), 5u);
  // The commit keeps the reserved record first, then writes Calendula, Tarassaco, Arnica, Melissa
  // (1).
  EXPECT_EQ(after[0].Rimedio(), "Errore - Record Riservato");
  EXPECT_EQ(after[1].Rimedio(), "Calendula");
  EXPECT_EQ(after[2].Rimedio(), "Tarassaco");
  EXPECT_EQ(after[4].Rimedio(), "Melissa (1)");
}

TEST_F(MainArcTest, RebuildListsByIndication) {
  clickLine(window, "Tarassaco");
  auto* indication = control<QPlainTextEdit>(window, "MemoIndi");
  indication->selectAll();
  typeInto(indication, "Epatico");
  click(window, "BBsalva");
  // Rebuilding switches the list to indications and rewrites the symptom list from the saved
  // records.
  click(window, "BBRico");
  EXPECT_TRUE(control<QRadioButton>(window, "RBindi")->isChecked());
  EXPECT_EQ(lines(window).at(2), "Epatico**Tarassaco");
  const auto symptoms = qx::readTextList(base.work(), qx::kSymptomListFile);
  // Sorted, with Depurativo gone now that no record holds it.
  EXPECT_EQ(symptoms, (std::vector<std::string>{"Ansia", "Contusioni", "Epatico", "Ferite"}));
}

// A disk that fills up: the error box, nothing written, the window usable.
TEST_F(MainArcTest, AFullDiskShowsTheErrorAndLosesNothing) {
  // The remedy file's bytes before any attempt, to prove a failed write changes nothing.
  const std::string before = fileBytes(base.work().resolve(qx::kRemedyFile));
  clickLine(window, "Arnica");
  typeAtEnd(control<QPlainTextEdit>(window, "MemoPoso"), " bis");
  BoxAnswerer answers;
  {
    FileSizeLimit full(10000);
    click(window, "BBsalva");
    // Entering and then committing reorder mode: with the 10000-byte limit both the save and the
    // commit fail, giving the two error boxes.
    click(window, "BBmodifEle");
    click(window, "BBmodifEle");
  }
  EXPECT_EQ(answers.names, (QStringList{"GeneralErrorBox", "GeneralErrorBox"}));
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), before);
  EXPECT_TRUE(window.isVisible());
  click(window, "BBsalva");
  // Once the limit is lifted, the dosage edit is still in the form and saves.
  EXPECT_EQ(stored(2).JoinedText(qx::RemedyText::Posologia), "Dose A bis");
}

}  // namespace
}  // namespace qxtest
