// The knowledge base compiler: the sample base compiled into records and
// lists, the same bytes on every run, every fault of the source reported at
// its line, and the project's own base compiling into what data/ holds.

#include <gtest/gtest.h>

#include <map>

#include "Cp1252.h"
#include "DerivedLists.h"
#include "KnowledgeFiles.h"
#include "KnowledgeSource.h"
#include "KnowledgeTestSupport.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using qxtest::cp;
using qxtest::fileBytes;

// The fixture base, compiled by the first three tests and used to derive the fault cases' line
// numbers only indirectly through validBase below.
const fs::path kSampleBase = fs::path(QX_TEST_DIR) / "tools" / "knowledge" / "fixtures" / "base";
// The project's own source base is reached by climbing out of the test directory, so this path
// depends on QX_TEST_DIR sitting one level below the project root.
const fs::path kProjectBase = fs::path(QX_TEST_DIR) / ".." / "tools" / "knowledge" / "base";

// Formats every error as "file:line: message" on its own line, so a failed assertion prints all
// reported faults and not just the first.
std::string describe(const std::vector<qx::SourceError>& errors) {
  std::string out;
  for (const auto& e : errors) out += e.file + ":" + std::to_string(e.line) + ": " + e.message + "\n";
  return out;
}

// Every file below `root`, by its path relative to it.
std::map<std::string, std::string> filesBelow(const fs::path& root) {
  // Keys are generic (forward-slash) relative paths, so two trees written on the same platform
  // compare by name and bytes; std::map keeps them ordered, making map equality a whole-tree
  // comparison.
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) out[entry.path().lexically_relative(root).generic_string()] = fileBytes(entry.path());
  return out;
}

TEST(KnowledgeSource, CompilesTheSampleBaseIntoRecords) {
  const qx::CompileResult result = qx::compileKnowledgeSource(kSampleBase);
  ASSERT_TRUE(result.ok()) << describe(result.errors);
  const qx::CompiledBase& base = result.base;
  // Each count includes the reserved record at index 0, so the sample's own remedies are indices 1
  // to 7.
  ASSERT_EQ(base.remedies.size(), 8u);
  ASSERT_EQ(base.repertory.size(), 5u);
  ASSERT_EQ(base.plants.size(), 7u);

  // Index 0 of every record list is a placeholder: a fixed reserved remedy and default-constructed
  // repertory and plant records.
  EXPECT_EQ(base.remedies[0], qx::reservedRemedyRecord());
  EXPECT_EQ(base.remedies[0].Rimedio(), "Errore - Record Riservato");
  EXPECT_EQ(base.repertory[0], qx::RepertoryRecord());
  EXPECT_EQ(base.plants[0], qx::PlantSheetRecord());

  // Files by name, records in file order; continuation lines joined with one blank.
  const qx::RemedyRecord& arnica = base.remedies[1];
  EXPECT_EQ(arnica.Rimedio(), "MSA Arnica");
  // Expected texts with accented letters pass through cp, since the compiled records hold
  // Windows-1252 bytes, as the capacity check at the end shows with 0xE0 for each à.
  EXPECT_EQ(arnica.JoinedText(qx::RemedyText::Posologia),
            cp("Applicare sulla parte un velo di macerato diluito, due o tre volte al giorno, per non più di una "
               "settimana."));
  EXPECT_EQ(arnica.SegnSecondaria(), "Sole");
  EXPECT_EQ(base.remedies[2].JoinedText(qx::RemedyText::NoteSupp), cp("La pianta intera è tossica se ingerita."));
  EXPECT_EQ(base.remedies[2].SegnSecondaria(), "");
  const qx::RemedyRecord& iperico = base.remedies[3];
  EXPECT_EQ(iperico.Rimedio(), "HS 108 - Iperico");
  EXPECT_EQ(iperico.Indicazioni().size(), 284u);
  // A nonempty second indications part proves the sample's indications run past the first part.
  EXPECT_EQ(iperico.text(qx::RemedyRecord::kIndicazioni2).size(), 34u) << "the join is exercised";
  EXPECT_EQ(base.remedies[7].Rimedio(), "TSA Biancospino");

  EXPECT_EQ(base.repertory[1].Patologia(), "Insonnia");
  EXPECT_EQ(base.repertory[2].Rimedio(), "HS 8 - Melissa");
  EXPECT_EQ(base.repertory[2].JoinedText(qx::RepertoryText::Note), "");

  // A symptom record carries its plant's header; a synthesis of its own overrides the plant's.
  const qx::PlantSheetRecord& palpitazioni = base.plants[2];
  EXPECT_EQ(palpitazioni.Sintomo(), "Palpitazioni");
  EXPECT_EQ(palpitazioni.Pianta(), "Melissa");
  EXPECT_EQ(palpitazioni.Sigla(), "MEL-OFF");
  // Plant signatures stay in lower case as written, unlike the capitalised planet names of remedy
  // records.
  EXPECT_EQ(palpitazioni.SegnPrimaria(), "giove");
  EXPECT_EQ(palpitazioni.SegnSecondaria(), "luna");
  EXPECT_EQ(palpitazioni.Sintesi(), "Calma il cuore agitato e riporta un ritmo sereno.");
  EXPECT_EQ(palpitazioni.Note(), "Soprattutto quando nascono da un'emozione.");
  EXPECT_EQ(base.plants[3].Sintesi(), cp("Lo stomaco che si chiude quando la mente è in allarme."));
  // The cross-reference comes last, without plant or signatures.
  const qx::PlantSheetRecord& rimando = base.plants[6];
  EXPECT_EQ(rimando.Sintomo(), "Agitazione notturna");
  EXPECT_EQ(rimando.Autori(), "vedi Insonnia; vedi Ansia");
  EXPECT_EQ(rimando.Pianta(), "");
  EXPECT_EQ(rimando.SegnZodiacale(), "");

  // The support text keeps CRLF line endings in the compiled bytes.
  ASSERT_EQ(base.supportTexts.size(), 1u);
  EXPECT_EQ(base.supportTexts[0].first, "Aggiorna1.txt");
  EXPECT_EQ(base.supportTexts[0].second,
            cp("Per installare un aggiornamento inserire il disco e scegliere la riga con la data più recente.\r\n"
               "Gli archivi già presenti verranno sostituiti.\r\n"));
}

