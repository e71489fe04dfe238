// The remedy sheet: a remedy or an alias line of the list, every use of the
// remedy, its warnings, synthesis and product type, and the slot texts.

#include <gtest/gtest.h>

#include "IoError.h"
#include "RemedyBaseBuilder.h"
#include "RemedySheet.h"

namespace {

using qx::PageColour;
using qxtest::RemedyFields;

// Checks the remedy sheet against a small remedy base written into a temporary folder, which also
// rebuilds the derived name lists. Each test writes its records first, then calls activate to load
// the list, and only then looks up a line, a typed prefix or a name. results() gives the record
// numbers of every use found. view() exposes the texts, slots, page indicator and note panel the
// window would show. Record 0 is always the reserved record, so remedies start at record 1.
class RemedySheetTest : public ::testing::Test {
 protected:
  // Scans the list for the first line that begins with the given text; the match is
  // case-sensitive. When nothing matches, it adds a non-fatal failure and returns list.size(), one
  // past the last line, so the test carries on.
  std::size_t lineOf(const std::string& line) const {
    const auto& list = sheet.lines();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].starts_with(line)) return i;
    ADD_FAILURE() << "no line " << line;
    return list.size();
  }
  // Looking lines up by their text keeps the tests independent of where alias lines fall in the
  // sorted list.
  void lookUp(const std::string& line) { sheet.lookUp(lineOf(line)); }

  // Declared before sheet because members are built in declaration order, and the sheet is built
  // from base.work().
  qxtest::RemedyBaseFolder base;
  qx::RemedySheet sheet{base.work()};
};

// Codes such as MSA, TSA and QSPC give a caption, and a number in brackets after the name does not
// hide the code. "HS" names and names with no code give an empty caption.
TEST(ProductCaption, TheCodeOfTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"MSA Arnica", "(Macerato Spagirico-Alchemico)"},
      {"TSA Melissa (1)", "(Tintura Spagirico-Alchemica)"},
      {"QSPC Iperico", "(Quintessenza Spagirica di Paracelso Canonica)"},
      {"HS 108 - Arnica", ""},
      {"Tintura madre di Calendula", ""},
  };
  for (const auto& [name, caption] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(qx::productCaption(name), caption);
  }
}

TEST_F(RemedySheetTest, AnAliasLineFindsTheCodedProduct) {
  // The fields are positional: name, indication, primary, secondary, zodiacal, dosage, warnings,
  // synthesis. Records 1 and 3 share the coded name; record 2 is the plain name.
  base.writeRemedies({
      {"MSA Arnica", "Contusioni", "Marte", "", "Ariete", "", "", "Sintesi della prima"},
      {"Arnica", "Traumi"},
      {"MSA Arnica", "Ematomi", "Marte", "", "Ariete", "", "Solo uso esterno", "Sintesi della seconda"},
  });
  sheet.activate();
  // The alias line puts the name without its code first and the code in brackets after it.
  lookUp("Arnica (MSA)");
  // Both uses of the coded name are found, in record order, and record 2 with the plain name is
  // left out.
  EXPECT_EQ(sheet.results(), (std::vector<std::size_t>{1, 3}));
  const auto& view = sheet.view();
  EXPECT_EQ(view.remedy, "MSA Arnica");
  EXPECT_EQ(view.product, "(Macerato Spagirico-Alchemico)");
  // The sheet shows the last use's warnings and synthesis; the slots every use.
  EXPECT_EQ(view.warnings, "Solo uso esterno");
  EXPECT_EQ(view.note, (qx::NotePanel{"Note", "Sintesi della seconda"}));
  // With an empty secondary signature, the slot's planetary text is expected as "Marte " with a
  // trailing space.
  EXPECT_EQ(view.resultSlots[0], (qx::RemedySlot{"MSA Arnica", "Marte ", "Ariete", "Contusioni"}));
  EXPECT_EQ(view.resultSlots[1].detail, "Ematomi");
  // Two uses fit on one page of fourteen, so the indicator reads 1/1.
  EXPECT_EQ(view.pageText, "1/1");
  EXPECT_FALSE(view.useRemark);

  // The plain name is another remedy.
  lookUp("Arnica");
  // The plain name reaches only its own record and gets no product caption.
  EXPECT_EQ(sheet.results(), (std::vector<std::size_t>{2}));
  EXPECT_EQ(sheet.view().product, "");
}

