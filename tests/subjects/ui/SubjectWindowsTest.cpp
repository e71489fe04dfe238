// The entry, register and recall windows driven as a user drives them: keys
// typed, Enter, arrows, clicks and double-clicks; what the windows show and
// what the files hold afterwards, byte for byte.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Annotations.h"
#include "BirthCodes.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "HandOffFiles.h"
#include "IndexSorting.h"
#include "SubjectTexts.h"
#include "TFoInputMorva.h"
#include "TFormRegMorva.h"
#include "TFormRich.h"
#include "TextHelpers.h"
#include "WidgetTestSupport.h"
#include "subjects/SubjectFolder.h"

namespace qxtest {
namespace {

// The background colour a field is painted with, compared against the three colours below.
QColor base(QWidget* field) { return field->palette().color(QPalette::Base); }
// Seen on the focused name field at opening, on a locality once it is chosen, and on unlocked
// coordinates.
const QColor kAqua(0x00, 0xFF, 0xFF);
// Seen on fields still waiting for a valid value, or just refused and emptied.
const QColor kRed(0xFF, 0x00, 0x00);
// Seen on the locked result fields.
const QColor kTeal(0x00, 0x80, 0x80);

class EntryWindowTest : public ::testing::Test {
 protected:
  // With three names in BASE, ROSSI MARIO once registered comes fourth in the index after the
  // header and takes birth record 4.
  EntryWindowTest() {
    for (const char* name : {"BIANCHI", "ROSSI LUCA", "VERDI"}) registerName(base_, name);
    // The entry window opens this register window on "OK Prosegui", and the register window opens
    // the editor for texts.
    entry.setRegisterWindow(&reg);
    reg.setTextEditor(&editor);
    editor.setObjectName(QStringLiteral("FoReMaiH"));
    entry.show();
    QTest::qWait(20);
  }

  QLineEdit* edit(const char* name) { return child<QLineEdit>(&entry, name); }
  QPushButton* button(const char* name) { return child<QPushButton>(&entry, name); }

  // Name, date and time typed, Rome chosen by its letters and Enter, the
  // result panel derived in idle time.
  void enterRossiMario() {
    // Replaces the "OGGI" shown at opening with the name.
    typeInto(edit("EditSogg"), "rossi mario", true);
    QTest::keyClick(edit("EditSogg"), Qt::Key_Return);
    ASSERT_TRUE(edit("EditGiorno")->hasFocus());
    // Full fields pass the focus on: the digits are typed where the focus is.
    for (const char* digits : {"15", "06", "1968", "14", "30"}) typeInto(QApplication::focusWidget(), digits);
    // After the fifth field, the minutes, the focus has reached the locality field.
    ASSERT_TRUE(edit("EditLocal")->hasFocus());
    typeInto(edit("EditLocal"), "roma");
    // Enter takes the locality matching the letters, ROMA *RM*, as the registration test checks.
    QTest::keyClick(edit("EditLocal"), Qt::Key_Return);
    // Leaves idle time for the result panel to be filled.
    QTest::qWait(30);
  }

  // "OK Prosegui", then `inRegister` in the register window.
  void proceed(std::function<void(qx::TFormRegMorva*)> inRegister) {
    bool reached = false;
    // Registered before the click, because the register window is modal and the click returns only
    // after it closes.
    onModal<qx::TFormRegMorva>([&](qx::TFormRegMorva* window) {
      reached = true;
      inRegister(window);
    });
    QTest::mouseClick(button("BBprosegui"), Qt::LeftButton);
    // Fails when no register window came up, instead of passing with a check that never ran.
    EXPECT_TRUE(reached) << "the register window was not shown";
  }

  // The birth record a registration of ROSSI MARIO in Rome at 14:30 summer
  // time writes, built field by field.
  qx::BirthRecord expectedBirth() {
    qx::BirthRecord birth;
    birth.setDateKey("196806151430-2");
    birth.setPlaceField("41N54-012E31ROMA *RM*");
    birth.setCalendarCode("GR");
    birth.setNationality("ITALIA");
    birth.setReserved1("");
    birth.setReserved2("");
    birth.setAnnotationIndex("00000");
    // Built from the VERO settings the register window is given, the Julian day of 15/06/1968 at
    // 14:30, correction -2 and Rome's coordinates, so the comparison of all 385 bytes covers the
    // codes too.
    const qx::BirthCodes codes =
        qx::buildCodes(ephemeris, {"VERO", ""}, qx::julianDay(1, 1968, 6, 15, 14, 30), -2, 14, 30,
                       qx::geoPositionOfCoordinates("41N54-012E31"));
    birth.setPlanetsCode(codes.PlanetsCode);
    birth.setCuspsCode(codes.CuspsCode);
    birth.setAspectsCode(codes.AspectsCode);
    return birth;
  }