TEST(KnowledgeSource, WritesTheSameBytesOnEveryRunWithEveryList) {
  qxtest::TempFolder first, second;
  const qx::CompileResult result = qx::compileKnowledgeSource(kSampleBase);
  ASSERT_TRUE(result.ok()) << describe(result.errors);
  qx::writeCompiledBase(result.base, first.path());
  // The second folder is filled from a separate compilation, so the byte comparison covers
  // compiling as well as writing.
  qx::writeCompiledBase(qx::compileKnowledgeSource(kSampleBase).base, second.path());
  const auto files = filesBelow(first.path());
  EXPECT_EQ(files, filesBelow(second.path()));
  // Any list added to or dropped from the writer changes this total.
  EXPECT_EQ(files.size(), 3u + 24u + 1u + 20u + 1u + 1u) << "primary files, lists and the support text";

  const qx::WorkFolder work(first.path());
  // The main remedy file is fixed-size: eight records, matching the eight remedies counted in the
  // first test, of 4814 bytes each.
  EXPECT_EQ(fs::file_size(first.path() / "OpzioneH" / "DBmain.rnd"), 8u * 4814u);
  // Lists come out sorted alphabetically, and the plant symptom list includes the
  // cross-reference's symptom alongside the plants' symptoms.
  EXPECT_EQ(qx::readTextList(work, qx::kPathologyListFile),
            (std::vector<std::string>{"Insonnia", "Traumi e contusioni"}));
  EXPECT_EQ(qx::readNameList(work, qx::kPlantNameList), (std::vector<std::string>{"Melissa", "Valeriana"}));
  EXPECT_EQ(qx::readNameList(work, qx::kPlantSymptomList),
            (std::vector<std::string>{"Agitazione notturna", "Ansia", "Digestione nervosa", "Insonnia",
                                      "Palpitazioni"}));
  EXPECT_EQ(qx::readNameList(work, qx::kRemedyBodyLists[4]),
            (std::vector<std::string>{"MSA Arnica", "TSA Biancospino"}));
  // The lookup returns the record index, which counts the reserved record at 0.
  EXPECT_EQ(qx::FindRemedyByName(work, "Tintura di Valeriana"), 5u);
  EXPECT_EQ(fileBytes(first.path() / "Appoggio" / "Aggiorna1.txt"), result.base.supportTexts[0].second);
}

