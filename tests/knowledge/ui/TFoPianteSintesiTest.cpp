// The plants and the synthesis windows on the installed base, as the user
// drives them.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ConsultationWindowSupport.h"
#include "TFoPiante.h"
#include "TFoSintesi.h"

namespace qxtest {
namespace {

// The names of list 1 ("ProdotA.txt") whose first record's text holds
// `term`, compared in capitals, found here without the window's model.
std::vector<std::string> namesHolding(const qx::WorkFolder& work, qx::RemedyText field, const std::string& term) {
  // Reads the records once. The names come from list 1, in file order.
  const auto records = qx::readRemedyRecords(work);
  std::vector<std::string> out;
  for (const std::string& name : qx::readTextList(work, qx::kRemedyListFile)) {
    // Uses the first record of each name. at() fails the test if a listed name has no record.
    std::string text = records.at(qx::remedyUses(records, name).at(0)).JoinedText(field);
    // The cast keeps bytes above 0x7F from reaching std::toupper as negative values, which it does
    // not accept.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The term must already be in capitals to match.
    if (text.find(term) != std::string::npos) out.push_back(name);
  }
  return out;
}

QStringList qtList(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& l : lines) out << qt(l);
  return out;
}

class RemedyTextWindowsTest : public ::testing::Test {
 protected:
  // Empties the box, types the term, then runs the search with Enter or with the BBcerca button.
  void search(QWidget& window, const QString& typed, bool byEnter = false) {
    auto* box = control<QLineEdit>(window, "EditCerca");
    box->clear();
    QTest::keyClicks(box, typed);
    if (byEnter)
      QTest::keyClick(box, Qt::Key_Return);
    else
      QTest::mouseClick(control<QPushButton>(window, "BBcerca"), Qt::LeftButton);
  }
  QString label(QWidget& window) { return control<QLabel>(window, "LabelMemo")->text(); }
  QString memo(QWidget& window) { return control<QPlainTextEdit>(window, "MemoNote")->toPlainText(); }

  QApplication& app_ = testApplication<QApplication>();
  InstalledBase base_;
};

TEST_F(RemedyTextWindowsTest, APlantIsFoundInTheCompositionAndShownInCapitals) {
  // Deleting the file lets the check after show prove that opening the window creates it again.
  std::filesystem::remove(base_.path() / "FileDum" / "Prdts.dum");
  qx::TFoPiante window(base_.folder());
  window.show();
  EXPECT_EQ(window.objectName(), "FoPiante");
  EXPECT_EQ(window.windowTitle(), "PIANTE e PRINCIPI ATTIVI");
  EXPECT_TRUE(std::filesystem::exists(base_.path() / "FileDum" / "Prdts.dum"));
  auto* list1 = control<QListWidget>(window, "ListBox2");
  auto* list2 = control<QListWidget>(window, "ListBox3");
  // List 1 is the remedy list's lines, in the file's order.
  EXPECT_EQ(items(list1), qtList(qx::readTextList(base_.folder(), qx::kRemedyListFile)));
  EXPECT_TRUE(control<QPlainTextEdit>(window, "MemoZoom")->toPlainText().startsWith("PIANTE e PRINCIPI ATTIVI"));
  EXPECT_EQ(label(window), "Composizione del Rimedio ");

  search(window, "arnica");
  const std::vector<std::string> expected = namesHolding(base_.folder(), qx::RemedyText::Note, "ARNICA");
  ASSERT_FALSE(expected.empty());
  // The results are the names whose composition holds the term, in list 1's order.
  EXPECT_EQ(items(list2), qtList(expected));
  clickRow(list2, 0);
  EXPECT_EQ(label(window), "Composizione di " + qt(expected[0]));
  // The composition is shown in capitals after a search, so the term appears as typed in upper
  // case.
  EXPECT_TRUE(memo(window).contains("ARNICA")) << memo(window).toStdString();

  // A click in list 1 shows the composition as it is stored.
  const int row = rowOf(list1, qt(expected[0]));
  // From list 1, the composition is shown exactly as stored, not upper-cased.
  clickRow(list1, row);
  EXPECT_EQ(label(window), "Composizione di " + qt(expected[0]));
  const auto records = qx::readRemedyRecords(base_.folder());
  EXPECT_EQ(memo(window), qt(records.at(qx::remedyUses(records, expected[0]).at(0)).JoinedText(qx::RemedyText::Note)));

  // Enter searches too; nothing found, and nothing to find for an empty term.
  for (const QString& term : {QStringLiteral("zzzz"), QString()}) {
    // An unfound term and an empty one both give the single "**NESSUN RISULTATO**" line. Clicking
    // that line keeps the default label and an empty memo.
    search(window, term, true);
    EXPECT_EQ(items(list2), QStringList{"**NESSUN RISULTATO**"});
    EXPECT_EQ(memo(window), "");
    clickRow(list2, 0);
    EXPECT_EQ(label(window), "Composizione del Rimedio ");
  }
}

TEST_F(RemedyTextWindowsTest, APhraseIsFoundInTheSynthesis) {
  qx::TFoSintesi window(base_.folder());
  std::vector<std::string> opened;
  // Records the names that a double click asks to open, instead of opening a sheet.
  window.setRemedySheetOpener([&](const std::string& name) { opened.push_back(name); });
  window.show();
  EXPECT_EQ(window.windowTitle(), "SINTESI PSICHICA");
  EXPECT_EQ(label(window), "Sintesi Psichica del Rimedio");
  auto* list1 = control<QListWidget>(window, "ListBox2");
  auto* list2 = control<QListWidget>(window, "ListBox3");

  search(window, "Paura di");
  const std::vector<std::string> expected = namesHolding(base_.folder(), qx::RemedyText::Sintesi, "PAURA DI");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(items(list2), qtList(expected));
  // The last result is clicked and then double-clicked, which both shows its synthesis and asks
  // for its sheet once.
  clickRow(list2, int(expected.size()) - 1, true);
  EXPECT_EQ(label(window), "Sintesi Psichica di " + qt(expected.back()));
  EXPECT_TRUE(memo(window).contains("PAURA DI")) << memo(window).toStdString();
  EXPECT_EQ(opened, std::vector<std::string>{expected.back()}) << "a double click opens the remedy sheet";

  // A click in list 1 shows that remedy's synthesis. The length check only asks that some text was
  // shown.
  clickRow(list1, 0);
  EXPECT_EQ(label(window), "Sintesi Psichica di " + list1->item(0)->text());
  EXPECT_GE(memo(window).size(), 5);
}

}  // namespace
}  // namespace qxtest