  // The first member, so the application exists before any window is built.
  QApplication& app = testApplication<QApplication>();
  SubjectFolder folder;
  qx::SubjectArchive base_{folder.work(), "BASE"};
  qx::Ephemeris ephemeris{folder.work()};
  // Built before `entry`, which the constructor points at it.
  qx::TFormRegMorva reg{folder.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; }};
  QDialog editor;
  qx::TFoInputMorva entry{folder.work(), [] { return 1; }};
};

TEST_F(EntryWindowTest, OpeningShowsAnEmptyEntryOnTheItalianArchive) {
  EXPECT_EQ(entry.windowTitle(), "Introduzione Dati di Nascita");
  EXPECT_EQ(edit("EditSogg")->text(), "OGGI");
  EXPECT_TRUE(edit("EditSogg")->hasFocus());
  EXPECT_EQ(base(edit("EditSogg")), kAqua);
  EXPECT_EQ(edit("EditStato")->text(), "ITALIA");
  EXPECT_EQ(base(edit("EditLocal")), kRed);
  auto* list = child<QListWidget>(&entry, "ListBox1");
  // Seven lines, starting from the first locality of the archive.
  ASSERT_EQ(list->count(), 7);
  EXPECT_EQ(list->item(0)->text(), "ABANO TERME *PD* ITALIA");
  // The result panel is locked: teal, white text, no input.
  EXPECT_FALSE(edit("EditFuso")->isEnabled());
  EXPECT_EQ(base(edit("EditFuso")), kTeal);
  // The lock button's glyph is read from a dynamic property.
  EXPECT_EQ(child<QPushButton>(&entry, "BBLock")->property("glyph").toString(), "LockShut");
  EXPECT_FALSE(button("BBprosegui")->isEnabled());
  EXPECT_FALSE(child<QLabel>(&entry, "LabNote")->isVisible());
  EXPECT_FALSE(child<QGroupBox>(&entry, "PanelMan")->isVisible());
  EXPECT_EQ(child<QLabel>(&entry, "Label1")->text(), "Specificare sempre il nome del Soggetto");
  EXPECT_EQ(button("BBRitorna")->text(), "&Annulla e Ritorna");
}

TEST_F(EntryWindowTest, RegisteringRossiMarioIntoBaseWithoutAnnotations) {
  enterRossiMario();
  EXPECT_EQ(edit("EditLocal")->text(), "ROMA *RM*");
  EXPECT_EQ(base(edit("EditLocal")), kAqua);
  EXPECT_EQ(edit("EditCalend")->text(), "GREG");
  // The same -2 that ends the birth record's date key.
  EXPECT_EQ(edit("EditFuso")->text(), "-2");
  EXPECT_EQ(edit("EditCoord")->text(), "41N54-012E31");
  EXPECT_EQ(edit("EditLocEstesa")->text(), "ROMA *RM*");
  EXPECT_EQ(edit("EditDataEstesa")->text(), "15/06/1968 14:30");
  EXPECT_TRUE(button("BBprosegui")->isEnabled());

  proceed([&](qx::TFormRegMorva* window) {
    EXPECT_EQ(window->windowTitle(), "Registrazione Dati Nascita");
    EXPECT_EQ(child<QLineEdit>(window, "EditNomeSogg")->text(), "ROSSI MARIO");
    EXPECT_EQ(child<QLineEdit>(window, "EditDataNasc")->text(), "15/06/1968 14:30");
    // The register window shows that correction with the opposite sign, +2.
    EXPECT_EQ(child<QLineEdit>(window, "EditGmt")->text(), "+2");
    EXPECT_EQ(child<QLineEdit>(window, "EditLocalita")->text(), "ROMA *RM*");
    EXPECT_EQ(child<QLineEdit>(window, "EditCoord")->text(), "41N54-012E31");
    EXPECT_EQ(child<QLineEdit>(window, "EditStato")->text(), "ITALIA");
    EXPECT_EQ(child<QLineEdit>(window, "EditCalend")->text(), "GREGORIANO");
    // The Julian day to four decimal places, with a decimal comma.
    EXPECT_EQ(child<QLineEdit>(window, "EditJd")->text(), "2440023,1041");
    EXPECT_EQ(child<QLineEdit>(window, "EditArchi")->text(), "BASE");
    auto* archives = child<QListWidget>(window, "ListBox1");
    ASSERT_EQ(archives->count(), 2);
    EXPECT_EQ(archives->item(0)->text(), "BASE (personale)");
    EXPECT_EQ(archives->item(1)->text(), "TMPR (temporaneo)");
    QTest::mouseClick(child<QPushButton>(window, "BitBtnRegistra"), Qt::LeftButton);
  });
  // Registering closes both windows.
  EXPECT_FALSE(reg.isVisible());
  EXPECT_FALSE(entry.isVisible()) << "the register window closes the entry window";

  // BASE.ST1: ROSSI MARIO between ROSSI LUCA and VERDI, birth record 4.
  const std::string rossiMario = "ROSSI MARIO" + std::string(27, ' ') + "00004";
  const std::vector<std::string> index = indexTexts(base_);
  // The header plus four subjects.
  ASSERT_EQ(index.size(), 5u);
  EXPECT_EQ(index[3], rossiMario);
  EXPECT_EQ(index[0], qx::emptyArchiveIndexRecord().indexText());
  EXPECT_EQ(folder.bytes("BASE.ST1").substr(3 * 44, 44), shortString(rossiMario));
  // BASE.ST2: the new birth record, byte for byte.
  const std::string births = folder.bytes("BASE.ST2");
  // Record 0 and four subjects of 385 bytes each; the new one is record 4, at 4 × 385 = 1540.
  ASSERT_EQ(births.size(), 5 * 385u);
  const qx::BirthRecord expected = expectedBirth();
  EXPECT_EQ(births.substr(4 * 385), std::string(reinterpret_cast<const char*>(expected.data()), 385));
  // Each field starts with a length byte: the 14-character date key takes 15 bytes at offset 0,
  // the 21-character place 22 bytes at 21, and the annotation index the last 6 bytes from 379.
  EXPECT_EQ(births.substr(4 * 385, 15), shortString("196806151430-2"));
  EXPECT_EQ(births.substr(4 * 385 + 21, 22), shortString("41N54-012E31ROMA *RM*"));
  EXPECT_EQ(births.substr(4 * 385 + 379, 6), shortString("00000"));
  // No annotation record.
  EXPECT_EQ(folder.bytes("BASE.ST3").size(), 284u);
  // The current subject and its hand-off files.
  EXPECT_EQ(folder.bytes("TMPR.ST1").substr(0, 44), shortString(rossiMario));
  // TMPR holds the current subject: its first index record and its birth record repeat the new
  // ones.
  EXPECT_EQ(folder.bytes("TMPR.ST2").substr(0, 385), births.substr(4 * 385));
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "");
  EXPECT_EQ(folder.bytes("FileDum/MMordina.dum"), "BASE\r\n");
  // The archive, the index text, the subject's slot 3 in the index, and the bare name.
  EXPECT_EQ(folder.bytes("FileDum/MMDatArc.dum"), "BASE\r\n" + rossiMario + "\r\n3\r\nROSSI MARIO\r\n");
}