// A base without faults, in which each case changes one file.
std::map<std::string, std::string> validBase() {
  return {
      {"rimedi/a.txt",
       "Rimedio: Arnica\nIndicazione: Traumi\nPosologia: Due volte al giorno.\nAvvertenze: Uso esterno.\n"
       "Sintesi: Forza.\nNote: Arnica montana.\nSegnPrimaria: Marte\nSegnZodiacale: Ariete\n"},
      {"repertorio/p.txt", "Patologia: Traumi\nRimedio: Arnica\nPosologia: Impacchi.\n"},
      {"piante/m.txt",
       "Pianta: Melissa\nSigla: MEL-OFF\nSegnPrimaria: giove\nSegnZodiacale: cancro\nSintesi: Calma.\n---\n"
       "Sintomo: Insonnia\nAutori: Mattioli\n"},
      {"rimandi.txt", "Sintomo: Agitazione\nAutori: vedi Insonnia\n"},
  };
}

// Replaces the first occurrence only; throwing when `from` is absent makes a mistyped case fail
// loudly instead of silently leaving the base valid.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from);
  return text.replace(at, from.size(), to);
}

struct FaultCase {
  const char* what;
  std::string file;
  std::string content;
  // The line where the single reported error must point.
  int line;
  std::string message;  // a part of the message
};

