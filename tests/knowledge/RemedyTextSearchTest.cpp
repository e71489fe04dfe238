// The search of the plants and synthesis windows: by the composition and by
// the psychic synthesis, the term in capitals, the empty term.

#include "RemedyTextSearch.h"

#include <gtest/gtest.h>

#include "IoError.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTestSupport.h"
#include "TempFolder.h"

namespace {

using qxtest::cp;
using qx::RemedyTextKind;
using qx::RemedyTextSearch;

// Checks the plants and synthesis search, which reads the remedy file and lists each remedy name
// once, in sorted order. For a chosen name or a search result it shows either the remedy's notes
// (composition) or its psychic synthesis. open must come before names and search. A search puts
// the term in capitals, looks only in the first record of each name, and shows a hit with its
// first occurrence in capitals. write puts a reserved record 0 whose notes contain "Arnica"; the
// composition test expects that record never to be found.
struct Remedy {
  std::string name;
  std::string notes;
  std::string synthesis;
};

class RemedyTextSearchTest : public ::testing::Test {
 protected:
  void write(const std::vector<Remedy>& remedies) {
    std::vector<qx::RemedyRecord> records(1);
    records[0].setRimedio("Errore - Record Riservato");
    records[0].setJoinedText(qx::RemedyText::Note, "Arnica riservata");
    for (const Remedy& r : remedies) {
      qx::RemedyRecord record;
      record.setRimedio(r.name);
      record.setJoinedText(qx::RemedyText::Note, r.notes);
      record.setJoinedText(qx::RemedyText::Sintesi, r.synthesis);
      records.push_back(record);
    }
    qx::writeRemedyRecords(work, records);
  }
  // Returns the position of the name in names(), or names().size() when the name is absent.
  std::size_t entryOf(const RemedyTextSearch& model, const std::string& name) const {
    const auto& names = model.names();
    return std::size_t(std::find(names.begin(), names.end(), name) - names.begin());
  }

  qxtest::TempFolder temp;
  qx::WorkFolder work{temp.path()};
};

TEST_F(RemedyTextSearchTest, ACompositionSearchFindsThePlantAndShowsItInCapitals) {
  write({
      {"MSA Arnica", "Arnica montana L., fiori; elenalina", ""},
      {"Tintura di Iperico", "Hypericum perforatum, sommit\xE0 fiorite; ipericina, tracce di arnica", ""},
      {"Tintura di Iperico", "Arnica montana in un secondo impiego", ""},  // a second record: not searched
      {"QSPC Melissa", "Melissa officinalis, foglie", ""},
  });
  RemedyTextSearch model(work, RemedyTextKind::Composition);
  model.open();
  // "Tintura di Iperico" has two records but appears once, and the names are sorted.
  EXPECT_EQ(model.names(), (std::vector<std::string>{"MSA Arnica", "QSPC Melissa", "Tintura di Iperico"}))
      << "a remedy with two records is listed once";
  EXPECT_EQ(model.label(), "Composizione del Rimedio ");

  // showRemedy takes an index into names(); the label then carries the remedy's name.
  model.showRemedy(entryOf(model, "QSPC Melissa"));
  EXPECT_EQ(model.label(), "Composizione di QSPC Melissa");
  EXPECT_EQ(model.text(), "Melissa officinalis, foglie");

  // A new search resets the label to its plain form and empties the text.
  model.search("arnica");
  EXPECT_EQ(model.term(), "ARNICA");
  EXPECT_EQ(model.label(), "Composizione del Rimedio ");
  EXPECT_EQ(model.text(), "");
  // The third record also mentions Arnica but is a second record of its name, and reserved record
  // 0 is not searched either, so only two names result.
  EXPECT_EQ(model.results(), (std::vector<std::string>{"MSA Arnica", "Tintura di Iperico"}));
  model.showResult(0);
  EXPECT_EQ(model.label(), "Composizione di MSA Arnica");
  // The stored "Arnica" is shown as "ARNICA": only the first occurrence is turned to capitals.
  EXPECT_EQ(model.text(), "ARNICA montana L., fiori; elenalina");
  model.showResult(1);
  // The match ignores case: the lowercase "arnica" near the end of the text is found and
  // capitalised.
  EXPECT_EQ(model.text(), "Hypericum perforatum, sommit\xE0 fiorite; ipericina, tracce di ARNICA")
      << "the first record of the name, its first occurrence";
  EXPECT_EQ(model.remedyOfResult(1), "Tintura di Iperico");

  // A term with spaces and punctuation is matched as one phrase.
  model.search("Melissa officinalis, foglie");
  EXPECT_EQ(model.results(), (std::vector<std::string>{"QSPC Melissa"}));
}

TEST_F(RemedyTextSearchTest, AnEmptyTermFindsNothing) {
  write({{"Arnica", "Arnica montana", "Calma"}});
  for (RemedyTextKind kind : {RemedyTextKind::Composition, RemedyTextKind::Synthesis}) {
    RemedyTextSearch model(work, kind);
    model.open();
    // An empty term, a blank term and a term with no match all give the single placeholder result,
    // for both kinds of search.
    for (const char* term : {"", "   ", "valeriana"}) {
      SCOPED_TRACE(std::string("[") + term + "]");
      model.search(term);
      EXPECT_EQ(model.results(), (std::vector<std::string>{"**NESSUN RISULTATO**"}));
      model.showResult(0);
      EXPECT_EQ(model.text(), "") << "a click on **NESSUN RISULTATO** does nothing";
      // The placeholder is not a remedy, so remedyOfResult gives nothing for it.
      EXPECT_FALSE(model.remedyOfResult(0));
    }
  }
}

TEST_F(RemedyTextSearchTest, ASynthesisSearchFindsAPhraseInAnyCase) {
  write({
      {"Biancospino", "", cp("È inquieto, con il cuore in tumulto; teme di perdere il controllo")},
      {"Melissa", "", "Calma"},
      {"Ortica", "", "Ira"},
      {"Passiflora", "", ""},
      {"Valeriana", "", "Il controllo perso di notte; cuore e mente in tumulto"},
  });
  RemedyTextSearch model(work, RemedyTextKind::Synthesis);
  model.open();
  EXPECT_EQ(model.label(), "Sintesi Psichica del Rimedio");

  // Valeriana holds the same words but not side by side, so only Biancospino matches.
  model.search("CUORE in Tumulto");
  EXPECT_EQ(model.results(), (std::vector<std::string>{"Biancospino"})) << "the two words next to each other";
  model.showResult(0);
  EXPECT_EQ(model.label(), "Sintesi Psichica di Biancospino");
  // Only the matched span changes to capitals; the rest of the text keeps its case.
  EXPECT_EQ(model.text(), cp("È inquieto, con il CUORE IN TUMULTO; teme di perdere il controllo"));

  // A term with a lowercase accented letter finds the text that has that letter in capitals.
  model.search(cp("è inquieto"));
  EXPECT_EQ(model.results(), (std::vector<std::string>{"Biancospino"})) << "accented capitals count too";

  // Melissa's "Calma" is shown as stored. Ortica's "Ira" and Passiflora's empty synthesis are both
  // expected to show the same fixed text.
  struct Shown {
    const char* name;
    const char* text;
  } shown[] = {
      {"Melissa", "Calma"},
      {"Ortica", "Non \xE8 riportata una Sintesi Psichica"},
      {"Passiflora", "Non \xE8 riportata una Sintesi Psichica"},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.name);
    model.showRemedy(entryOf(model, s.name));
    EXPECT_EQ(model.label(), std::string("Sintesi Psichica di ") + s.name);
    EXPECT_EQ(model.text(), s.text);
  }
}