TEST_F(EntryWindowTest, RegisteringWithAnnotations) {
  enterRossiMario();
  proceed([&](qx::TFormRegMorva* window) {
    QLineEdit* first = child<QLineEdit>(window, "EditMemo1");
    // The register window opens with the focus on the first annotation line.
    EXPECT_TRUE(first->hasFocus());
    typeInto(first, "allergia al polline");
    EXPECT_EQ(first->text(), "ALLERGIA AL POLLINE");
    QTest::keyClick(first, Qt::Key_Return);
    // The trailing spaces are kept, so the second line is stored with 10 characters.
    typeInto(QApplication::focusWidget(), "cefalea   ");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Two Down arrows pass over the third line to reach the fourth.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "EditMemo4");
    typeInto(QApplication::focusWidget(), "controllo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "BitBtnRegistra");
    // Enter on the button registers, as a click would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_FALSE(entry.isVisible());

  // One annotation record, the birth record pointing to it.
  const std::string annotations = folder.bytes("BASE.ST3");
  // Record 0 plus the new record 1.
  ASSERT_EQ(annotations.size(), 2 * 284u);
  const std::string note4 = "CONTROLLO" + std::string(55, ' ');
  // Each line takes 71 bytes, and four lines fill the 284-byte record; this one is a length byte,
  // 19 characters and 51 zero bytes.
  EXPECT_EQ(annotations.substr(284, 71), shortString("ALLERGIA AL POLLINE") + std::string(70 - 19, '\0'));
  EXPECT_EQ(annotations.substr(284 + 71, 11), shortString("CEFALEA   "));
  // The third line was never typed, so its length byte is 0.
  EXPECT_EQ(annotations.substr(284 + 142, 1), std::string(1, '\0'));
  // The fourth line is padded with spaces to 64 characters: 9 of CONTROLLO plus 55.
  EXPECT_EQ(annotations.substr(284 + 213, 65), shortString(note4));
  EXPECT_EQ(folder.bytes("BASE.ST2").substr(4 * 385 + 379, 6), shortString("00001"));
  // The current subject's copy keeps 00000; only the archive's record points to annotation 00001.
  EXPECT_EQ(folder.bytes("TMPR.ST2").substr(379, 6), shortString("00000"));
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "ALLERGIA AL POLLINE CEFALEA  " + note4 + "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "");
}

TEST_F(EntryWindowTest, RegisteringWithATextOpensTheEditorFirst) {
  enterRossiMario();
  bool edited = false;
  proceed([&](qx::TFormRegMorva* window) {
    onModal<QDialog>([&](QDialog* shown) {
      // The editor is shown without minimise and maximise buttons, on the
      // new text, before anything is registered.
      edited = shown == &editor;
      EXPECT_FALSE(shown->windowFlags() & Qt::WindowMinimizeButtonHint);
      EXPECT_FALSE(shown->windowFlags() & Qt::WindowMaximizeButtonHint);
      // The text number is shown in the window before anything is registered.
      EXPECT_EQ(child<QLineEdit>(window, "EditNfile")->text(), "00001");
      EXPECT_EQ(folder.bytes("FileDum/DatModif.dum"), "BASEtxt\\00001.txt\r\n");
      EXPECT_EQ(folder.bytes("BASEtxt/00001.txt"), "ROSSI MARIO" + std::string(27, ' ') + "\r\n");
      // Still the header plus three names: the subject is registered only after the editor closes.
      EXPECT_EQ(indexTexts(base_).size(), 4u);
      shown->reject();
    }, [&](QDialog* shown) { return shown == &editor; });
    QTest::mouseClick(child<QPushButton>(window, "BBregText"), Qt::LeftButton);
  });
  EXPECT_TRUE(edited);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(indexTexts(base_).size(), 5u);
  // The text number ends the fourth annotation line, after 64 spaces.
  EXPECT_EQ(folder.bytes("BASE.ST3").substr(284 + 213, 70), shortString(std::string(64, ' ') + "00001"));
  // The first text was 00001, and the flag now holds 2.
  EXPECT_EQ(folder.bytes("BASEtxt/FlagTxt.set"), "2\r\n");
  // Names the archive and the text number of the current subject; it stays empty when the subject
  // has no text.
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "BASE\r\n00001\r\n");
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "   " + std::string(64, ' ') + "00001\r\n");
}