TEST(KnowledgeSource, EveryFaultIsReportedAtItsLineAndNothingIsCut) {
  const auto valid = validBase();
  const std::string remedy = valid.at("rimedi/a.txt");
  const std::string plant = valid.at("piante/m.txt");
  // Two UTF-8 bytes but one Windows-1252 character: 901 copies are 1802 bytes yet exceed the 900
  // limit by one, showing limits count converted characters, not source bytes.
  const std::string utf8a = "\xC3\xA0";  // à
  // Cases that append "---" and a second copy of the remedy put the second record's Rimedio line
  // at 10: eight lines, the separator at 9.
  const FaultCase cases[] = {
      {"unknown field", "rimedi/a.txt", remedy + "Colore: rosso\n", 9, "unknown field Colore"},
      {"missing field", "rimedi/a.txt", replaced(remedy, "Sintesi: Forza.\n", ""), 1, "missing field Sintesi"},
      {"too long in Windows-1252 characters", "rimedi/a.txt",
       replaced(remedy, "Posologia: Due volte al giorno.", "Posologia: " + [&] {
         std::string s;
         for (int i = 0; i < 901; ++i) s += utf8a;
         return s;
       }()),
       3, "901 characters, at most 900"},
      {"tab", "rimedi/a.txt", "# commento\tcon tab\n" + remedy, 1, "tab"},
      {"typographic apostrophe", "rimedi/a.txt", replaced(remedy, "Forza.", "L\xE2\x80\x99" "arnica."), 5,
       "typographic apostrophe"},
      {"not Windows-1252", "rimedi/a.txt", replaced(remedy, "Forza.", "Forza \xE2\x86\x92 coraggio."), 5,
       "Windows-1252"},
      {"not UTF-8", "rimedi/a.txt", replaced(remedy, "Forza.", "Forza \xE0."), 5, "Windows-1252"},
      {"continuation outside a field", "rimedi/a.txt", "  testo\n" + remedy, 1, "continuation line outside"},
      {"one blank", "rimedi/a.txt", replaced(remedy, "Traumi\n", "Traumi\n testo\n"), 3, "two blanks"},
      {"two blanks after the colon", "rimedi/a.txt", replaced(remedy, "Note: Arnica", "Note:  Arnica"), 6,
       "one blank only"},
      {"field twice", "rimedi/a.txt", remedy + "Note: ancora\n", 9, "given twice in one record"},
      {"no field line", "rimedi/a.txt", remedy + "testo libero\n", 9, "expected a field line"},
      {"unknown planet", "rimedi/a.txt", replaced(remedy, "Marte", "Marte-Plutone"), 7,
       "\"Plutone\" is not a planet"},
      {"planet twice", "rimedi/a.txt", replaced(remedy, "Marte", "Marte-Marte"), 7, "given twice"},
      {"sign in lower case", "rimedi/a.txt", replaced(remedy, "Ariete", "ariete"), 8, "\"ariete\" is not a sign"},
      {"bad HS code", "rimedi/a.txt", remedy + "---\n" + replaced(remedy, "Rimedio: Arnica", "Rimedio: HS 12 - Arnica"),
       10, "HS nnn - Name"},
      {"code inside a name", "rimedi/a.txt",
       remedy + "---\n" + replaced(remedy, "Rimedio: Arnica", "Rimedio: Arnica MSA"), 10, "only at the beginning"},
      {"key ending in junk", "rimedi/a.txt", replaced(remedy, "Traumi", "Traumi,"), 2, "leave out"},
      {"the same use twice", "rimedi/a.txt", remedy + "---\n" + remedy, 10, "the same Rimedio and Indicazione"},
      {"spelt two ways", "rimedi/a.txt",
       remedy + "---\n" + replaced(replaced(remedy, "Rimedio: Arnica", "Rimedio: arnica"), "Traumi", "Ferite"), 10,
       "spelt differently"},
      {"repertory remedy not in the base", "repertorio/p.txt", "Patologia: Traumi\nRimedio: Arnika\nPosologia: x\n",
       2, "is not a Rimedio of rimedi/"},
      {"two pathologies in one file", "repertorio/p.txt",
       valid.at("repertorio/p.txt") + "---\nPatologia: Ferite\nRimedio: Arnica\nPosologia: x\n", 5,
       "the same Patologia"},
      {"plant planet with a capital", "piante/m.txt", replaced(plant, "giove", "Giove"), 3, "one planet in lower case"},
      {"unknown plant sign", "piante/m.txt", replaced(plant, "cancro", "cancro-ofiuco"), 4, "\"ofiuco\" is not a sign"},
      {"plant without header", "piante/m.txt", "Sintomo: Insonnia\nAutori: Mattioli\n", 1, "header"},
      {"plant without symptoms", "piante/m.txt", plant.substr(0, plant.find("---")), 1, "without symptoms"},
      {"plant field in a symptom", "piante/m.txt", plant + "Sigla: X\n", 9, "unknown field Sigla"},
      {"plant name too long", "piante/m.txt", replaced(plant, "Melissa", "Melissa officinalis L."), 1,
       "22 characters, at most 20"},
      {"cross-reference answered by a plant", "rimandi.txt", "Sintomo: Insonnia\nAutori: vedi Ansia\n", 1,
       "answered by a plant"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder per case keeps one case's files from leaking into the next.
    qxtest::TempFolder folder;
    auto files = valid;
    files[c.file] = c.content;
    for (const auto& [name, content] : files) qxtest::putFile(folder.path() / name, content);
    const qx::CompileResult result = qx::compileKnowledgeSource(folder.path());
    // Exactly one error is required, so a fault must neither go unreported nor set off follow-on
    // errors.
    ASSERT_EQ(result.errors.size(), 1u) << describe(result.errors);
    EXPECT_EQ(result.errors[0].file, c.file);
    EXPECT_EQ(result.errors[0].line, c.line);
    // Only a fragment of the message is checked, leaving its remaining wording free to change.
    EXPECT_NE(result.errors[0].message.find(c.message), std::string::npos) << result.errors[0].message;
  }

  // The same base without the fault compiles, a value at its capacity included.
  qxtest::TempFolder folder;
  auto files = valid;
  std::string full;
  // 300 copies of à: the Indicazione value filled exactly to its capacity, which must still
  // compile.
  for (int i = 0; i < 300; ++i) full += utf8a;
  files["rimedi/a.txt"] = replaced(remedy, "Indicazione: Traumi", "Indicazione: " + full);
  files["repertorio/p.txt"] = "Patologia: Traumi\nRimedio: Arnica\nPosologia: x\n";
  for (const auto& [name, content] : files) qxtest::putFile(folder.path() / name, content);
  const qx::CompileResult result = qx::compileKnowledgeSource(folder.path());
  EXPECT_TRUE(result.ok()) << describe(result.errors);
  // Index 1 because index 0 is the reserved record; each à becomes the single byte 0xE0, so 300
  // characters give 300 bytes.
  EXPECT_EQ(result.base.remedies.at(1).Indicazioni(), std::string(300, '\xE0'));
}

TEST(KnowledgeSource, TheProjectBaseCompilesAndDataHoldsWhatItGives) {
  const qx::CompileResult result = qx::compileKnowledgeSource(kProjectBase);
  ASSERT_TRUE(result.ok()) << describe(result.errors);
  const fs::path data = QX_DATA_DIR;
  // Skips only while the project base yields nothing but the reserved record and data/ has no main
  // remedy file yet; if either holds, the comparison runs.
  if (result.base.remedies.size() == 1 && !fs::exists(data / "OpzioneH" / "DBmain.rnd"))
    GTEST_SKIP() << "no knowledge base content yet";
  qxtest::TempFolder folder;
  qx::writeCompiledBase(result.base, folder.path());
  // Every file the compiler writes must exist in data/ with identical bytes; files that exist only
  // in data/ are not checked.
  for (const auto& [name, bytes] : filesBelow(folder.path())) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(data / name)) << "run qxmorva-gen-knowledge tools/knowledge/base data";
    EXPECT_TRUE(fileBytes(data / name) == bytes) << "data/ is older than the source: run qxmorva-gen-knowledge";
  }
}

}  // namespace