// The term is passed already in capitals. "TIMO" inside "timolo" is not touched once the first
// "timo" has changed, and an absent term leaves the text as it is. The last case uses bytes above
// the ASCII range.
TEST(RemedyTextCapitals, OnlyTheFirstOccurrenceTurnsToCapitals) {
  struct Case {
    const char* text;
    const char* term;
    const char* shown;
  } cases[] = {
      {"timo e timolo", "TIMO", "TIMO e timolo"},
      {"Salice (salicina)", "SALICINA", "Salice (SALICINA)"},
      {"senza", "ARNICA", "senza"},
      {"perch\xE9 no", "PERCH\xC9", "PERCH\xC9 no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RemedyTextSearch::withTermInCapitals(c.text, c.term), c.shown);
  }
  EXPECT_EQ(RemedyTextSearch::capitals("abc \xE0\xF6\xF7\xFF\x9C"), "ABC \xC0\xD6\xF7\x9F\x8C");
}

TEST_F(RemedyTextSearchTest, TheHelpTextComesFromTheSupportFolderWhenItIsThere) {
  write({});
  RemedyTextSearch model(work, RemedyTextKind::Composition);
  // The help file is read on each call: empty before it exists, then its lines after putFile, with
  // the CRLF endings removed.
  EXPECT_TRUE(model.helpText().empty());
  qxtest::putFile(temp.path() / "Appoggio" / "InfoPiante.txt", "PIANTE\r\nRiga due\r\n");
  EXPECT_EQ(model.helpText(), (std::vector<std::string>{"PIANTE", "Riga due"}));
}

TEST_F(RemedyTextSearchTest, AMissingDatabaseIsAnInputOutputError) {
  RemedyTextSearch model(work, RemedyTextKind::Synthesis);
  // No records were written, so open throws. A search afterwards still gives the placeholder
  // instead of throwing.
  EXPECT_THROW(model.open(), qx::IoError);
  model.search("calma");
  EXPECT_EQ(model.results(), (std::vector<std::string>{"**NESSUN RISULTATO**"}));
}

}  // namespace