TEST_F(EntryWindowTest, CancellingTheRegisterWindowStoresNothing) {
  enterRossiMario();
  // A snapshot of the index, the current subject and the annotation hand-off taken together.
  const std::string before = folder.bytes("BASE.ST1") + folder.bytes("TMPR.ST1") + folder.bytes("FileDum/Annotaz.dum");
  proceed([&](qx::TFormRegMorva* window) {
    QTest::mouseClick(child<QPushButton>(window, "BBannulla"), Qt::LeftButton);
  });
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(folder.bytes("BASE.ST1") + folder.bytes("TMPR.ST1") + folder.bytes("FileDum/Annotaz.dum"), before);
  // Cancelling writes no hand-off at all.
  EXPECT_FALSE(folder.exists("FileDum/MMDatArc.dum"));
}

TEST_F(EntryWindowTest, DateRefusals) {
  MessageCatcher messages;
  typeInto(edit("EditSogg"), "rossi mario", true);
  struct Case {
    const char *day, *month, *year;
    const char* refused;  // the field red and emptied
  } const cases[] = {
      {"15", "13", "1968", "EditMese"},
      {"15", "00", "1968", "EditMese"},
      {"31", "02", "1990", "EditGiorno"},  // no 31 February, not 3 March
      {"31", "04", "1990", "EditGiorno"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
    messages.shown.clear();
    typeInto(edit("EditGiorno"), c.day, true);
    typeInto(edit("EditMese"), c.month, true);
    typeInto(edit("EditAnno"), c.year, true);
    typeInto(edit("EditOra"), "10", true);
    typeInto(edit("EditMinuti"), "00", true);
    // Checked once the typing pauses.
    EXPECT_TRUE(messages.shown.empty());
    // Waits past the typing pause the window waits for, plus a margin, before the date is checked.
    QTest::qWait(qx::TFoInputMorva::kTypingPause + 150);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Data Scorretta");
    EXPECT_EQ(messages.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(edit(c.refused)->text(), "");
    EXPECT_EQ(base(edit(c.refused)), kRed);
    // The focus goes back to the refused field.
    EXPECT_EQ(entry.focusWidget(), edit(c.refused));
  }
  // Enter in the locality field wants the date first.
  messages.shown.clear();
  // After the last case the day field is empty, so the date is incomplete.
  typeInto(edit("EditLocal"), "roma");
  QTest::keyClick(edit("EditLocal"), Qt::Key_Return);
  QTest::qWait(40);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "Inserire Data di Nascita");
  EXPECT_EQ(messages.shown.back().icon, QMessageBox::Warning);
}

TEST_F(EntryWindowTest, CoordinateRefusalsAndTheManualPanel) {
  enterRossiMario();
  MessageCatcher messages;
  // Unlocks the result panel.
  QTest::mouseClick(child<QPushButton>(&entry, "BBLock"), Qt::LeftButton);
  EXPECT_TRUE(edit("EditCoord")->isEnabled());
  EXPECT_EQ(base(edit("EditCoord")), kAqua);
  EXPECT_EQ(child<QPushButton>(&entry, "BBLock")->property("glyph").toString(), "LockOpen");

  // 61 minutes of latitude are taken as typed and refused only on proceeding.
  typeInto(edit("EditCoord"), "41n61-012e30", true);
  EXPECT_EQ(edit("EditCoord")->text(), "41N61-012E30");
  QTest::mouseClick(button("BBprosegui"), Qt::LeftButton);
  QTest::qWait(40);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0], "Coordinate Errate o Mancanti");
  EXPECT_EQ(messages.shown[0].icon, QMessageBox::Warning);
  // The refusal locks the panel again.
  EXPECT_FALSE(edit("EditCoord")->isEnabled()) << "the panel is locked first";

  // The manual panel, from a double-click on the unlocked coordinates.
  QTest::mouseClick(child<QPushButton>(&entry, "BBLock"), Qt::LeftButton);
  QTest::mouseDClick(edit("EditCoord"), Qt::LeftButton);
  auto* panel = child<QGroupBox>(&entry, "PanelMan");
  ASSERT_TRUE(panel->isVisible());
  // The panel is filled from the coordinates field, the wrong 61 included.
  EXPECT_EQ(edit("EditGrdLat")->text(), "41");
  EXPECT_EQ(edit("EditPriLat")->text(), "61");
  // The panel takes no 61 minutes (nor 60): red, emptied, and "&OK" refuses.
  typeInto(edit("EditPriLat"), "60", true);
  EXPECT_EQ(edit("EditPriLat")->text(), "");
  EXPECT_EQ(base(edit("EditPriLat")), kRed);
  QTest::mouseClick(child<QPushButton>(&entry, "BitBtnOkMan"), Qt::LeftButton);
  QTest::qWait(40);
  ASSERT_EQ(messages.texts.size(), 2);
  EXPECT_EQ(messages.texts[1], "Coordinate Scorrette");
  EXPECT_EQ(messages.shown[1].icon, QMessageBox::Critical);
  EXPECT_TRUE(panel->isVisible());

  // Minutes, then the longitude in time: 0 h 50 m 0 s east are 12 degrees 30.
  typeInto(edit("EditPriLat"), "54", true);
  // The focus is given directly, since typing the minutes does not lead to the hours field.
  edit("EditOreLon")->setFocus();
  typeInto(edit("EditOreLon"), "0", true);
  typeInto(edit("EditMinLon"), "50", true);
  typeInto(edit("EditSecLon"), "00", true);
  typeInto(edit("EditEWore"), "e", true);
  // 50 minutes of time × 15 = 750 minutes of arc, that is 12°30'.
  EXPECT_EQ(edit("EditGrdLon")->text(), "012");
  EXPECT_EQ(edit("EditPriLon")->text(), "30");
  QTest::mouseClick(child<QPushButton>(&entry, "BitBtnOkMan"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  // Latitude 41°54' with the longitude worked out from time.
  EXPECT_EQ(edit("EditCoord")->text(), "41N54-012E30");

  // The local mean time of those coordinates.
  auto* localTime = child<QCheckBox>(&entry, "CheckBoxLocale");
  // Clicked at x = 6, on the check box's indicator rather than on its label.
  QTest::mouseClick(localTime, Qt::LeftButton, {}, QPoint(6, localTime->height() / 2));
  // 12°30' east is 12.5 ÷ 15 = 0.8333… hours, with a decimal comma and the negative sign this
  // field gives east, as with Rome's -2.
  EXPECT_EQ(edit("EditFuso")->text(), "-0,833333333333333");
  EXPECT_TRUE(edit("EditFuso")->isReadOnly());
  bool reached = false;
  onModal<qx::TFormRegMorva>([&](qx::TFormRegMorva* window) {
    reached = true;
    // The register window rounds to two decimals and flips the sign.
    EXPECT_EQ(child<QLineEdit>(window, "EditGmt")->text(), "+0,83");
    EXPECT_EQ(child<QLineEdit>(window, "EditCoord")->text(), "41N54-012E30");
    window->reject();
  });
  QTest::mouseClick(button("BBprosegui"), Qt::LeftButton);
  EXPECT_TRUE(reached);
  // The valid coordinates raise no further message.
  EXPECT_EQ(messages.texts.size(), 2);
}

TEST_F(EntryWindowTest, LocalityListKeysAndScrollBarStayInsideTheArchive) {
  auto* list = child<QListWidget>(&entry, "ListBox1");
  auto* bar = child<QScrollBar>(&entry, "ScrollBar1");
  typeInto(edit("EditLocal"), "zun");
  EXPECT_EQ(base(edit("EditLocal")), kRed);
  // The letters scroll the list so that ZUNGRI is on the last of the seven lines; the field stays
  // red because nothing is chosen yet.
  EXPECT_EQ(list->item(6)->text(), "ZUNGRI *VV* ITALIA");
  // The last record stays on the last line, whatever the keys and the bar do.
  list->setFocus();
  list->setCurrentRow(6);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Down}) QTest::keyClick(list, key);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(list->item(6)->text(), "ZUNGRI *VV* ITALIA");
  EXPECT_EQ(bar->value(), bar->maximum());
  // And the first record on the first line.
  list->setCurrentRow(0);
  // Enough PageUp presses to pass the top from anywhere in the list.
  for (int i = 0; i < 1400; ++i) QTest::keyClick(list, Qt::Key_PageUp);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(list->item(0)->text(), "ABANO TERME *PD* ITALIA");
  EXPECT_EQ(bar->value(), 4);
  // A double-click chooses its line.
  doubleClickRow(list, 2);
  // The chosen line goes into the field without its country.
  EXPECT_EQ(edit("EditLocal")->text(), "ABBADIA LARIANA *LC*");
  EXPECT_EQ(base(edit("EditLocal")), kAqua);
}