TEST_F(RemedySheetTest, AFiftyCharacterNameIsFoundThroughItsAlias) {
  // Fifty characters is the full width of the name field, so the alias line must still be built
  // from a name that fills it.
  const std::string name = "QSPC Radice di tarassaco e foglie di carciofo acre";  // 50 characters
  ASSERT_EQ(name.size(), 50u);
  base.writeRemedies({{name, "Fegato pigro"}});
  sheet.activate();
  // lineOf matches case-sensitively, so the test expects a list line that begins with these
  // capitals.
  lookUp("RADICE DI TARASSACO");
  EXPECT_EQ(sheet.results(), (std::vector<std::size_t>{1}));
  EXPECT_EQ(sheet.view().remedy, name);
  EXPECT_EQ(sheet.view().product, "(Quintessenza Spagirica di Paracelso Canonica)");
}

TEST_F(RemedySheetTest, ThreeUsesEmptyWarningsAndTheSpecificUseRemark) {
  // Record 3 carries the TSA code and so is a different remedy from the other three.
  base.writeRemedies({
      {"Melissa (2)", "Insonnia", "", "", "", "", "Non oltre tre settimane", "Prima"},
      {"Melissa (2)", "Ansia", "", "", "", "", "", "Seconda"},
      {"TSA Melissa (2)", "Palpitazioni", "", "", "", "", " - ", "Terza"},
      {"Melissa (2)", "Nervosismo", "", "", "", "", "", "Quarta"},
  });
  sheet.activate();
  lookUp("Melissa (2)");
  // Record 3 is left out because its coded name differs.
  EXPECT_EQ(sheet.results(), (std::vector<std::size_t>{1, 2, 4}));
  EXPECT_EQ(sheet.view().pageText, "1/1");
  // The note panel shows the synthesis of the last use, record 4.
  EXPECT_EQ(sheet.view().note.text, "Quarta");
  // Record 4's warnings are empty, so the fixed text is shown even though record 1 has warnings of
  // its own.
  EXPECT_EQ(sheet.view().warnings, "Non \xE8 stato finora necessario prescrivere Avvertenze");
  EXPECT_TRUE(sheet.view().useRemark);
  // Reached through an alias line, blank warnings read the same.
  lookUp("Melissa (2) (TSA)");
  EXPECT_EQ(sheet.view().remedy, "TSA Melissa (2)");
  EXPECT_EQ(sheet.view().warnings, "Non \xE8 stato finora necessario prescrivere Avvertenze");
  EXPECT_TRUE(sheet.view().useRemark);
}

TEST_F(RemedySheetTest, TheButtonCyclesDosageSynthesisNotesAndTheWholeDosage) {
  // Repeats the phrase until it reaches at least 900 characters, cuts it to 899, and ends it with
  // a period, giving exactly 900 characters (checked at the end of the test).
  std::string dosage;
  while (dosage.size() < 900) dosage += "Venti gocce in acqua, tre volte al giorno. ";
  dosage.resize(899);
  dosage += ".";
  base.writeRemedies({{"Valeriana", "Insonnia", "", "", "", dosage, "", "", "Radice di valeriana", ""}});
  sheet.activate();
  lookUp("Valeriana");
  // Each press moves on: dosage, synthesis, notes, supplementary notes, then back to dosage. An
  // empty synthesis or supplementary note is replaced by its fixed text.
  const std::pair<std::string, std::string> expected[] = {
      {"Valeriana - Posologia", dosage},
      {"Valeriana - Sintesi Psichica", "Non \xE8 per ora stabilita una Sintesi Psichica"},
      {"Valeriana - Note", "Radice di valeriana"},
      {"Valeriana - Note Supplementari", "Il Database Primario non riporta Note Supplementari"},
      {"Valeriana - Posologia", dosage},
  };
  for (const auto& [caption, text] : expected) {
    // The first press already shows the dosage, so the cycle for slot 0 starts before its first
    // step.
    sheet.cycleSlot(0);
    EXPECT_EQ(sheet.view().note, (qx::NotePanel{caption, text}));
  }
  EXPECT_EQ(sheet.view().note.text.size(), 900u);
}

