// The repertory editor's panel of what the remedy database says.

#include "PrimaryRemedyPanel.h"

#include <gtest/gtest.h>

#include "MaintenanceTestSupport.h"

namespace qxtest {
namespace {

using qx::PrimaryRemedyPanel;
using qx::PrimaryText;

// Looks up the second of three remedies by a lowercase name, then presses each of the four text
// buttons in turn.
TEST(PrimaryRemedyPanel, FindsTheRemedyWithoutRegardToCaseAndShowsItsTexts) {
  RemedyBaseFolder base;
  RemedyFields full{"Arnica", "Contusioni", "Marte", "Sole", "Ariete", "", "Non ingerire", "Coraggio"};
  // The notes are 255 characters long: 240 'a' and then 15 more.
  full.notes = std::string(240, 'a') + " fiori e radice";
  // Tiglio's texts are all empty except one field that holds only ", -", which the panel must also
  // treat as empty.
  base.writeRemedies({{"Melissa", "Ansia"}, full, {"Tiglio", "Insonnia", "", "", "", "", ", -", ""}});

  PrimaryRemedyPanel panel;
  panel.lookUp(base.work(), "arnica");
  ASSERT_TRUE(panel.found());
  EXPECT_FALSE(panel.red());
  // Right after a lookup no text button has been pressed, so the panel shows nothing.
  EXPECT_TRUE(panel.text().empty());
  panel.show(PrimaryText::Avvertenze);
  EXPECT_EQ(panel.text(), "Non ingerire");
  panel.show(PrimaryText::Segnature);
  // The three signature fields come back joined with CR LF, one per line.
  EXPECT_EQ(panel.text(), "Marte\r\nSole\r\nAriete");
  panel.show(PrimaryText::Sintesi);
  EXPECT_EQ(panel.text(), "Coraggio");
  panel.show(PrimaryText::Note);
  EXPECT_EQ(panel.text(), full.notes);  // one text over the parts' boundary

  // A remedy whose texts are empty (or only blanks and commas).
  panel.lookUp(base.work(), "TIGLIO");
  ASSERT_TRUE(panel.found());
  struct Case {
    PrimaryText button;
    std::string_view sentence;
  };
  // For each button, a remedy with no text of that kind shows the panel's fixed sentence for it.
  for (const Case& c : {Case{PrimaryText::Avvertenze, PrimaryRemedyPanel::kNoWarnings},
                        Case{PrimaryText::Segnature, PrimaryRemedyPanel::kNoSignatures},
                        Case{PrimaryText::Sintesi, PrimaryRemedyPanel::kNoSynthesis},
                        Case{PrimaryText::Note, PrimaryRemedyPanel::kNoNotes}}) {
    panel.show(c.button);
    EXPECT_EQ(panel.text(), c.sentence);
  }
}

// Checks the red state for record 0's text, for a name the file lacks and for a missing remedy
// file.
TEST(PrimaryRemedyPanel, ARemedyTheDatabaseDoesNotHoldIsShownInRed) {
  RemedyBaseFolder base;
  base.writeRemedies({{"Melissa", "Ansia"}});
  PrimaryRemedyPanel panel;
  // Record 0 is never a remedy.
  panel.lookUp(base.work(), "Errore - Record Riservato");
  EXPECT_FALSE(panel.found());
  panel.lookUp(base.work(), "Biancospino");
  EXPECT_FALSE(panel.found());
  EXPECT_TRUE(panel.red());
  EXPECT_EQ(panel.text(), cp("Biancospino non è rintracciabile nel Database Primario."));
  panel.show(PrimaryText::Avvertenze);
  // Pressing a text button does not clear the red state.
  EXPECT_TRUE(panel.red());

  // With the remedy file gone, even a name that was in it is not found.
  base.remove(qx::kRemedyFile);
  panel.lookUp(base.work(), "Melissa");
  EXPECT_FALSE(panel.found());
  EXPECT_TRUE(panel.red());
}

}  // namespace
}  // namespace qxtest