// The recall window over BASE holding VERDI ANNA (MI), a three-word name,
// and the current subject and its hand-off files of the installation.
class RecallWindowTest : public ::testing::Test {
 protected:
  // Stored in this order, they take birth records 1, 2 and 3; only VERDI ANNA gets a note and a
  // text, the first one drawn, 00001.
  RecallWindowTest() {
    store("BIANCHI LUCA", "198001020300+1", "", false);
    store("ROSSI MARIA LUISA", "197503040500-1", "", false);
    store("VERDI ANNA (MI)", "196006071400-1", "EMICRANIA", true);
    recall.show();
    QTest::qWait(20);
  }

  void store(const std::string& name, const std::string& dateKey, const std::string& note, bool text) {
    qx::BirthRecord birth;
    birth.setDateKey(dateKey);
    birth.setPlaceField("45N28-009E11MILANO *MI*");
    birth.setCalendarCode("GR");
    birth.setNationality("ITALIA");
    birth.setAnnotationIndex("00000");
    // The number returned is the one the index entry carries.
    const std::size_t number = base_.appendBirthRecord(birth);
    qx::AnnotationFields fields;
    fields.lines[0] = note;
    if (text) {
      // Drawn before the text file is created, which then holds the name.
      const long n = qx::drawTextNumber(folder.work(), "BASE");
      qx::createSubjectText(folder.work(), "BASE", n, name);
      fields.textNumber = qx::padZeros(n, 5);
    }
    qx::writeRegistrationAnnotation(base_, number, fields);
    qx::insertSorted(base_, qx::IndexRecord(qx::makeIndexText(name, long(number))));
  }

