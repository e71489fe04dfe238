// The layout tool of the interpretive texts: the installed files are its
// output byte for byte, it wraps at word boundaries, composes grammatical
// Italian, and refuses sources with a missing, repeated, unknown, over-wide,
// unfinished or unwritable text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Composition.h"
#include "Corpus.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "TextKeys.h"
#include "TextSources.h"
#include "TextWrap.h"
#include "WindowLookup.h"
#include "WorkFolder.h"

namespace {

namespace fs = std::filesystem;

// The sources live beside the installed data folder, under tools/interpretive/texts next to the
// parent of QX_DATA_DIR, and every test here reads them from that place, as does the copy that
// BrokenSources makes.
fs::path sourceFolder() { return fs::path(QX_DATA_DIR).parent_path() / "tools" / "interpretive" / "texts"; }

TEST(InterpretiveCorpus, InstalledFilesAreTheToolsOutputByteForByte) {
  const qxtexts::Corpus corpus = qxtexts::buildCorpus(sourceFolder());
  // Each build problem is reported as its own failure without stopping the test, so one run shows
  // all of them.
  for (const std::string& problem : corpus.problems) ADD_FAILURE() << problem;
  ASSERT_EQ(corpus.files.size(), 6u);
  qxtest::TempFolder written;
  const qx::WorkFolder folder(written.path());
  for (const qxtexts::CorpusFile& file : corpus.files) {
    SCOPED_TRACE(file.name);
    qx::writeTextLines(folder.pathForWrite(file.name), file.lines);
    // Corpus file names may carry backslash separators, and only the lookup of the installed bytes
    // gets forward slashes; the write uses the name as it stands.
    std::string relative = file.name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // The file is read back in binary mode, so the CR LF line ends written by writeTextLines are
    // compared byte for byte instead of being translated.
    std::ifstream in(folder.resolve(file.name), std::ios::binary);
    const std::string fresh((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(fresh == qxtest::installedBytes(relative)) << "regenerate with qxmorva-gen-texts";
  }
}

// A width is a maximum line length that includes the joining spaces: "uno due" is exactly 7. Runs
// of spaces collapse and a trailing space is dropped. A word longer than the width stands alone,
// uncut. An apostrophe is not a break point, and empty text gives no lines.
TEST(InterpretiveCorpus, WrapsAtWordBoundariesOnly) {
  const struct {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"uno due tre", 7, {"uno due", "tre"}},
      {"uno due tre", 11, {"uno due tre"}},
      {"uno  due   tre ", 8, {"uno due", "tre"}},
      {"precipitevolissimevolmente sì", 10, {"precipitevolissimevolmente", "sì"}},
      {"dell'Ariete e dei Pesci", 12, {"dell'Ariete", "e dei Pesci"}},
      {"", 10, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qxtexts::wrapWords(c.text, c.width), c.lines);
  }
}

// Each case checks only a substring of the composed text, at width 60, except the sheet term,
// which uses width 40.
TEST(InterpretiveCorpus, ComposesItalianWithElisionsAndOwnDignities) {
  qxtexts::Composer composer(qxtexts::readKeyedLines(sourceFolder() / "frammenti.txt"));
  const struct {
    std::string text;
    const char* contains;
  } cases[] = {
      {composer.termText(9, 8, 60), "Nodo Sud nell'8\u00B0 termine"},         // ottavo
      {composer.termText(1, 7, 60), "cuspide della II casa"},
      {composer.termText(1, 38, 60), "dell'VIII casa"},                       // ottava
      {composer.termText(2, 55, 60), "all'uscita dell'XI casa, verso la XII"},  // undicesima, dodicesima
      {composer.termText(1, 60, 60), "verso la I"},                           // the last term leads back to the first house
      {composer.decanText(1, 2, 60), "Sole nel proprio decano"},              // Aries II, the Sun's face
      {composer.decanText(1, 1, 60), "(Marte)"},                              // Aries I, Mars
      {composer.decadeText(1, 1, 60), "Sole nella 1ª decade dell'Ariete: volontà ardente"},  // Aries itself
      {composer.decadeText(1, 2, 60), "(Leone)"},                             // Aries II takes the tone of Leo
      {composer.mirrorText(1, 12, false, 60), "Antiscio in Pesci"},
      {composer.mirrorText(1, 6, true, 60), "Contrantiscio in Vergine"},
      {composer.sheetTermText(37, 40), "Termine 37: VIII casa, verso la cuspide"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contains);
    EXPECT_NE(c.text.find(c.contains), std::string::npos) << c.text;
  }
  // Problems are read only after every text has been composed, because composing calls are what
  // add them.
  for (const std::string& problem : composer.problems()) ADD_FAILURE() << problem;
}

// There are two models for the same sheet term. At width 40 the fuller one fits, and at 10 only
// the shorter one does. At width 3 neither fits, so the result is empty and exactly one problem
// mentioning "fits" is recorded. Term 8 finds no model at all.
TEST(InterpretiveCorpus, TakesTheFullestModelThatFits) {
  const std::vector<qxtexts::SourceLine> fragments = {
      {"punto.So.nome", "Sole", 1},       {"punto.So.del", "del Sole", 2},
      {"punto.So.funzione", "volontà", 3}, {"punto.So.lafunzione", "la volontà", 4},
      {"foglio.termine.2.1", "Termine {num}: {casa} casa, verso la cuspide", 5},
      {"foglio.termine.2.2", "T{num} {casa}", 6},
  };
  qxtexts::Composer composer(fragments);
  EXPECT_EQ(composer.sheetTermText(7, 40), "Termine 7: II casa, verso la cuspide");
  EXPECT_EQ(composer.sheetTermText(7, 10), "T7 II");
  EXPECT_TRUE(composer.problems().empty());
  EXPECT_EQ(composer.sheetTermText(7, 3), "");
  ASSERT_EQ(composer.problems().size(), 1u);
  EXPECT_NE(composer.problems()[0].find("fits"), std::string::npos);
  EXPECT_EQ(composer.sheetTermText(8, 40), "");  // no model for the third fifth
}

// The real sources copied into a temporary folder, one file changed.
class BrokenSources : public ::testing::Test {
 protected:
  // The folder is removed and recreated before copying, so each case starts from the untouched
  // sources and earlier changes do not pile up.
  void freshCopy() {
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    fs::copy(sourceFolder(), folder_.path(), fs::copy_options::recursive);
  }

  // Only the first regex match is replaced. The ASSERT_NE fails the case when the pattern matched
  // nothing, so a case cannot pass on sources that were never changed.
  void change(const std::string& file, const std::string& pattern, const std::string& replacement) {
    const fs::path path = folder_.path() / file;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string changed = std::regex_replace(text, std::regex(pattern), replacement,
                                                   std::regex_constants::format_first_only);
    ASSERT_NE(changed, text) << pattern;
    // The whole file is rewritten in binary mode, so its line ends stay as they were.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;
  }

  std::vector<std::string> problems() { return qxtexts::buildCorpus(folder_.path()).problems; }

  qxtest::TempFolder folder_;
};

// For each case the sources are copied afresh and one change is applied. At least one problem must
// then contain the reported text, for example "$1$1", which repeats the SolePrim line and must
// yield "key given twice". If none matches, the first problem found is shown, or "no problem
// reported".
TEST_F(BrokenSources, EachFaultIsNamed) {
  const struct {
    const char* file;
    const char* pattern;
    const char* replacement;
    const char* reported;
  } cases[] = {
      {"punti-segni.txt", "SoleArie[^\n]*\n", "", "no text for SoleArie"},
      {"punti-case.txt", "(SolePrim[^\n]*\n)", "$1$1", "SolePrim: key given twice"},
      {"aspetti.txt", "SolCoMer", "SolTrMer", "SolTrMer: not a key of this family"},
      {"aspetti.txt", "(SolCoLun[^\n]*)\\.", "$1, ma con un testo troppo lungo.", "SolCoLun: 84 characters, wider than 60"},
      {"punti-segni.txt", "(SoleToro[^\n]*)\\.", "$1", "SoleToro: the text does not end a sentence"},
      {"punti-segni.txt", "volontà pronta", "volontà \u2192 pronta", "SoleArie: a character has no Windows-1252 form"},
      {"messaggi.txt", "Il tema natale", "Il # tema natale", "cannot stand in one"},
      {"messaggi.txt", "\\[33\\]", "[34]", "no message 33"},
      {"segni.txt", "\\[Pe\\]", "[Px]", "no text for Pe"},
      {"segni-antisce.txt", "\\[PeCaBil\\]", "[PeCaVer]", "not a sign antiscion key"},
      {"frammenti.txt", "punto.Ma.agg1[^\n]*\n", "", "missing fragment punto.Ma.agg1"},
      {"frammenti.txt", "decano.proprio.2[^\n]*\n", "", "no model of decano.proprio fits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    freshCopy();
    change(c.file, c.pattern, c.replacement);
    const std::vector<std::string> found = problems();
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [&](const std::string& p) { return p.find(c.reported) != std::string::npos; }))
        << (found.empty() ? std::string("no problem reported") : found.front());
  }
}

TEST(InterpretiveKeys, DivisionRulersFollowTheChaldeanFacesAndTheTriplicities) {
  // Aries: Mars, Sun, Venus; Taurus: Mercury, Moon, Saturn; Gemini: Jupiter,
  // Mars, Sun; Pisces: Saturn, Jupiter, Mars.
  const int rulers[][3] = {{5, 1, 4}, {3, 2, 7}, {6, 5, 1}};
  // Decans are numbered 1 to 36 in zodiac order, so 3*s+d+1 maps sign s (0 for Aries) and decan d
  // to its index. For example, s=1 and d=2 gives decan 6, Taurus III, whose expected ruler is 7.
  for (int s = 0; s < 3; ++s)
    for (int d = 0; d < 3; ++d) EXPECT_EQ(qxtexts::decanRuler(3 * s + d + 1), rulers[s][d]);
  EXPECT_EQ(qxtexts::decanRuler(34), 7);
  EXPECT_EQ(qxtexts::decanRuler(35), 6);
  EXPECT_EQ(qxtexts::decanRuler(36), 5);
  // Decades: Aries, Leo, Sagittarius; Pisces, Cancer, Scorpio.
  EXPECT_EQ(qxtexts::decadeSign(1), 1);
  EXPECT_EQ(qxtexts::decadeSign(2), 5);
  EXPECT_EQ(qxtexts::decadeSign(3), 9);
  EXPECT_EQ(qxtexts::decadeSign(34), 12);
  EXPECT_EQ(qxtexts::decadeSign(35), 4);
  EXPECT_EQ(qxtexts::decadeSign(36), 8);
  // The tool's list of sign mirror keys must equal the test helper's list, in content and in
  // order.
  EXPECT_EQ(qxtexts::signMirrorKeys(), qxtest::signMirrorKeys());
}

}  // namespace
