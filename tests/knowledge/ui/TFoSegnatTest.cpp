// The signatures window on the installed base, as the user drives it.

#include "TFoSegnat.h"

#include <QRadioButton>
#include <QPushButton>

#include "ConsultationWindowSupport.h"
#include "IoError.h"
#include "knowledge/KnowledgeTestSupport.h"

namespace qxtest {
namespace {

// The first record of each name of the installed base, read here without the
// window's model.
struct Expected {
  std::vector<std::string> names;           // "ProdotA.txt", the rebuild's list of names
  std::vector<qx::RemedyRecord> firstUses;  // parallel to names

  // For each name in the list file, the first of its uses is kept. `uses.at(0)` throws when a
  // listed name has no record, so such a base fails here instead of leaving `firstUses` out of
  // step with `names`.
  explicit Expected(const qx::WorkFolder& work) : names(qx::readTextList(work, qx::kRemedyListFile)) {
    const auto records = qx::readRemedyRecords(work);
    for (const std::string& name : names) {
      const auto uses = qx::remedyUses(records, name);
      firstUses.push_back(records.at(uses.at(0)));
    }
  }
  // These are the names a search on `planet` and `sign` should return, in list order. The planet
  // may appear as a substring of the primary or the secondary signature, and the sign must appear
  // in the zodiacal one.
  std::vector<std::string> matching(const std::string& planet, const std::string& sign) const {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const qx::RemedyRecord& r = firstUses[k];
      const bool p = r.SegnPrimaria().find(planet) != std::string::npos ||
                     r.SegnSecondaria().find(planet) != std::string::npos;
      if (p && r.SegnZodiacale().find(sign) != std::string::npos) out.push_back(names[k]);
    }
    return out;
  }
};

class TFoSegnatTest : public ::testing::Test {
 protected:
  // Members are built in declaration order. The application comes first, then the installed base,
  // and only then `expected_` and `window_`, which both read `base_.folder()`; moving `base_`
  // below them would hand them an unbuilt folder.
  QApplication& app_ = testApplication<QApplication>();
  InstalledBase base_;
  Expected expected_{base_.folder()};
  qx::TFoSegnat window_{base_.folder()};

  QListWidget* list() { return control<QListWidget>(window_, "ListBox2"); }
  // Builds a field name such as "EdP3" from a column letter and a slot number. The tests use 'P'
  // for the remedy name and 'D', 'E' and 'F' for the primary, secondary and zodiacal signatures.
  QString slot(char column, int k) { return text(window_, QStringLiteral("Ed%1%2").arg(QChar(column)).arg(k).toLatin1()); }
  void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(window_, name), Qt::LeftButton); }
  // The remedies shown on every page of the last search, turning the pages.
  QStringList allPages() {
    QStringList names;
    for (;;) {
      // A page has fourteen slots, and empty ones are skipped.
      for (int k = 1; k <= 14; ++k)
        if (!slot('P', k).isEmpty()) names << slot('P', k);
      const QString before = text(window_, "EdPage");
      click("BBseguito");
      // The walk stops when BBseguito leaves the page counter unchanged, which happens on the last
      // page.
      if (text(window_, "EdPage") == before) return names;
    }
  }
};

TEST_F(TFoSegnatTest, OpeningListsEveryRemedyOnceAndWritesTheirFirstRecords) {
  // The index file is removed before the window opens, so the index checked below can only be the
  // one this opening wrote.
  std::filesystem::remove(base_.path() / "FileDum" / "Prdts.dum");
  window_.show();
  EXPECT_EQ(window_.windowTitle(), "SEGNATURE  ASTROLOGICHE");
  QStringList names;
  for (const std::string& n : expected_.names) names << qt(n);
  EXPECT_EQ(items(list()), names);
  // No list line may be an error line in place of a remedy name.
  EXPECT_FALSE(names.filter("Errore").size());
  const auto index = qx::readRemedyNameIndex(base_.folder());
  ASSERT_EQ(index.size(), expected_.names.size());
  const auto records = qx::readRemedyRecords(base_.folder());
  // Each position of the index must hold the record number of the first use of the name at the
  // same position of the list.
  for (std::size_t k = 0; k < index.size(); ++k) EXPECT_EQ(index[k], qx::remedyUses(records, expected_.names[k]).at(0));
  EXPECT_EQ(text(window_, "EdPianeta"), "Qualsiasi");
  EXPECT_EQ(text(window_, "EdSegno"), "Qualsiasi");
  // Before any search the total field reads "0" and both criteria read "Qualsiasi".
  EXPECT_EQ(text(window_, "EdTot"), "0");
}