  QLineEdit* edit(const char* name) { return child<QLineEdit>(&recall, name); }
  QPushButton* button(const char* name) { return child<QPushButton>(&recall, name); }

  void showByTyping(const char* letters) {
    typeInto(edit("EditSoggetto"), letters);
    QTest::keyClick(edit("EditSoggetto"), Qt::Key_Return);
  }

  // Concatenates the current subject and its hand-off files; "-" stands for a missing file so that
  // a missing file differs from an empty one.
  std::string handOffs() const {
    return folder.bytes("TMPR.ST1") + folder.bytes("TMPR.ST2") + folder.bytes("FileDum/Annotaz.dum") +
           (folder.exists("FileDum/StrText.dum") ? folder.bytes("FileDum/StrText.dum") : "-") +
           (folder.exists("FileDum/PointGlo.dum") ? folder.bytes("FileDum/PointGlo.dum") : "-");
  }

  QApplication& app = testApplication<QApplication>();
  SubjectFolder folder;
  // Starts from an archive holding only its header.
  qx::SubjectArchive base_ = makeEmptyArchive(folder.work(), "BASE");
  qx::TFormRich recall{folder.work()};
};

TEST_F(RecallWindowTest, RecallingVerdiAnnaWithItsNameOrdersAndAnEditedPlace) {
  EXPECT_EQ(recall.windowTitle(), "Richiamo Dati da Archivio");
  EXPECT_EQ(edit("EditArchi")->text(), "BASE");
  auto* names = child<QListWidget>(&recall, "ListaNomi");
  ASSERT_EQ(names->count(), 3);
  // Row 2 holds the index text of VERDI ANNA (MI), birth record 3.
  EXPECT_EQ(names->item(2)->text(), QString::fromStdString(qx::makeIndexText("VERDI ANNA (MI)", 3)));
  EXPECT_FALSE(button("BitBtnOK")->isEnabled());
  EXPECT_FALSE(button("BitBtnInverti")->isEnabled());
  EXPECT_EQ(base(edit("EditSoggetto")), kRed);

  const std::string before = handOffs();
  showByTyping("verdi");
  // The shown name drops "(MI)" but keeps a trailing space, while the locality shows its province
  // in brackets.
  EXPECT_EQ(edit("EditNome")->text(), "VERDI ANNA ");
  EXPECT_EQ(edit("EditData")->text(), "07/06/1960 14:00");
  EXPECT_EQ(edit("EditCorr")->text(), "-1");
  EXPECT_EQ(edit("EditLocal")->text(), "MILANO (MI)");
  EXPECT_EQ(edit("EditNaz")->text(), "ITALIA");
  EXPECT_EQ(edit("EditCoord")->text(), "45N28-009E11");
  EXPECT_EQ(edit("EditCal")->text(), "GREG");
  EXPECT_EQ(child<QPlainTextEdit>(&recall, "MemoAnnotaz")->toPlainText(), " EMICRANIA   00001");
  EXPECT_TRUE(button("BitBtnOK")->hasFocus());
  // Showing a subject leaves every hand-off as it was.
  EXPECT_EQ(handOffs(), before) << "showing a subject writes nothing";

  QTest::mouseClick(button("BitBtnInverti"), Qt::LeftButton);
  // With two words, a press swaps them; the second press restores the order without the trailing
  // space.
  EXPECT_EQ(edit("EditNome")->text(), "ANNA VERDI");
  QTest::mouseClick(button("BitBtnInverti"), Qt::LeftButton);
  EXPECT_EQ(edit("EditNome")->text(), "VERDI ANNA");

  // The place is corrected before "&OK": only the current subject gets it.
  typeInto(edit("EditLocal"), "milano centro", true);
  EXPECT_EQ(edit("EditLocal")->text(), "MILANO CENTRO");
  const std::string archive = folder.bytes("BASE.ST2");
  QTest::mouseClick(button("BitBtnOK"), Qt::LeftButton);
  EXPECT_FALSE(recall.isVisible());
  EXPECT_EQ(folder.bytes("BASE.ST2"), archive);
  // The current subject's index record holds just the shown name and no number, padded with zeros
  // to 44 bytes: 1 + 10 + 33.
  EXPECT_EQ(folder.bytes("TMPR.ST1"), shortString("VERDI ANNA") + std::string(33, '\0'));
  const std::string current = folder.bytes("TMPR.ST2");
  ASSERT_EQ(current.size(), 385u);
  EXPECT_EQ(current.substr(0, 15), shortString("196006071400-1"));
  // The edited place: 25 characters after the length byte.
  EXPECT_EQ(current.substr(21, 26), shortString("45N28-009E11MILANO CENTRO"));
  EXPECT_EQ(current.substr(379, 6), shortString("00001"));
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), " EMICRANIA   00001\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "BASE\r\n00001\r\n");
  // The birth number in five digits, then the archive.
  EXPECT_EQ(folder.bytes("FileDum/PointGlo.dum"), "00003\r\nBASE\r\n");
  // The archive, the stored index text with "(MI)", slot 3, and the name as shown.
  EXPECT_EQ(folder.bytes("FileDum/MMDatArc.dum"),
            "BASE\r\n" + qx::makeIndexText("VERDI ANNA (MI)", 3) + "\r\n3\r\nVERDI ANNA\r\n");
}

