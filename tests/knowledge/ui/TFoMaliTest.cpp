// The debilities window on the authored base: a debilitated planet and sign,
// the pathologies found, and a pathology's remedies with the matching ones
// marked.

#include "TFoMali.h"

#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "Collation.h"
#include "ConsultationWindowTest.h"
#include "Cp1252.h"
#include "KnowledgeFiles.h"
#include "RecordFile.h"

namespace qxtest {
namespace {

class DebilityWindowTest : public ConsultationWindowTest {
 protected:
  DebilityWindowTest() { window.show(); }
  QRadioButton* radio(const char* name) const { return control<QRadioButton>(window, QString::fromLatin1(name)); }
  qx::TFoMali window{folder};
};

// The remedy record of a name, read straight from the database.
qx::RemedyRecord remedyNamed(const qx::WorkFolder& folder, const QString& name) {
  const auto record = qx::FindRemedyByName(folder, qx::utf8ToCp1252(name.toStdString()));
  EXPECT_TRUE(record) << name.toStdString();
  const qx::RecordFile file(folder.resolve(qx::kRemedyFile), qx::RemedyRecord::kSize, qx::RecordFile::Mode::Read);
  return file.readRecord<qx::RemedyRecord>(record.value_or(1));
}

TEST_F(DebilityWindowTest, TheChoicesAsTheyStart) {
  EXPECT_EQ(window.objectName(), "FoMali");
  EXPECT_EQ(window.windowTitle(), "DEBILITA' ASTROLOGICHE / PATOLOGIE");
  EXPECT_TRUE(radio("RBNoPia")->isChecked());
  EXPECT_TRUE(radio("RBNoSeg")->isChecked());
  EXPECT_EQ(text(window, "EdPianeta"), "Qualsiasi");
  EXPECT_EQ(text(window, "EdSegno"), "Qualsiasi");
  EXPECT_EQ(text(window, "EdTot"), "0");
  const std::pair<const char*, const char*> signButtons[] = {
      {"RBari", "Bilancia"}, {"RBtor", "Scorpione"}, {"RBgem", "Sagittario"}, {"RBcan", "Capricorno"},
      {"RBleo", "Acquario"}, {"RBver", "Pesci"},     {"RBbil", "Ariete"},     {"RBsco", "Toro"},
      {"RBsag", "Gemelli"},  {"RBcap", "Cancro"},    {"RBacq", "Leone"},      {"RBpes", "Vergine"}};
  for (const auto& [name, caption] : signButtons) EXPECT_EQ(radio(name)->text(), caption) << name;
  EXPECT_TRUE(memo(window, "MemoZoom").startsWith("Contrassegnare qui sotto il Pianeta"));
}

TEST_F(DebilityWindowTest, ADebilitatedPlanetsPathologiesWithTheMatchesMarked) {
  // Mars debilitated in the sign captioned "Ariete": remedies of Mars whose
  // zodiacal signature holds the opposite sign, Libra.
  radio("RBmar")->click();
  radio("RBbil")->click();
  EXPECT_EQ(text(window, "EdPianeta"), "Marte");
  EXPECT_EQ(text(window, "EdSegno"), "Ariete");
  click(window, "BBRicerca");
  auto* pathologies = control<QListWidget>(window, "ListBox2");
  ASSERT_GT(pathologies->count(), 0);
  EXPECT_EQ(text(window, "EdTot"), QString::number(pathologies->count()));

  int marked = 0;
  for (int p = 0; p < pathologies->count(); ++p) {
    const QString pathology = pathologies->item(p)->text();
    SCOPED_TRACE(pathology.toStdString());
    clickItem(pathologies, pathology);
    auto* remedies = control<QListWidget>(window, "ListBox3");
    ASSERT_GT(remedies->count(), 0);
    std::vector<std::string> names;
    for (int r = 0; r < remedies->count(); ++r) {
      QString entry = remedies->item(r)->text();
      const bool isMarked = entry.startsWith(">>> ") && entry.endsWith(" <<<");
      if (isMarked) entry = entry.mid(4, entry.size() - 8);
      names.push_back(qx::utf8ToCp1252(entry.toStdString()));
      // Marked exactly when the remedy's own signature answers the search.
      const qx::RemedyRecord record = remedyNamed(folder, entry);
      const bool answers = (record.SegnPrimaria().find("Marte") != std::string::npos ||
                            record.SegnSecondaria().find("Marte") != std::string::npos) &&
                           record.SegnZodiacale().find("Bilancia") != std::string::npos;
      EXPECT_EQ(isMarked, answers) << entry.toStdString();
      marked += isMarked;
    }
    // Sorted by name, marks or not.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), qx::collatedLess));
  }
  // Every pathology found has at least one remedy that answers.
  EXPECT_GE(marked, pathologies->count());
}

TEST_F(ConsultationWindowTest, AMissingRepertoryIsSaidWhenTheWindowOpens) {
  std::filesystem::remove(folder.resolve(qx::kRepertoryFile));
  qx::TFoMali window(folder);
  MessageCatcher catcher;
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.shown.empty(); }, 3000));
  EXPECT_EQ(catcher.names.front(), "GeneralErrorBox");
  EXPECT_TRUE(catcher.texts.front().contains("Repertorio.rnd"));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace qxtest
