/*
 * Drives the program's main window, started through startUp on a temporary working folder copied
 * from the installation. The tests cover its controls and captions, the files written at start,
 * and the activation handler that reloads the subject, restores missing files and reports failures
 * once. They also cover the idle handler that stores chooser changes and the commands that open
 * child windows. Most tests arm a timer or an onModal callback before clicking, because the click
 * does not return until the modal window closes. Error boxes are seen through MessageCatcher, and
 * errors that escape a handler through QxApplication's escapedErrors counter.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "Calendar.h"
#include "ChildWindows.h"
#include "DesktopDocuments.h"
#include "GeneralErrorBox.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "PlaceholderWindow.h"
#include "QxApplication.h"
#include "WidgetTestSupport.h"
#include "ShellState.h"
#include "StartUp.h"
#include "SubjectArchive.h"
#include "SubjectTexts.h"
#include "TFgrMorva.h"
#include "TFoInputMorva.h"
#include "TFoIstDef.h"
#include "TFoMorva.h"
#include "TFoReMaiH.h"
#include "TFormRegMorva.h"
#include "TFoCancel.h"
#include "TFoModifi.h"
#include "TFormRich.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "UsageLog.h"
#include "shell/FileBytes.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;

// Lets the event loop run for a while (idle handlers, activations, boxes).
void settle(int milliseconds = 100) { QTest::qWait(milliseconds); }

// Builds the QString from exactly size() bytes as Latin-1, because a string_view need not end in a
// zero byte.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The program on a working folder that starts as a copy of the installation
// tree, which is also the tree missing files are put back from. The main
// window is started by `start`, so that a test can prepare the folder first.
class MainWindowTest : public ::testing::Test {
 protected:
  // The working copy is what the program changes; the second copy stays intact as the source that
  // damaged or missing files are restored from.
  MainWindowTest() {
    work.copyInstallation();
    installation.copyInstallation();
  }

  // The printer width reaches startUp through a callable, and nullopt stands for no printer, as
  // FirstStartWithoutPrinter shows. Waiting for the first activation lets the start-up work finish
  // before a test looks at files or controls.
  qx::TFoMorva& start(std::optional<qx::Extended> printerWidth = 4960) {
    window = qx::startUp(state, [printerWidth] { return printerWidth; });
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->activationCount() >= 1; }, 5000));
    return *window;
  }

  // The window loses the activation to another window and gets it back.
  void reactivate() {
    // The count taken before the two events is the baseline. The wait for it to rise makes the
    // activation handler's effects visible before the caller checks them.
    const int before = window->activationCount();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->activationCount() > before; }, 5000));
  }

  // A control of the main window itself (the other windows are its children
  // and have controls of the same names).
  template <class Widget>
  Widget* find(const char* objectName) {
    // Widgets inside the hidden child windows carry the same object names, so only one whose
    // top-level window is the main window counts. If none matches, the failure is recorded and
    // null is returned.
    for (Widget* widget : window->findChildren<Widget*>(QString::fromLatin1(objectName)))
      if (widget->window() == window.get()) return widget;
    ADD_FAILURE() << "no control " << objectName;
    return nullptr;
  }

  // Splits the subject memo's plain text into lines; the tests read the subject's name from the
  // first line.
  QStringList memoLines() { return find<QPlainTextEdit>("MemoDati")->toPlainText().split('\n'); }

  // The choosers start locked and disabled. One click on BBlk unlocks them, and the assertion
  // stops the test if it did not.
  void unlockChoosers() {
    QTest::mouseClick(find<QPushButton>("BBlk"), Qt::LeftButton);
    ASSERT_TRUE(find<QComboBox>("ComboOrb")->isEnabled());
  }

  fs::path file(const char* name) const { return work.path() / name; }

  QApplication& app = testApplication<qx::QxApplication>();
  TempFolder work;
  TempFolder installation;
  // Member order matters: the application, then both folders, then the state built from them.
  // window stays empty until start() is called.
  qx::ShellState state{qx::WorkFolder(work.path()), {installation.path()}};
  std::unique_ptr<qx::TFoMorva> window;
};

TEST(MainWindow, CaptionNameAndSize) {
  testApplication<qx::QxApplication>();
  TempFolder work;
  work.copyInstallation();
  qx::ShellState state(qx::WorkFolder(work.path()), {});
  // The window is built directly, without startUp, so there is no activation and no start-up file
  // work; only its fixed look is checked.
  qx::TFoMorva window(state);
  EXPECT_EQ(window.objectName(), "FoMorva");
  EXPECT_EQ(window.windowTitle(), "QxMorva - MAR 2015  Demo");
  EXPECT_EQ(window.size(), QSize(636, 456));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xDE, 0xDE, 0xDE));
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndCaptions) {
  start();
  const struct {
    const char* name;
    QString caption;
    bool available;  // its window is built
    int tab;         // 0: not on a tab
  } commands[] = {
      {"BitBtnDati", "Richiamo Nuovo Soggetto", true, 1},
      {"BBProped", "Modello Propedeutico Interattivo", true, 1},
      {"BitBtnInputA", "Inserim Dati Nascita", true, 1},
      {"BitBtnCancel", "Eliminaz Dati Nascita", true, 1},
      {"BitBtn1", "Modifica Dati Nascita / Crea Testo", true, 1},
      {"BBOriz", "Orizzontale 1 ", true, 1},
      {"BBVert", "Verticale 1", true, 1},
      {"BBoriz2", "Orizzontale 2", true, 1},
      {"BBvert2", "Verticale 2", true, 1},
      {"BBSintomi", "Sintomi", true, 2},
      {"BitBtn2", "Rimedi", true, 2},
      {"BitBtn3", "Terapie", true, 2},
      {"BitBtn4", "Database Primario", true, 2},
      {"BBaggRep", "Repertorio Terapie", true, 2},
      {"BitBtn5", "Segnature Astrologiche / S", true, 2},
      {"BitBtn6", QStringLiteral("Debilità Astrologiche / T"), true, 2},
      {"BitBtn7", "Piante e Principi Attivi", true, 2},
      {"BitBtn9", "Sintesi Psichica", true, 2},
      {"BIlvo1", "Ilvo-1", true, 2},
      {"BIlvo2", "Ilvo-2", true, 2},
      {"BitBtnVarOrbAsp", "Variaz Orbite Aspetti", true, 3},
      {"BBCerchio", QStringLiteral("Rotondità Cerchi e Ridimensionamento Schermo"), true, 3},
      {"BitBtn22", "Spessore Linee", true, 3},
      {"BButility", "Utility Ricerca", true, 3},
      {"BBSalva", "Backup/Ripristino  Dati di Nascita e Testi ", true, 3},
      {"BitBtnNomeCognome", "Nome Cognome", true, 0},
      {"EdAggiorna", "Aggiornam.", true, 0},
      {"BBistruz", "Istruzioni.pdf", true, 0},
      {"BBdispensa", "Dispensa.pdf", true, 0},
      {"BBApriTesto", "Apri Testo", true, 0},
  };
  auto* pages = find<QTabWidget>("PageControl1");
  // For each command the loop checks the caption, the enabled state and the page it sits on. The
  // tab numbers are one-based, so tab 1 is page widget 0.
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    auto* button = find<QAbstractButton>(c.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), c.caption);
    EXPECT_EQ(button->isEnabled(), c.available);
    if (!c.available) {
      // A disabled button must carry a tooltip saying the function is not yet available; every
      // entry in this table is marked available.
      EXPECT_EQ(button->toolTip(), "Funzione non ancora disponibile");
    }
    if (c.tab) {
      EXPECT_TRUE(pages->widget(c.tab - 1)->isAncestorOf(button));
    }
  }
  EXPECT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->currentIndex(), 0);
  const QString tabs[] = {"Funzioni  Astrologiche", "Consultazione Rimedi", "Funzioni Accessorie"};
  const char* sheets[] = {"TabSheet1", "TabSheet2", "TabSheet5"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pages->tabText(i), tabs[i]);
    EXPECT_EQ(pages->widget(i)->objectName(), sheets[i]);
  }

  EXPECT_EQ(find<QPushButton>("BitBtnNomeCognome")->toolTip(), "Cambia Personalizzazione");
  EXPECT_EQ(find<QPushButton>("BBlk")->toolTip(), "Sblocca/Blocca");
  EXPECT_EQ(find<QLabel>("Image9")->toolTip(), "Chiudi il Programma");
  EXPECT_TRUE(find<QToolButton>("SBtipoStamp")->isEnabled());
  EXPECT_EQ(find<QComboBox>("Cbox1")->maxVisibleItems(), 25);
  EXPECT_EQ(find<QWidget>("Panel9")->palette().color(QPalette::Window), QColor(0xFE, 0xE2, 0xBA));
  EXPECT_EQ(find<QGroupBox>("PanelGrafici")->title(), "Grafici Riassuntivi Stampabili");
  QStringList labels;
  // Only labels whose top-level window is the main window are collected, for the same reason as in
  // find.
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->window() == window.get()) labels << label->text();
  for (const char* text : {"Nodo Lunare", "Orbite Aspetti", "Tipo", "Stampante", "Soggetto Attualmente selezionato"})
    EXPECT_TRUE(labels.contains(text)) << text;

  auto* nodes = find<QComboBox>("ComboNodo");
  auto* orbs = find<QComboBox>("ComboOrb");
  EXPECT_TRUE(nodes->isEditable() && orbs->isEditable());
  EXPECT_EQ(nodes->count(), 2);
  EXPECT_EQ(nodes->itemText(0), "VERO");
  EXPECT_EQ(nodes->itemText(1), "MEDIO");
  ASSERT_EQ(orbs->count(), 3);
  EXPECT_EQ(orbs->itemText(0), "A (normali)");
  EXPECT_EQ(orbs->itemText(1), "B (personali)");
  EXPECT_EQ(orbs->itemText(2), "C (personali)");

  auto* memo = find<QPlainTextEdit>("MemoDati");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(0x00, 0x80, 0x80));
  EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::white));
  // Seven lines of the memo's font fit.
  EXPECT_GE(memo->viewport()->height(), 7 * memo->fontMetrics().lineSpacing());
  auto* annotations = find<QPlainTextEdit>("MemoAnnotaz");
  EXPECT_TRUE(annotations->isReadOnly());
  EXPECT_FALSE(annotations->isVisible());
  // The annotation memo has the subject memo's geometry and is hidden, so showing it covers the
  // subject lines.
  EXPECT_EQ(annotations->geometry(), memo->geometry());
  EXPECT_EQ(annotations->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(annotations->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(MainWindowTest, FirstStartWithoutPrinter) {
  MessageCatcher messages;
  // A nullopt printer width makes start-up show the driver warning, which is the only message this
  // test expects.
  start(std::nullopt);
  EXPECT_EQ(messages.texts, QStringList{"OCCORRE INSTALLARE DRIVER STAMPANTE - VEDERE MANUALE (inizio)"});
  EXPECT_FALSE(state.printerAvailable());
  EXPECT_TRUE(window->isVisible());

  // The 28 windows, in their order, all hidden but the main one.
  QStringList created{"FoMorva"}, expected;
  // The main window's own name comes first, then the top-level children in creation order.
  // Together they must match the order of the window table.
  for (const QObject* child : window->children())
    if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow()) created << child->objectName();
  for (const qx::WindowEntry& entry : qx::kWindowTable) expected << qx::instanceName(entry);
  EXPECT_EQ(created, expected);
  for (const qx::WindowEntry& entry : qx::kWindowTable) {
    SCOPED_TRACE(entry.className.data());
    if (entry.id == qx::WindowId::FoMorva) continue;
    QWidget* child = window->windows().window(entry.id);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->objectName(), qx::instanceName(entry));
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(child->parentWidget(), window.get());
    // Windows that are not built yet are placeholders carrying the class name and caption from
    // their table entry; built windows skip this check.
    if (const auto* placeholder = qobject_cast<qx::PlaceholderWindow*>(child)) {
      EXPECT_EQ(placeholder->windowClassName(), latin1(entry.className));
      EXPECT_EQ(placeholder->windowTitle(), latin1(entry.caption));
    }
  }
  EXPECT_TRUE(window->windows().isBuilt(qx::WindowId::FoOrbMorva));
  EXPECT_TRUE(window->windows().isBuilt(qx::WindowId::FormRich));
  EXPECT_TRUE(window->windows().isBuilt(qx::WindowId::FoCancel));
  EXPECT_TRUE(window->windows().isBuilt(qx::WindowId::FoModifi));
  // The full-screen windows cover the screen; a tool panel lies along its
  // bottom.
  const QSize screen = window->screen()->geometry().size();
  for (qx::WindowId id : qx::ChildWindows::kFullScreen)
    EXPECT_EQ(window->windows().window(id)->geometry(), QRect(QPoint(0, 0), screen));
  // The chart window has its own (hidden) tool panel.
  QWidget* chartWindow = window->windows().window(qx::WindowId::FgrMorva);
  auto* panel = chartWindow->findChild<QWidget*>("Panel1", Qt::FindDirectChildrenOnly);
  // The panel is created here if the chart window lacks one, so the placement rule can be checked
  // either way. Its geometry is then set away from the bottom, so the move at activation shows.
  if (!panel) {
    panel = new QWidget(chartWindow);
    panel->setObjectName("Panel1");
  }
  panel->setGeometry(5, 5, 100, 40);
  reactivate();
  // After reactivation the panel spans the full screen width with a height of 40, and its top sits
  // at the screen height minus 40.
  EXPECT_EQ(panel->geometry(), QRect(0, screen.height() - 40, screen.width(), 40));

  // The current subject, the empty personal archive, the usage log.
  EXPECT_EQ(memoLines(), (QStringList{"ROSSI MARIA", "Nascita 15/06/1968 14:30  Correz. -2",
                                      QStringLiteral("Località: ROMA (RM)"), QStringLiteral("Nazionalità: ITALIA"),
                                      "Coordinate: 41N54-012E30", "Calendario GREGORIANO"}));
  EXPECT_EQ(find<QPushButton>("BitBtnNomeCognome")->text(), "Nome Cognome");
  EXPECT_EQ(fs::file_size(file("BASE.ST1")), 44u);
  EXPECT_EQ(fs::file_size(file("BASE.ST2")), 385u);
  EXPECT_EQ(fs::file_size(file("BASE.ST3")), 284u);
  // Today's Julian day goes on the log's second line in the program's digit form. The third line
  // reads 2 here and 3 after a second start, as SecondStartLeavesTheArchiveAlone checks.
  const std::string today = qx::julianDayDigits(qx::todayJulianDay());
  EXPECT_EQ(readBytes(file("OpzioneT/Sole.tm1")), "2451545\r\n" + today + "\r\n2\r\n");
  auto* dates = find<QComboBox>("Cbox1");
  ASSERT_EQ(dates->count(), 1);
  EXPECT_EQ(dates->itemText(0), QString::fromStdString(qx::usageDateText(qx::todayJulianDay())));

  // Further activations do not advance the log.
  EXPECT_EQ(readBytes(file("OpzioneT/Sole.tm1")), "2451545\r\n" + today + "\r\n2\r\n");
  // Still one message in all: nothing after start-up added a second box.
  EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(MainWindowTest, SecondStartLeavesTheArchiveAlone) {
  start();
  // Resetting destroys the first window before the second start, so only one main window works on
  // the folder at a time.
  window.reset();
  std::vector<std::string> bytes;
  std::vector<fs::file_time_type> times;
  for (const char* name : {"BASE.ST1", "BASE.ST2", "BASE.ST3"}) {
    bytes.push_back(readBytes(file(name)));
    times.push_back(fs::last_write_time(file(name)));
  }
  // A second ShellState on the same two folders stands for a new run of the program.
  qx::ShellState second(qx::WorkFolder(work.path()), {installation.path()});
  auto again = qx::startUp(second, [] { return std::optional<qx::Extended>(4960); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return again->activationCount() >= 1; }, 5000));
  std::size_t i = 0;
  for (const char* name : {"BASE.ST1", "BASE.ST2", "BASE.ST3"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readBytes(file(name)), bytes[i]);
    EXPECT_EQ(fs::last_write_time(file(name)), times[i]);
    ++i;
  }
  // The start counter advances even though the three archive files keep their bytes and times.
  EXPECT_EQ(qx::readTextLines(file("OpzioneT/Sole.tm1"))[2], "3");
  window = std::move(again);
  // The date list gains one entry with the second start.
  EXPECT_EQ(find<QComboBox>("Cbox1")->count(), 2);
}

// Each sheet command reloads the subject and shows the sheet window with its
// sheet; closing the sheet window brings the main window back.
TEST_F(MainWindowTest, SheetCommandsShowTheirSheets) {
  start();
  const struct {
    const char* name;
    int code;
    const char* orientation;
  } sheets[] = {{"BBOriz", 16, "L"}, {"BBVert", 5, "P"}, {"BBoriz2", 17, "L"}, {"BBvert2", 18, "P"}};
  QWidget* sheetWindow = window->windows().window(qx::WindowId::FgrNaMorva);
  // The sheet window must already be built at start, before any sheet command is used.
  ASSERT_TRUE(window->windows().isBuilt(qx::WindowId::FgrNaMorva));
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(sheet.name);
    QTest::mouseClick(find<QPushButton>(sheet.name), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetWindow->isVisible(); }, 5000));
    // Each command sets its sheet code and orientation in the shared state before the sheet window
    // appears.
    EXPECT_EQ(state.sheetCode(), sheet.code);
    EXPECT_EQ(state.sheetOrientation(), sheet.orientation);
    EXPECT_TRUE(state.drawing().OwnerWindow);
    // Escape on the sheet window closes it. OwnerWindow is set while the sheet window is shown and
    // cleared once it closes.
    QTest::keyClick(sheetWindow, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetWindow->isVisible(); }, 5000));
    EXPECT_FALSE(state.drawing().OwnerWindow);
  }
}

TEST_F(MainWindowTest, BackupPlaceholderIsPutBackAtActivation) {
  // The sixth line of this settings file holds a backup path. Activation replaces that line with a
  // fixed text and leaves every other line as it was.
  writeBytes(file("FileSet/MMVarLas.stt"),
             "1\r\n1\r\n0\r\n1\r\n 1.00000000000000E+0000\r\nE:\\Qx6Backup\r\n 1.00000000000000E+0000\r\n"
             " 9.50000000000000E-0001\r\n");
  start();
  EXPECT_EQ(readBytes(file("FileSet/MMVarLas.stt")),
            "1\r\n1\r\n0\r\n1\r\n 1.00000000000000E+0000\r\nDa definire\r\n 1.00000000000000E+0000\r\n"
            " 9.50000000000000E-0001\r\n");
}

TEST_F(MainWindowTest, LongNameIsCutToThirtyEightCharacters) {
  qx::CurrentSubject current = qx::readCurrentSubject(state.folder());
  current.index.setIndexText("BIANCHI-ROSSI MARIA ASSUNTA CATERINA LUIGIA");  // 43 characters, as a recall leaves it
  qx::replaceCurrentSubject(state.folder(), current.index, current.birth);
  start();
  // The memo keeps the first 38 of the name's 43 characters.
  EXPECT_EQ(memoLines().front(), "BIANCHI-ROSSI MARIA ASSUNTA CATERINA L");
}

TEST_F(MainWindowTest, LockColoursAndEveryActivationLocks) {
  start();
  // Checks both the palette the combos carry and the pixels actually drawn. Locked combos are
  // disabled, so their colours are read from the Disabled group; unlocked ones use the Active
  // group.
  const auto expectLook = [this](bool locked) {
    const QColor background = locked ? QColor(0x80, 0x80, 0x80) : QColor(0x00, 0xFF, 0xFF);
    const QColor text = locked ? QColor(Qt::white) : QColor(Qt::black);
    for (const char* name : {"ComboNodo", "ComboOrb"}) {
      SCOPED_TRACE(name);
      auto* combo = find<QComboBox>(name);
      EXPECT_EQ(combo->isEnabled(), !locked);
      const QPalette::ColorGroup group = locked ? QPalette::Disabled : QPalette::Active;
      EXPECT_EQ(combo->lineEdit()->palette().color(group, QPalette::Base), background);
      EXPECT_EQ(combo->lineEdit()->palette().color(group, QPalette::Text), text);
      // What the user sees: the colour inside the field, away from its text.
      const QImage seen = combo->grab().toImage();
      EXPECT_EQ(seen.pixelColor(seen.width() - 30, seen.height() - 5), background);
    }
    auto* lock = find<QPushButton>("BBlk");
    // The lock button's state is read from its glyph property, and it must have an icon in both
    // states.
    EXPECT_EQ(lock->property("glyph").toString(), locked ? "LockShut" : "LockOpen");
    EXPECT_FALSE(lock->icon().isNull());
  };
  expectLook(true);
  unlockChoosers();
  expectLook(false);
  QTest::mouseClick(find<QPushButton>("BBlk"), Qt::LeftButton);
  expectLook(true);
  unlockChoosers();
  // An unlocked state does not survive an activation: each activation locks the choosers again.
  reactivate();
  expectLook(true);
}

TEST_F(MainWindowTest, NodeChooserTypedOrDoubleClicked) {
  start();
  unlockChoosers();
  auto* nodes = find<QComboBox>("ComboNodo");
  // Index 17 of the settings file's lines holds the node kind that the idle handler stores.
  const auto storedNode = [this] { return qx::readTextLines(file("FileSet/OrbiDomi.stt"))[17]; };

  // Typing a text that is neither choice: the idle handler puts back MEDIO.
  nodes->lineEdit()->selectAll();
  QTest::keyClicks(nodes->lineEdit(), "XYZ");
  EXPECT_EQ(nodes->currentText(), "XYZ");
  settle();
  EXPECT_EQ(nodes->currentText(), "MEDIO");
  EXPECT_EQ(storedNode(), "MEDIO");

  // A double click on the edit turns MEDIO into VERO, and the idle handler stores the new kind.
  QTest::mouseDClick(nodes->lineEdit(), Qt::LeftButton);
  settle();
  EXPECT_EQ(nodes->currentText(), "VERO");
  EXPECT_EQ(storedNode(), "VERO");

  // A choice made from the list goes through the same idle handler as typing.
  nodes->setCurrentIndex(1);  // chosen from the list
  settle();
  EXPECT_EQ(storedNode(), "MEDIO");
  // The idle handler updates the in-memory orb settings as well as the file.
  EXPECT_EQ(state.orbSettings().nodeKind, "MEDIO");
}

// A write of the idle handler that fails (the disk is full) is shown in the
// general error box by the handler itself, never by the application's last
// net; the window stays usable and the next change works.
TEST_F(MainWindowTest, FailedWriteOfTheIdleHandlerIsShownAndTheWindowStaysUsable) {
  start();
  unlockChoosers();
  const auto& application = static_cast<qx::QxApplication&>(app);
  // The escaped-error count is taken before the failure, so the check below shows that the handler
  // caught its own error.
  const int escaped = application.escapedErrors();
  const std::string settings = readBytes(file("FileSet/OrbiDomi.stt"));
  const fs::path full = file("FileSet/OrbiDomi.stt").string() + ".new";
  // A symlink to /dev/full at the settings file's name plus .new makes the store fail with no
  // space left.
  fs::create_symlink("/dev/full", full);
  MessageCatcher messages(window.get());
  // Changing the node kind makes the idle handler try to store it.
  find<QComboBox>("ComboNodo")->setCurrentIndex(1);
  settle();
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.names[0], "GeneralErrorBox");
  EXPECT_TRUE(messages.texts[0].contains("disco pieno"));
  // The failed store leaves the settings file byte for byte as it was.
  EXPECT_EQ(readBytes(file("FileSet/OrbiDomi.stt")), settings);
  EXPECT_EQ(application.escapedErrors(), escaped);

  fs::remove(full);
  find<QComboBox>("ComboNodo")->setCurrentIndex(0);
  settle();
  // Once the link is removed, the next change is stored without a new box.
  EXPECT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(qx::readTextLines(file("FileSet/OrbiDomi.stt"))[17], "VERO");
}

// A subject text whose reference leads out of the working folder is refused
// before anything is handed to the desktop.
TEST_F(MainWindowTest, OpenTextRefusesAReferenceOutOfTheWorkingFolder) {
  // A subject text is created and referenced, so the open-text button is visible after start. The
  // reference is then replaced by one that climbs out of the folder.
  qx::createSubjectText(state.folder(), "TMPR", 1, "ROSSI MARIA");
  qx::writeSubjectTextRef(state.folder(), {"TMPR", "00001"});
  start();
  QStringList started;
  // The starter is replaced so that no external editor runs; any path that reaches it is recorded.
  window->setTextEditorStarter([&](const QString& path) {
    started << path;
    return true;
  });
  auto* openText = find<QPushButton>("BBApriTesto");
  ASSERT_TRUE(openText->isVisible());
  qx::writeSubjectTextRef(state.folder(), {"..\\..\\TMPR", "00001"});
  MessageCatcher messages(window.get());
  // The click must be refused with the error for a name that is not allowed, before the starter is
  // reached.
  QTest::mouseClick(openText, Qt::LeftButton);
  settle();
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(messages.texts.size(), 1) << messages.texts.join("|").toStdString();
  EXPECT_TRUE(messages.texts[0].contains("nome di file non ammesso"));
}

TEST_F(MainWindowTest, ChoosingSetBWritesItsOrbs) {
  start();
  unlockChoosers();
  // The orb archive is read before the change, so its set-B lines can be compared with what the
  // handler writes.
  const std::vector<std::string> archive = qx::readTextLines(file("FileDum/MMVarOrb.dum"));
  // Choosing the second entry makes the idle handler copy set B's orbs from the archive into the
  // settings file.
  find<QComboBox>("ComboOrb")->setCurrentIndex(1);
  settle();
  const std::vector<std::string> settings = qx::readTextLines(file("FileSet/OrbiDomi.stt"));
  // The settings file has 20 lines: the first 16 hold the orbs, index 16 holds CASE_MEDIE and
  // index 18 holds the set letter.
  ASSERT_EQ(settings.size(), 20u);
  for (int line = 0; line < 16; ++line) {
    SCOPED_TRACE(line + 1);
    EXPECT_EQ(settings[std::size_t(line)], archive[std::size_t(16 + line)]);  // numbers 17 to 32
  }
  EXPECT_EQ(settings[16], "CASE_MEDIE");
  EXPECT_EQ(settings[18], "B");
  // The chosen letter is also written at index 48 of the orb archive itself.
  EXPECT_EQ(qx::readTextLines(file("FileDum/MMVarOrb.dum")).at(48), "B");
  EXPECT_EQ(find<QComboBox>("ComboOrb")->currentText(), "B (personali)");
  EXPECT_EQ(state.orbSettings().setLetter, "B");

  // Without the orb archive the set stays and the error box says why.
  fs::remove(file("FileDum/MMVarOrb.dum"));
  MessageCatcher messages;
  find<QComboBox>("ComboOrb")->setCurrentIndex(2);
  // The longer wait leaves time for the error box and for the combo to return to its earlier set.
  settle(200);
  EXPECT_EQ(messages.texts, QStringList{"Manca File \"MMVarOrb.dum\""});
  EXPECT_EQ(find<QComboBox>("ComboOrb")->currentText(), "B (personali)");
  EXPECT_EQ(qx::readTextLines(file("FileSet/OrbiDomi.stt"))[18], "B");
}

TEST_F(MainWindowTest, FilesMissingAtActivationArePutBackAndSaid) {
  start();
  // With one file of the current subject removed and the annotation file emptied, the box names
  // three restores in one message. TMPR.ST2, which the test did not touch, is among them.
  fs::remove(file("TMPR.ST1"));
  // An empty annotation file counts as damaged.
  writeBytes(file("FileDum/Annotaz.dum"), "");
  MessageCatcher messages(window.get());
  reactivate();
  settle();
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0],
            QStringLiteral("Il file \"TMPR.ST1\" mancava o era danneggiato: è stato ripristinato dalla copia di "
                           "installazione.\n"
                           "Il file \"TMPR.ST2\" mancava o era danneggiato: è stato ripristinato dalla copia di "
                           "installazione.\n"
                           "Il file \"FileDum\\Annotaz.dum\" mancava o era danneggiato: è stato ripristinato dalla "
                           "copia di installazione."));
  // After the restore the current subject is shown again.
  EXPECT_EQ(memoLines().front(), "ROSSI MARIA");
  // Its closing brings no further activation, hence no further message.
  EXPECT_EQ(window->activationCount(), 2);
}

TEST_F(MainWindowTest, ActivationErrorIsShownOnceNotInALoop) {
  start();
  fs::remove_all(file("FilePosi"));  // the chart cannot be computed
  // The name file is changed before the activation, to show that what was read before the failure
  // is still applied.
  writeBytes(file("FileTmp/Personal.Tmp"), "Lucia\r\nFerri\r\n");
  MessageCatcher messages(window.get());
  reactivate();
  // The longer wait gives any repeated activation or box time to appear before counting.
  settle(500);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.names[0], "GeneralErrorBox");
  EXPECT_TRUE(messages.texts[0].contains("DSEL.rnd"));
  // There is exactly one reactivation with its single box: closing the box does not start another
  // activation.
  EXPECT_EQ(window->activationCount(), 2);
  // What was read before the failure is shown.
  EXPECT_EQ(find<QPushButton>("BitBtnNomeCognome")->text(), "Lucia Ferri");

  // The next activations try again, but the same failure is not told again
  // at every return to the main window.
  reactivate();
  settle(200);
  // The count rises, so the load was tried again, yet no second box appears.
  EXPECT_EQ(window->activationCount(), 3);
  EXPECT_EQ(messages.texts.size(), 1);

  // Once an activation succeeds, a new failure is told again.
  fs::copy(QX_DATA_DIR "/FilePosi", file("FilePosi"), fs::copy_options::recursive);
  reactivate();
  settle(200);
  EXPECT_EQ(messages.texts.size(), 1);
  fs::remove_all(file("FilePosi"));
  reactivate();
  settle(500);
  // Removing FilePosi again after a success brings a second box.
  EXPECT_EQ(messages.texts.size(), 2);
}

TEST_F(MainWindowTest, AnnotationMemoOverTheSubject) {
  start();
  auto* memo = find<QPlainTextEdit>("MemoDati");
  auto* annotations = find<QPlainTextEdit>("MemoAnnotaz");
  // A click on the subject memo shows the annotation memo over it. Its text is the annotation file
  // trimmed of surrounding white space, with one leading space added.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton);
  EXPECT_TRUE(annotations->isVisible());
  EXPECT_EQ(annotations->toPlainText(),
            QString::fromStdString(readBytes(file("FileDum/Annotaz.dum"))).trimmed().prepend(' '));
  QTest::mouseClick(annotations->viewport(), Qt::LeftButton);
  EXPECT_FALSE(annotations->isVisible());
}

TEST_F(MainWindowTest, OpenTextOpensTheSubjectsTextInTheEditor) {
  // A subject registered into TMPR with a text.
  qx::createSubjectText(state.folder(), "TMPR", 1, "ROSSI MARIA");
  qx::writeSubjectTextRef(state.folder(), {"TMPR", "00001"});
  start();
  auto* openText = find<QPushButton>("BBApriTesto");
  ASSERT_TRUE(openText->isVisible());
  QString caption, shown;
  // onModal is armed before the click because the click blocks until the editor closes. The
  // callback records the title and text, then rejects the editor.
  onModal<qx::TFoReMaiH>([&](qx::TFoReMaiH* editor) {
    caption = editor->windowTitle();
    shown = editor->editor()->toPlainText();
    editor->reject();
  });
  QTest::mouseClick(openText, Qt::LeftButton);
  // The handoff file names the text's path relative to the folder, with a backslash separator and
  // a CRLF ending.
  EXPECT_EQ(readBytes(file("FileDum/DatModif.dum")), "TMPRtxt\\00001.txt\r\n");
  EXPECT_EQ(caption, "00001.txt   ");
  // The editor shows the 11-character subject name padded with 27 spaces to 38 characters.
  EXPECT_EQ(shown, "ROSSI MARIA" + QString(27, ' '));

  // A current subject without a text: an empty reference, no button.
  qx::handOffCurrentSubject(state.folder(), "", std::nullopt);
  reactivate();
  EXPECT_FALSE(openText->isVisible());
}

// Registers a subject born in Rome through the entry and register windows,
// as the user does from "Inserim Dati Nascita"; with a text, its one line is
// typed in the editor and saved.
void registerThroughTheWindows(QPushButton* command, const QString& name, const QString& note, const QString& text) {
  // Nested onModal callbacks answer each window as it opens: the entry window, then the register
  // window it opens, then the editor when there is a text.
  onModal<qx::TFoInputMorva>([=](qx::TFoInputMorva* entry) {
    typeInto(entry->findChild<QLineEdit*>("EditSogg"), name, true);
    for (auto [field, digits] : {std::pair{"EditGiorno", "15"}, {"EditMese", "06"}, {"EditAnno", "1968"},
                                 {"EditOra", "14"}, {"EditMinuti", "30"}})
      typeInto(entry->findChild<QLineEdit*>(field), digits, true);
    typeInto(entry->findChild<QLineEdit*>("EditLocal"), "roma", true);
    // Return in the place field resolves the typed place. The 30 ms wait lets that happen before
    // the register window's handler is armed.
    QTest::keyClick(entry->findChild<QLineEdit*>("EditLocal"), Qt::Key_Return);
    QTest::qWait(30);
    onModal<qx::TFormRegMorva>([=](qx::TFormRegMorva* reg) {
      typeInto(reg->findChild<QLineEdit*>("EditMemo1"), note);
      // Without a text the subject is registered at once; with a text, the text button opens the
      // editor instead.
      if (text.isEmpty()) {
        reg->findChild<QPushButton*>("BitBtnRegistra")->click();
        return;
      }
      onModal<qx::TFoReMaiH>([=](qx::TFoReMaiH* editor) {
        // Ctrl+End followed by Return puts the typed line under whatever the editor already holds.
        QTest::keyClick(editor->editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor->editor(), Qt::Key_Return);
        typeInto(editor->editor(), text);
        EXPECT_TRUE(editor->save());
        editor->reject();
      });
      reg->findChild<QPushButton*>("BBregText")->click();
    });
    entry->findChild<QPushButton*>("BBprosegui")->click();
  });
  // The click returns only after the entry window, and every window nested in it, has closed.
  QTest::mouseClick(command, Qt::LeftButton);
}

TEST_F(MainWindowTest, RegistrationAndRecallChangeWhatTheMainWindowShows) {
  start();
  auto* annotations = find<QPlainTextEdit>("MemoAnnotaz");
  auto* openText = find<QPushButton>("BBApriTesto");
  EXPECT_FALSE(openText->isVisible());

  // Registered with an annotation and a text: both shown at once.
  registerThroughTheWindows(find<QPushButton>("BitBtnInputA"), "verdi anna", "emicrania", "Prima visita.");
  ASSERT_TRUE(QTest::qWaitFor([&] { return memoLines().value(0) == "VERDI ANNA"; }, 5000));
  EXPECT_EQ(memoLines().value(4), "Coordinate: 41N54-012E31");
  // The annotation is stored in upper case and padded out before the text number; after a recall
  // it is shown in a shorter form with a leading space.
  EXPECT_EQ(annotations->toPlainText(), "EMICRANIA   " + QString(64, ' ') + "00001");
  EXPECT_TRUE(openText->isVisible());
  // The new text file starts with the name padded to 10 + 28 = 38 characters, then the typed line,
  // with CRLF line ends.
  EXPECT_EQ(readBytes(file("BASEtxt/00001.txt")), "VERDI ANNA" + std::string(28, ' ') + "\r\nPrima visita.\r\n");

  // Registered without either: the annotation of the subject before is not
  // shown for this one, nor its text.
  registerThroughTheWindows(find<QPushButton>("BitBtnInputA"), "neri luca", "", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return memoLines().value(0) == "NERI LUCA"; }, 5000));
  // The second subject has neither an annotation nor a text, so both the memo and the button are
  // cleared.
  EXPECT_EQ(annotations->toPlainText(), "");
  EXPECT_FALSE(openText->isVisible());

  // VERDI ANNA recalled: her annotation and her text again.
  onModal<qx::TFormRich>([](qx::TFormRich* recall) {
    typeInto(recall->findChild<QLineEdit*>("EditSoggetto"), "VERDI");
    QTest::keyClick(recall->findChild<QLineEdit*>("EditSoggetto"), Qt::Key_Return);
    recall->findChild<QPushButton*>("BitBtnOK")->click();
  });
  QTest::mouseClick(find<QPushButton>("BitBtnDati"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return memoLines().value(0) == "VERDI ANNA"; }, 5000));
  EXPECT_EQ(annotations->toPlainText(), " EMICRANIA   00001");
  EXPECT_TRUE(openText->isVisible());

  // NERI LUCA only looked at in the recall, which is then cancelled: nothing
  // changes.
  onModal<qx::TFormRich>([](qx::TFormRich* recall) {
    typeInto(recall->findChild<QLineEdit*>("EditSoggetto"), "NERI");
    QTest::keyClick(recall->findChild<QLineEdit*>("EditSoggetto"), Qt::Key_Return);
    recall->findChild<QPushButton*>("BitBtnAnnulla")->click();
  });
  QTest::mouseClick(find<QPushButton>("BitBtnDati"), Qt::LeftButton);
  // A fixed wait is used because nothing should change, so there is no state to wait for.
  QTest::qWait(100);
  EXPECT_EQ(memoLines().value(0), "VERDI ANNA");
  EXPECT_EQ(annotations->toPlainText(), " EMICRANIA   00001");
  EXPECT_TRUE(openText->isVisible());
}

TEST_F(MainWindowTest, ModificationOpensTheSubjectTextAndDeletionRemovesItLeavingTheCurrentSubject) {
  start();
  registerThroughTheWindows(find<QPushButton>("BitBtnInputA"), "verdi anna", "emicrania", "Prima visita.");
  ASSERT_TRUE(QTest::qWaitFor([&] { return memoLines().value(0) == "VERDI ANNA"; }, 5000));
  // The current subject's files are kept, to check that deleting the archive entry leaves them
  // untouched.
  const std::string current = readBytes(file("TMPR.ST1")) + readBytes(file("TMPR.ST2"));

  // "Crea / Aggiorna Testo Esteso" opens the subject's own text in the
  // program's editor, without minimise and maximise buttons.
  QString shownText;
  Qt::WindowFlags editorFlags;
  onModal<qx::TFoModifi>([&](qx::TFoModifi* modify) {
    typeInto(modify->findChild<QLineEdit*>("EditSoggetto"), "VERDI ANNA");
    QTest::keyClick(modify->findChild<QLineEdit*>("EditSoggetto"), Qt::Key_Return);
    onModal<qx::TFoReMaiH>([&](qx::TFoReMaiH* editor) {
      shownText = editor->editor()->toPlainText();
      editorFlags = editor->windowFlags();
      editor->reject();
      // The modify window's closing button is clicked from a zero timer, so it runs after the
      // editor has returned from its own modal loop.
      QTimer::singleShot(0, modify, [modify] { modify->findChild<QPushButton*>("BitBtn3")->click(); });
    });
    modify->findChild<QPushButton*>("BBtesto")->click();
  });
  QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);
  // The editor shows the lines joined with plain newlines, while the file uses CRLF.
  EXPECT_EQ(shownText, "VERDI ANNA" + QString(28, ' ') + "\nPrima visita.");
  EXPECT_FALSE(editorFlags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(editorFlags & Qt::WindowMaximizeButtonHint);
  // Opening and closing the editor leaves the text file in place.
  EXPECT_TRUE(std::filesystem::exists(file("BASEtxt/00001.txt")));

  onModal<qx::TFoCancel>([](qx::TFoCancel* cancel) {
    typeInto(cancel->findChild<QLineEdit*>("EditSoggetto"), "VERDI ANNA");
    QTest::keyClick(cancel->findChild<QLineEdit*>("EditSoggetto"), Qt::Key_Return);
    cancel->findChild<QPushButton*>("BitBtnElimina")->click();
    cancel->findChild<QPushButton*>("BitBtnRitorna")->click();
  });
  QTest::mouseClick(find<QPushButton>("BitBtnCancel"), Qt::LeftButton);
  // Deletion removes the subject's text file together with its archive entry.
  EXPECT_FALSE(std::filesystem::exists(file("BASEtxt/00001.txt")));
  // After the deletion the BASE archive holds no subject.
  EXPECT_EQ(qx::SubjectArchive(state.folder(), "BASE").subjectCount(), 0u);
  EXPECT_EQ(readBytes(file("TMPR.ST1")) + readBytes(file("TMPR.ST2")), current);
}

TEST_F(MainWindowTest, ChildIsPlacedAndItsClosingReloads) {
  start();
  // The window is moved so that the child's position can be worked out from a known frame.
  window->move(40, 30);
  settle();
  QPoint placedAt;
  QSize childSize;
  // The timer runs inside the chooser's modal loop; it records where the chooser was placed and
  // then rejects it.
  QTimer::singleShot(100, [&] {
    if (auto* chooser = qobject_cast<qx::TFoIstDef*>(QApplication::activeModalWidget())) {
      placedAt = chooser->frameGeometry().topLeft();
      childSize = chooser->frameGeometry().size();
      chooser->reject();
    }
  });
  // The name file is changed before the click, so the reactivation on closing can be seen to read
  // it again.
  writeBytes(file("FileTmp/Personal.Tmp"), "Lucia\r\nFerri\r\n");
  const int before = window->activationCount();
  QTest::mouseClick(find<QPushButton>("BBistruz"), Qt::LeftButton);
  ASSERT_FALSE(childSize.isEmpty());
  const QRect main = window->frameGeometry();
  // The child's bottom-right frame corner lies 10 pixels beyond the main window's bottom-right
  // frame corner on both axes.
  EXPECT_EQ(placedAt, QPoint(main.left() + main.width() + 10 - childSize.width(),
                             main.top() + main.height() + 10 - childSize.height()));
  // Closing the child reactivates the main window once, which reads the
  // user name again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->activationCount() > before; }, 5000));
  settle();
  EXPECT_EQ(window->activationCount(), before + 1);
  EXPECT_EQ(find<QPushButton>("BitBtnNomeCognome")->text(), "Lucia Ferri");
}

TEST_F(MainWindowTest, RemedyConsultationCommands) {
  start();
  find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  // "Sintomi" and "Rimedi" create their window anew at each opening; the
  // previous one is gone.
  const std::pair<const char*, const char*> fresh[] = {{"BBSintomi", "FoSintom1"}, {"BitBtn2", "FoRimed"}};
  // Each command opens its window twice in a row. A QPointer becomes null once its window is
  // deleted, so a null first pointer shows that the first window is gone while the second remains.
  for (const auto& [command, windowName] : fresh) {
    SCOPED_TRACE(command);
    QPointer<QWidget> opened[2];
    for (QPointer<QWidget>& shown : opened) {
      QTimer::singleShot(100, [&shown] {
        shown = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(shown.data())) dialog->reject();
      });
      QTest::mouseClick(find<QPushButton>(command), Qt::LeftButton);
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->objectName(), windowName);
    }
    EXPECT_TRUE(opened[0].isNull());
    EXPECT_FALSE(opened[1].isNull());
  }
  // "Terapie" and "Debilità Astrologiche / T" show the windows made at start.
  const std::pair<const char*, qx::WindowId> kept[] = {{"BitBtn3", qx::WindowId::FoTerapi},
                                                      {"BitBtn6", qx::WindowId::FoMali},
                                                      {"BitBtn4", qx::WindowId::FoMainArc},
                                                      {"BBaggRep", qx::WindowId::FoAggRep}};
  // Each of these must be the very window held in the child-window table, not a new one.
  for (const auto& [command, id] : kept) {
    SCOPED_TRACE(command);
    QWidget* shown = nullptr;
    QTimer::singleShot(100, [&shown] {
      shown = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->reject();
    });
    QTest::mouseClick(find<QPushButton>(command), Qt::LeftButton);
    EXPECT_EQ(shown, window->windows().window(id));
  }
}

// "Backup/Ripristino" creates its window anew at each opening, modal, the
// previous one gone.
TEST_F(MainWindowTest, BackupCommandOpensAFreshWindow) {
  start();
  find<QTabWidget>("PageControl1")->setCurrentIndex(2);
  QPointer<QWidget> opened[2];
  for (QPointer<QWidget>& shown : opened) {
    // The timer fires inside the modal loop started by the click and rejects whatever window is
    // showing.
    QTimer::singleShot(100, [&shown] {
      shown = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QDialog*>(shown.data())) dialog->reject();
    });
    QTest::mouseClick(find<QPushButton>("BBSalva"), Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->objectName(), "FoBakMod1");
    EXPECT_EQ(shown->windowTitle(), "Backup/Ripristino Archivio BASE");
  }
  EXPECT_TRUE(opened[0].isNull());
  EXPECT_FALSE(opened[1].isNull());
}

// The update window (top band) and the search utility (third tab) are placed
// windows made at start; the update window may first say that it found no
// update medium.
TEST_F(MainWindowTest, UpdateAndSearchUtilityCommands) {
  start();
  find<QTabWidget>("PageControl1")->setCurrentIndex(2);
  const std::pair<const char*, qx::WindowId> placed[] = {{"EdAggiorna", qx::WindowId::FoAggiorna},
                                                        {"BButility", qx::WindowId::FoUtilit}};
  for (const auto& [command, id] : placed) {
    SCOPED_TRACE(command);
    QWidget* shown = nullptr;
    // A repeating timer answers every modal window. A message box, such as one saying no update
    // medium was found, is accepted. The first other dialog is recorded and rejected, and the
    // !shown check keeps later dialogs from replacing it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !shown) {
        shown = dialog;
        dialog->reject();
      }
    });
    answer.start(50);
    QTest::mouseClick(find<QPushButton>(command), Qt::LeftButton);
    EXPECT_EQ(shown, window->windows().window(id));
  }
}

TEST_F(MainWindowTest, TopBandCommands) {
  writeBytes(file("Dispensa.pdf"), "%PDF-1.4\n");
  start();
  QList<QUrl> opened;
  // The opener is swapped in by hand and put back right after the click, so later tests see the
  // desktop's opener again.
  const qx::DocumentOpener previous = qx::setDocumentOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  QTest::mouseClick(find<QPushButton>("BBdispensa"), Qt::LeftButton);
  qx::setDocumentOpener(previous);
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(file("Dispensa.pdf").string()))});

  // The user-name window edits the state's name; the button shows it at once.
  QTimer::singleShot(100, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "FoNomUte");
    auto* first = dialog->findChild<QLineEdit*>("EditNome");
    auto* last = dialog->findChild<QLineEdit*>("EditCognome");
    first->selectAll();
    QTest::keyClicks(first, "Lucia");
    last->selectAll();
    QTest::keyClicks(last, "Ferri");
    dialog->findChild<QPushButton*>("BitBtnOk")->click();
  });
  // The click blocks until the name window closes; then both the button text and the name file
  // carry the new name.
  QTest::mouseClick(find<QPushButton>("BitBtnNomeCognome"), Qt::LeftButton);
  EXPECT_EQ(find<QPushButton>("BitBtnNomeCognome")->text(), "Lucia Ferri");
  EXPECT_EQ(readBytes(file("FileTmp/Personal.Tmp")), "Lucia\r\nFerri\r\n");
}

TEST_F(MainWindowTest, ConsultationCommandsOpenTheirWindows) {
  start();
  find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  const struct {
    const char* button;
    const char* window;
    const char* caption;
  } commands[] = {
      {"BitBtn5", "FoSegnat", "SEGNATURE  ASTROLOGICHE"},
      {"BitBtn7", "FoPiante", "PIANTE e PRINCIPI ATTIVI"},
      {"BitBtn9", "FoSintesi", "SINTESI PSICHICA"},
      {"BIlvo1", "FoSintom3", ""},
      {"BIlvo2", "FoSintom2", ""},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.button);
    QString shown, title;
    // listed stays -1 if the list is not found, which fails the check below.
    int listed = -1;
    QTimer::singleShot(100, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      shown = dialog->objectName();
      title = dialog->windowTitle();
      // The two Ilvo windows hold their items in ListBox1; the other windows use ListBox2.
      const char* list = shown == "FoSintom3" || shown == "FoSintom2" ? "ListBox1" : "ListBox2";
      if (auto* items = dialog->findChild<QListWidget*>(list)) listed = items->count();
      dialog->findChild<QPushButton*>("BitBtnRitorna")->click();
    });
    QTest::mouseClick(find<QPushButton>(c.button), Qt::LeftButton);
    EXPECT_EQ(shown, c.window);
    EXPECT_EQ(title, c.caption);
    EXPECT_GT(listed, 10) << "the window opened on the installed base";
  }
}

TEST_F(MainWindowTest, ARemedyListedElsewhereOpensItsSheet) {
  start();
  find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  // In "Sintesi Psichica", a double click on a remedy of its list opens a new
  // remedy sheet on that remedy, over the synthesis window.
  QString sheetRemedy, sheetParent, chosen;
  // Two nested timers are used: the outer one answers the synthesis window, and the inner one
  // answers the sheet that the double click opens over it.
  QTimer::singleShot(100, [&] {
    QWidget* synthesis = QApplication::activeModalWidget();
    ASSERT_NE(synthesis, nullptr);
    auto* list = synthesis->findChild<QListWidget*>("ListBox2");
    ASSERT_GT(list->count(), 3);
    chosen = list->item(3)->text();
    QTimer::singleShot(100, [&] {
      QWidget* sheet = QApplication::activeModalWidget();
      ASSERT_NE(sheet, nullptr);
      // The sheet's parent is recorded to show that it sits over the synthesis window.
      sheetParent = sheet->parentWidget() ? sheet->parentWidget()->objectName() : QString();
      if (auto* name = sheet->findChild<QLineEdit*>("EdRime")) sheetRemedy = name->text();
      if (sheet->objectName() == "FoRimed") static_cast<QDialog*>(sheet)->reject();
    });
    const QPoint at = list->visualItemRect(list->item(3)).center();
    // A single click first selects the item, then the double click opens the sheet on it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Closing the synthesis window after the sheet has closed lets the outer click return.
    synthesis->findChild<QPushButton*>("BitBtnRitorna")->click();
  });
  QTest::mouseClick(find<QPushButton>("BitBtn9"), Qt::LeftButton);
  EXPECT_FALSE(chosen.isEmpty());
  EXPECT_EQ(sheetRemedy, chosen);
  EXPECT_EQ(sheetParent, "FoSintesi");
}

TEST_F(MainWindowTest, UsageListHidesOnDoubleClick) {
  start();
  auto* dates = find<QComboBox>("Cbox1");
  ASSERT_TRUE(dates->isVisible());
  // A double click on the date list's edit field hides the whole list.
  QTest::mouseDClick(dates->lineEdit(), Qt::LeftButton);
  EXPECT_FALSE(dates->isVisible());
}

TEST_F(MainWindowTest, ExitPictureEndsTheProgram) {
  start();
  auto* exit = find<QLabel>("Image9");
  // The exit picture is compared, in one pixel format, with the two BMP files in the working
  // folder: the released one before the press and the pressed one while the mouse button is down.
  const QImage released(QString::fromStdString(file("FineProg.bmp").string()));
  const QImage pressed(QString::fromStdString(file("FineProgClic.bmp").string()));
  ASSERT_FALSE(released.isNull());
  EXPECT_EQ(exit->pixmap().toImage().convertToFormat(QImage::Format_RGB32), released.convertToFormat(QImage::Format_RGB32));
  QSignalSpy ended(window.get(), &qx::TFoMorva::programEnded);
  QTest::mousePress(exit, Qt::LeftButton);
  EXPECT_EQ(exit->pixmap().toImage().convertToFormat(QImage::Format_RGB32), pressed.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(window->isVisible());
  // Only the release ends the program: the window hides and programEnded fires once.
  QTest::mouseRelease(exit, Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ended.count(), 1);
}

TEST_F(MainWindowTest, ModelloPropedeuticoOpensTheChartWindowOnTheCurrentSubject) {
  start();
  auto* chart = qobject_cast<qx::TFgrMorva*>(window->windows().window(qx::WindowId::FgrMorva));
  ASSERT_NE(chart, nullptr);
  QTest::mouseClick(find<QPushButton>("BBProped"), Qt::LeftButton);
  // firstPaintDone shows that the chart was drawn before its fields are checked.
  ASSERT_TRUE(QTest::qWaitFor([chart] { return chart->firstPaintDone(); }, 5000));
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->geometry(), QRect(QPoint(0, 0), window->screen()->geometry().size()));
  EXPECT_EQ(chart->findChild<QLineEdit*>("EdNome")->text(), "  ROSSI MARIA");
  // Drawing the chart leaves a positions text file in OpzioneT.
  EXPECT_TRUE(fs::exists(file("OpzioneT/PosiPian.txt")));
  // "Ritorna" closes it; the main window's next activation reloads the subject.
  const int before = window->activationCount();
  QTest::mouseClick(chart->findChild<QPushButton*>("BBprivato"), Qt::LeftButton);
  EXPECT_FALSE(chart->isVisible());
  // The activation is sent by the test itself and then waited for through the activation count.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->activationCount() > before; }, 5000));
}

// Each IoError is built from a code and a file, and optionally an action and an errno value.
// generalErrorText turns it into a line in words followed by the runtime code line.
TEST(GeneralErrorBox, ShowsTheInputOutputErrorWithItsFile) {
  testApplication<qx::QxApplication>();
  // What failed in words, the runtime's code on a second line.
  const struct {
    qx::IoError error;
    const char* text;
  } cases[] = {
      {qx::IoError(qx::IoErrorCode::FileNotFound, "FilePosi/DSEL.rnd"),
       "Impossibile leggere il file \"FilePosi/DSEL.rnd\": file non trovato\nErrore di I/O 2"},
      {qx::IoError(qx::IoErrorCode::DiskFull, "FileSet/OrbiDomi.stt", qx::IoAction::Write, ENOSPC),
       "Impossibile scrivere il file \"FileSet/OrbiDomi.stt\": disco pieno\nErrore di I/O 112"},
      {qx::IoError(qx::IoErrorCode::AccessDenied, "FileTmp/Personal.Tmp", qx::IoAction::Write, EACCES),
       "Impossibile scrivere il file \"FileTmp/Personal.Tmp\": permesso negato\nErrore di I/O 5"},
      {qx::IoError(qx::IoErrorCode::WriteFailed, "BASE.ST1", qx::IoAction::Write, EIO),
       "Impossibile scrivere il file \"BASE.ST1\": errore del disco\nErrore di I/O 101"},
      {qx::IoError(qx::IoErrorCode::InvalidNumber, "OpzioneT/Luna.tm1"),
       "Impossibile leggere il file \"OpzioneT/Luna.tm1\": il file contiene un valore non valido\n"
       "Errore di I/O 106"},
      {qx::IoError(qx::IoErrorCode::InvalidFileName, "..\\FileDum\\StrText.dum"),
       "Impossibile usare il file \"..\\FileDum\\StrText.dum\": nome di file non ammesso\nErrore di I/O 123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qx::generalErrorText(c.error), QString::fromUtf8(c.text));
  }
  // Any other exception gets a generic heading followed by its what() text.
  EXPECT_EQ(qx::generalErrorText(std::runtime_error("guasto")), "Errore imprevisto:\nguasto");

  // An error escaping an event handler ends in the box, and the program goes on.
  QString shown;
  // The outer zero timer throws from inside the event loop. The inner timer, armed before the
  // throw, reads and accepts the box that QxApplication shows for it.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(50, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    throw qx::IoError(qx::IoErrorCode::ReadPastEnd, "TMPR.ST2");
  });
  // A half-second timer ends the loop, so exec returns even if no box appears.
  QTimer::singleShot(500, [] { QApplication::quit(); });
  testApplication<qx::QxApplication>().exec();
  EXPECT_EQ(shown, "Impossibile leggere il file \"TMPR.ST2\": il file finisce prima del previsto\nErrore di I/O 100");
}

}  // namespace
}  // namespace qxtest
