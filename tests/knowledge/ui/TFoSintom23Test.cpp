// The two plant-database windows on the installed base, as the user drives
// them: a plant's symptoms page by page, a symptom's plants, a
// cross-reference followed.

#include <QLabel>
#include <QToolButton>

#include "ConsultationWindowSupport.h"
#include "TFoSintom2.h"
#include "TFoSintom3.h"

namespace qxtest {
namespace {

// The fixture builds no window; each test builds the window it drives on the installed base.
class PlantWindowsTest : public ::testing::Test {
 protected:
  // The records of the installed plant database whose text of `field`, without
  // trailing blanks, is `value`; read here without the windows' models.
  std::vector<qx::PlantSheetRecord> sheetsWhere(std::string (qx::PlantSheetRecord::*field)() const,
                                                const std::string& value) const {
    std::vector<qx::PlantSheetRecord> out;
    const auto records = qx::readPlantSheetRecords(base_.folder());
    // Index 0 is skipped, so results hold only records from 1 on. Trailing blanks are cut before
    // the comparison, so "Rosmarino" matches a padded field.
    for (std::size_t i = 1; i < records.size(); ++i) {
      std::string v = (records[i].*field)();
      while (!v.empty() && v.back() == ' ') v.pop_back();
      if (v == value) out.push_back(records[i]);
    }
    return out;
  }

  // The application is built before the installed base, and both exist before any test builds a
  // window.
  QApplication& app_ = testApplication<QApplication>();
  InstalledBase base_;
};

TEST_F(PlantWindowsTest, APlantsSymptomsArePagedTwentySixToAPage) {
  qx::TFoSintom3 window(base_.folder());
  window.show();
  EXPECT_EQ(window.windowTitle(), "");
  auto* plants = control<QListWidget>(window, "ListBox1");
  QStringList wanted;
  // The plant list must equal the plant name list file, line for line and in order.
  for (const std::string& p : qx::readNameList(base_.folder(), qx::kPlantNameList)) wanted << qt(p);
  EXPECT_EQ(items(plants), wanted);

  // Rosemary answers more than 52 symptoms: three pages.
  const auto rosemary = sheetsWhere(&qx::PlantSheetRecord::Pianta, "Rosmarino");
  ASSERT_GT(rosemary.size(), 52u);
  ASSERT_LE(rosemary.size(), 78u);
  clickRow(plants, rowOf(plants, "Rosmarino"));
  EXPECT_EQ(text(window, "EdPianta"), "Rosmarino");
  // The header fields show the signature and synthesis of the plant's last record.
  EXPECT_EQ(text(window, "EdSegPri"), qt(rosemary.back().SegnPrimaria()));
  EXPECT_EQ(text(window, "EdSintesi"), qt(rosemary.back().Sintesi()));
  auto* label = control<QLabel>(window, "LabPagine");
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), "Pagina 1/3");
  // The four pages are four pairs of list widgets, a symptom list and an author list each.
  const char* pages[][2] = {{"ListBoxSintomi", "ListBoxAutori"},
                            {"ListBoxSintomiBis", "ListBoxAutoriBis"},
                            {"ListBoxSintomiTer", "ListBoxAutoriTer"},
                            {"ListBoxSintomiQua", "ListBoxAutoriQua"}};
  // Returns the index of the visible page, or -1 when none is. It fails if two pages are visible,
  // or if a symptom list is visible without its author list.
  auto shown = [&] {
    int visible = -1;
    for (int p = 0; p < 4; ++p)
      if (control<QListWidget>(window, pages[p][0])->isVisible()) {
        EXPECT_EQ(visible, -1) << "one page at a time";
        EXPECT_TRUE(control<QListWidget>(window, pages[p][1])->isVisible());
        visible = p;
      }
    return visible;
  };
  EXPECT_EQ(shown(), 0);
  // Every symptom and author line ends with 120 dashes.
  const QString rule(120, '-');
  std::size_t line = 0;
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    auto* symptoms = control<QListWidget>(window, pages[p][0]);
    auto* authors = control<QListWidget>(window, pages[p][1]);
    // The first two pages hold 26 lines and the third holds the rest.
    EXPECT_EQ(symptoms->count(), p < 2 ? 26 : int(rosemary.size()) - 52);
    // `line` runs on across pages, so the pages together must give the records in file order.
    for (int i = 0; i < symptoms->count(); ++i, ++line) {
      EXPECT_EQ(symptoms->item(i)->text(), qt(rosemary[line].Sintomo()) + rule);
      EXPECT_EQ(authors->item(i)->text(), qt(rosemary[line].Autori()) + rule);
    }
  }
  auto* down = control<QToolButton>(window, "SpinButton1Down");
  auto* up = control<QToolButton>(window, "SpinButton1Up");
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(shown(), 1);
  // Three clicks down from page 1 stop at page 3; the extra click does not go past the last page.
  QTest::mouseClick(down, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(label->text(), "Pagina 3/3");
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(label->text(), "Pagina 2/3");
  // The window goes back to page 3 before another plant is chosen, so the return to page 1 is
  // checked from a later page.
  QTest::mouseClick(down, Qt::LeftButton);

  // Another plant starts on page 1; one page shows no page turning.
  const int other = rowOf(plants, "Melissa");
  clickRow(plants, other);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(control<QListWidget>(window, "ListBoxSintomi")->count(),
            int(sheetsWhere(&qx::PlantSheetRecord::Pianta, "Melissa").size()));
  // A plant that fits on one page hides both the page label and the spin button.
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(control<QWidget>(window, "SpinButton1")->isVisible());
}