TEST_F(RecallWindowTest, ThreeWordNameGoesThroughItsSixOrders) {
  auto* names = child<QListWidget>(&recall, "ListaNomi");
  doubleClickRow(names, 1);
  // The name padded to 38 characters: 17 + 21.
  EXPECT_EQ(edit("EditNome")->text(), "ROSSI MARIA LUISA" + QString(21, ' '));
  QStringList orders;
  // Six presses pass through each order of three words once and end on the starting order, without
  // the padding.
  for (int press = 0; press < 6; ++press) {
    QTest::mouseClick(button("BitBtnInverti"), Qt::LeftButton);
    orders << edit("EditNome")->text();
  }
  EXPECT_EQ(orders, (QStringList{"MARIA LUISA ROSSI", "ROSSI LUISA MARIA", "MARIA ROSSI LUISA", "LUISA ROSSI MARIA",
                                 "LUISA MARIA ROSSI", "ROSSI MARIA LUISA"}));
}

TEST_F(RecallWindowTest, ListAndSearchMessagesAndACancelledRecall) {
  MessageCatcher messages;
  const std::string before = handOffs();
  // Letters no name begins with.
  showByTyping("ZETA");
  QTest::qWait(30);
  EXPECT_EQ(messages.texts, QStringList{"Doppio Clic sull'Elenco Nomi"});
  EXPECT_EQ(base(edit("EditSoggetto")), kRed);
  // The field keeps the letters and the red of a field still waiting for a valid value.
  EXPECT_EQ(edit("EditSoggetto")->text(), "ZETA") << "the message keeps what was typed";

  // The arrow copies a line into the field; Enter then shows it.
  auto* names = child<QListWidget>(&recall, "ListaNomi");
  names->setFocus();
  names->setCurrentRow(0);
  // Down from row 0 copies row 1's index text into the search field.
  QTest::keyClick(names, Qt::Key_Down);
  EXPECT_EQ(edit("EditSoggetto")->text(), QString::fromStdString(qx::makeIndexText("ROSSI MARIA LUISA", 2)));
  QTest::keyClick(names, Qt::Key_Return);
  EXPECT_EQ(edit("EditNome")->text().trimmed(), "ROSSI MARIA LUISA");
  // An empty note with no text shows the same line as the default annotation record.
  EXPECT_EQ(child<QPlainTextEdit>(&recall, "MemoAnnotaz")->toPlainText().toStdString(),
            qx::recalledAnnotationsLine(qx::defaultAnnotationRecord()));

  // Clicking into the search field drops the subject shown: "&OK" waits.
  QTest::mouseClick(edit("EditSoggetto"), Qt::LeftButton);
  // With no subject shown, "&OK" is disabled again.
  EXPECT_FALSE(button("BitBtnOK")->isEnabled());
  EXPECT_EQ(edit("EditNome")->text(), "");
  QTest::mouseClick(button("BitBtnAnnulla"), Qt::LeftButton);
  EXPECT_FALSE(recall.isVisible());
  EXPECT_EQ(handOffs(), before) << "a cancelled recall leaves the current subject alone";
}

}  // namespace
}  // namespace qxtest