TEST_F(TFoSegnatTest, TypedLettersFindARemedyAndClicksShowItsSignaturesSideBySide) {
  window_.show();
  auto* search = control<QLineEdit>(window_, "EditCerca");
  // As in the other windows, typed letters come out in upper case and the list moves to the first
  // name they begin.
  QTest::keyClicks(search, "tsa v");
  EXPECT_EQ(search->text(), "TSA V");
  ASSERT_GE(list()->currentRow(), 0);
  EXPECT_TRUE(list()->currentItem()->text().startsWith("TSA V")) << list()->currentItem()->text().toStdString();

  // Clicks fill the slots in click order: slot 1 gets the typed match, slot 2 row 0 and slot 3 row
  // 7. Rows index `expected_` directly, because the list equals `expected_.names`, as the first
  // test checks.
  const int rows[] = {list()->currentRow(), 0, 7};
  for (int row : rows) clickRow(list(), row);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const std::size_t row = std::size_t(rows[k - 1]);
    const qx::RemedyRecord& r = expected_.firstUses[row];
    EXPECT_EQ(slot('P', k), qt(expected_.names[row]));
    EXPECT_EQ(slot('D', k), qt(r.SegnPrimaria()));
    EXPECT_EQ(slot('E', k), qt(r.SegnSecondaria()));
    EXPECT_EQ(slot('F', k), qt(r.SegnZodiacale()));
  }
  EXPECT_EQ(slot('P', 4), "");

  // Fourteen at most; "Pulisci" frees them all.
  for (int row = 10; row < 30; ++row) clickRow(list(), row);
  EXPECT_EQ(slot('P', 14), qt(expected_.names[20]));
  click("BBpulisci");
  EXPECT_EQ(slot('P', 1), "");
  // After Pulisci, filling starts again from slot 1.
  clickRow(list(), 2);
  EXPECT_EQ(slot('P', 1), qt(expected_.names[2]));

  // A click on the box empties it.
  QTest::mouseClick(search, Qt::LeftButton);
  EXPECT_EQ(search->text(), "");
  QTest::keyClicks(search, "i");
  EXPECT_EQ(search->text(), "I");
}

TEST_F(TFoSegnatTest, APlanetAndASignFindTheirRemediesPageByPage) {
  window_.show();
  // Each radio button writes its planet or sign into the matching field.
  click("RBmar");
  click("RBari");
  EXPECT_EQ(text(window_, "EdPianeta"), "Marte");
  EXPECT_EQ(text(window_, "EdSegno"), "Ariete");
  click("BBRicerca");
  const std::vector<std::string> mars = expected_.matching("Marte", "Ariete");
  ASSERT_FALSE(mars.empty());
  EXPECT_EQ(text(window_, "EdTot"), QString::number(mars.size()));
  QStringList wanted;
  for (const std::string& n : mars) wanted << qt(n);
  EXPECT_EQ(allPages(), wanted);
  // The results file begins with the first match followed by CR LF.
  EXPECT_EQ(fileBytes(base_.path() / "FileDum" / "Segnat.dum").substr(0, mars[0].size() + 2), mars[0] + "\r\n");

  // Every remedy, on more pages than ten: none is lost.
  click("RBNoPia");
  click("RBNoSeg");
  click("BBRicerca");
  const std::size_t all = expected_.names.size();
  // More than 140 remedies means more than ten pages of fourteen, so a paging limit of ten would
  // lose some.
  ASSERT_GT(all, 140u);
  EXPECT_EQ(text(window_, "EdTot"), QString::number(all));
  // This is the rounded-up page count; for example, 150 remedies gives (150 + 13) / 14 = 11 pages.
  const QString pages = QString::number((all + 13) / 14);
  EXPECT_EQ(text(window_, "EdPage"), "1/" + pages);
  // The page field is red while more pages follow and white on the last page.
  EXPECT_EQ(control<QLineEdit>(window_, "EdPage")->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(allPages().size(), qsizetype(all));
  EXPECT_EQ(text(window_, "EdPage"), pages + "/" + pages);
  EXPECT_EQ(control<QLineEdit>(window_, "EdPage")->palette().color(QPalette::Base), QColor(255, 255, 255));
  click("BBAnticipo");
  // BBAnticipo turns back one page from the last.
  EXPECT_EQ(text(window_, "EdPage"), QString::number(pages.toInt() - 1) + "/" + pages);

  // After a search the first click on the list replaces the results.
  clickRow(list(), 5);
  EXPECT_EQ(slot('P', 1), qt(expected_.names[5]));
  // The clicked remedy takes slot 1 alone, and the search totals are emptied.
  EXPECT_EQ(slot('P', 2), "");
  EXPECT_EQ(text(window_, "EdTot"), "");
  EXPECT_EQ(text(window_, "EdPage"), "");
}

TEST_F(TFoSegnatTest, ADoubleClickOnASlotOpensTheRemedySheet) {
  std::vector<std::string> opened;
  // The opener is replaced by a recorder, so the double-clicks only note which names would have
  // been opened.
  window_.setRemedySheetOpener([&](const std::string& name) { opened.push_back(name); });
  window_.show();
  clickRow(list(), 3);
  QTest::mouseDClick(control<QLineEdit>(window_, "EdP1"), Qt::LeftButton);
  QTest::mouseDClick(control<QLineEdit>(window_, "EdP2"), Qt::LeftButton);  // an empty slot
  // Only the filled slot opened a sheet; the double-click on the empty slot called nothing.
  EXPECT_EQ(opened, std::vector<std::string>{expected_.names[3]});
}

TEST_F(TFoSegnatTest, AMissingDatabaseIsReportedAndTheWindowStaysUsable) {
  std::filesystem::remove(base_.path() / "OpzioneH" / "DBmain.rnd");
  MessageCatcher messages;
  window_.show();
  // The short wait lets the error box appear before the messages are checked.
  QTest::qWait(50);
  ASSERT_EQ(messages.names, QStringList{"GeneralErrorBox"});
  EXPECT_TRUE(messages.texts[0].contains("DBmain.rnd"));
  EXPECT_EQ(list()->count(), 0);
  click("BBRicerca");
  // The window does not remember the failure: each use of the database reports the missing file
  // again.
  EXPECT_EQ(messages.names.size(), 2) << "the search meets the same missing file";
  EXPECT_EQ(text(window_, "EdTot"), "0");
  EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace qxtest