TEST_F(PlantWindowsTest, ASymptomTypedListsItsPlantsAndACrossReferenceIsFollowed) {
  qx::TFoSintom2 window(base_.folder());
  window.show();
  auto* box = control<QLineEdit>(window, "EditCerca");
  auto* symptoms = control<QListWidget>(window, "ListBox1");
  auto* plants = control<QListWidget>(window, "ListBoxPiante");
  // The search box has the focus as soon as the window opens.
  EXPECT_EQ(window.focusWidget(), box);

  QTest::keyClicks(box, "inson");
  EXPECT_EQ(box->text(), "Inson");
  ASSERT_NE(symptoms->currentItem(), nullptr);
  EXPECT_EQ(symptoms->currentItem()->text(), "Insonnia");
  // Return chooses the current symptom and fills the plant lists, but keeps the typed text.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->text(), "Inson") << "Enter leaves the box alone";
  EXPECT_EQ(text(window, "EdSintomo"), "Insonnia");
  const auto sheets = sheetsWhere(&qx::PlantSheetRecord::Sintomo, "Insonnia");
  ASSERT_GE(sheets.size(), 3u);
  ASSERT_EQ(plants->count(), int(sheets.size()));
  // Plant lines end with 40 dashes, and the synthesis list runs parallel to the plant list.
  EXPECT_EQ(plants->item(0)->text(), qt(sheets[0].Pianta()) + QString(40, '-'));
  EXPECT_EQ(control<QListWidget>(window, "ListBoxSintesi")->item(1)->text(), qt(sheets[1].Sintesi()));
  auto* numbers = control<QListWidget>(window, "ListBoxNum");
  EXPECT_FALSE(numbers->isVisible());
  // The hidden ListBoxNum holds four-character record numbers, parallel to the plant lines.
  EXPECT_EQ(numbers->item(2)->text().size(), 4);
  EXPECT_FALSE(control<QLineEdit>(window, "EdAlternativa")->isVisible());

  // The third plant line shows the record its number names.
  clickRow(plants, 2);
  // The number is used as an index into all the records, counting record 0. This is the same
  // numbering `sheetsWhere` keeps by skipping index 0.
  const auto third = qx::readPlantSheetRecords(base_.folder()).at(std::size_t(numbers->item(2)->text().toInt()));
  EXPECT_EQ(third.Sintomo(), "Insonnia");
  EXPECT_EQ(text(window, "EdAutori"), qt(third.Autori()));
  EXPECT_EQ(text(window, "EdSegZod"), qt(third.SegnZodiacale()));
  EXPECT_EQ(text(window, "EdPianta"), qt(third.Pianta()));

  // "Mal di testa" answers no plant: it refers to other symptoms.
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(box->text(), "");
  QTest::keyClicks(box, "mal di t");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text(window, "EdSintomo"), "Mal di testa");
  EXPECT_EQ(plants->count(), 0);
  auto* alternative = control<QLineEdit>(window, "EdAlternativa");
  EXPECT_TRUE(alternative->isVisible());
  // A symptom with no plants shows its cross-reference in EdAlternativa instead of plant lines.
  EXPECT_TRUE(alternative->text().startsWith("vedi Cefalea")) << alternative->text().toStdString();

  // Following it: the referred symptom has its plants.
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, "cefalea");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text(window, "EdSintomo"), "Cefalea");
  EXPECT_GT(plants->count(), 0);
  // Choosing a symptom that has plants hides the cross-reference again.
  EXPECT_FALSE(alternative->isVisible());
}

TEST_F(PlantWindowsTest, MissingListsGiveEmptyListsAndAMissingDatabaseIsReported) {
  // Without the two name lists both windows open with empty lists. A lookup then finds nothing and
  // shows no message.
  std::filesystem::remove(base_.path() / "OpzioneS" / "Piante.rnd");
  std::filesystem::remove(base_.path() / "OpzioneS" / "Sintomi.rnd");
  MessageCatcher messages;
  qx::TFoSintom3 byPlant(base_.folder());
  qx::TFoSintom2 bySymptom(base_.folder());
  byPlant.show();
  bySymptom.show();
  EXPECT_EQ(control<QListWidget>(byPlant, "ListBox1")->count(), 0);
  EXPECT_EQ(control<QListWidget>(bySymptom, "ListBox1")->count(), 0);
  auto* box = control<QLineEdit>(bySymptom, "EditCerca");
  QTest::keyClicks(box, "a");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text(bySymptom, "EdSintomo"), "");
  EXPECT_TRUE(messages.texts.isEmpty());

  // The symptom list is restored and the database removed. Hiding and showing the window reloads
  // the list, so row 0 exists, and choosing it meets the missing database once.
  std::filesystem::copy_file(QX_DATA_DIR "/OpzioneS/Sintomi.rnd", base_.path() / "OpzioneS" / "Sintomi.rnd");
  std::filesystem::remove(base_.path() / "OpzioneS" / "DataIlv.rnd");
  bySymptom.hide();
  bySymptom.show();
  clickRow(control<QListWidget>(bySymptom, "ListBox1"), 0);
  QTest::qWait(50);
  ASSERT_EQ(messages.names, QStringList{"GeneralErrorBox"});
  EXPECT_TRUE(messages.texts[0].contains("DataIlv.rnd"));
  EXPECT_EQ(control<QListWidget>(bySymptom, "ListBoxPiante")->count(), 0);
}

}  // namespace
}  // namespace qxtest