TEST_F(RemedySheetTest, PagingKeepsTheNameAndClearsTheSheet) {
  // Sixteen uses of one name need two pages: fourteen, then two.
  std::vector<RemedyFields> uses;
  for (int i = 1; i <= 16; ++i)
    uses.push_back({"HS 130 - Aglio (1)", "Uso " + std::to_string(i), "", "", "", "", "Avvertenza", "Sintesi"});
  base.writeRemedies(uses);
  sheet.activate();
  lookUp("Aglio (1) (HS 130)");
  EXPECT_EQ(sheet.view().pageText, "1/2");
  EXPECT_EQ(sheet.view().pageColour, PageColour::Red);
  EXPECT_TRUE(sheet.view().useRemark);
  // Turning the page keeps the name but clears the warnings, the note panel and the remark. Slot 1
  // of page 2 holds the sixteenth use (14 + 2).
  sheet.nextPage();
  EXPECT_EQ(sheet.view().remedy, "HS 130 - Aglio (1)");
  EXPECT_EQ(sheet.view().warnings, "");
  EXPECT_EQ(sheet.view().note, qx::NotePanel{});
  EXPECT_FALSE(sheet.view().useRemark);
  EXPECT_EQ(sheet.view().resultSlots[1].detail, "Uso 16");
  EXPECT_EQ(sheet.view().pageText, "2/2");

  // clearDisplay empties the name and every slot.
  sheet.clearDisplay();
  EXPECT_EQ(sheet.view().remedy, "");
  EXPECT_EQ(sheet.view().resultSlots[0], qx::RemedySlot{});
}

TEST_F(RemedySheetTest, TypingEveryLetterInCapitals) {
  base.writeRemedies({{"arnica", "Traumi"}, {"Biancospino", "Cuore"}, {"MSA Avena", "Stanchezza"}});
  sheet.activate();
  // Three remedies give four lines, because "MSA Avena" also adds its alias line "Avena (MSA)".
  ASSERT_EQ(sheet.lines().size(), 4u);  // arnica, Avena (MSA), Biancospino, MSA Avena
  // Keys build a prefix in capitals. "A" first reaches "arnica" at 0, then "AV" moves to the alias
  // line at 1.
  EXPECT_EQ(sheet.typeKey('a'), 0u);
  EXPECT_EQ(sheet.typeKey('v'), 1u);
  EXPECT_EQ(sheet.view().prefix, "AV");
  EXPECT_TRUE(sheet.lines()[1].starts_with("Avena (MSA)"));
  sheet.clearPrefix();
  EXPECT_EQ(sheet.typeKey('m'), 3u);
}

TEST_F(RemedySheetTest, AnotherWindowOpensTheSheetOfARemedyByItsName) {
  base.writeRemedies({{"MSA Arnica", "Contusioni"}, {"Calendula, ", "Ragadi"}, {"MSA Arnica", "Ematomi"}});
  sheet.activate();
  // lookUpName returns the index of the list line, here 2, and fills the results with both uses.
  EXPECT_EQ(sheet.lookUpName("MSA Arnica"), 2u);  // "Arnica (MSA)", "Calendula", "MSA Arnica"
  EXPECT_EQ(sheet.results(), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(sheet.view().product, "(Macerato Spagirico-Alchemico)");
  // A name stored with trailing junk reaches its listed line.
  EXPECT_EQ(sheet.lookUpName("Calendula, "), 1u);
  EXPECT_EQ(sheet.view().remedy, "Calendula, ");
  // A name the list does not hold (a list not rebuilt yet) is still found.
  qxtest::RemedyFields extra{"Iperico", "Tristezza"};
  // The record is appended without rebuilding the lists, so lookUpName finds no line and returns
  // nullopt, yet it still fills the results with record 4.
  std::vector<qx::RemedyRecord> records = qx::readRemedyRecords(base.work());
  records.push_back(qxtest::remedyRecord(extra));
  qx::writeRemedyRecords(base.work(), records);
  EXPECT_EQ(sheet.lookUpName("Iperico"), std::nullopt);
  EXPECT_EQ(sheet.results(), (std::vector<std::size_t>{4}));
}

TEST_F(RemedySheetTest, EmptyListAndMissingFiles) {
  base.writeRemedies({});
  sheet.activate();
  EXPECT_TRUE(sheet.lines().empty());
  base.remove(qx::kRemedyFile);
  EXPECT_NO_THROW(sheet.lookUp(0));
  base.remove(qx::kRemedyAliasListFile);
  // activate reads the alias list file, so removing that file makes activate throw.
  EXPECT_THROW(sheet.activate(), qx::IoError);
}

}  // namespace
