/*
 * Exercises the main window's model against a real working folder on disk. It covers child-window
 * placement, the chooser look, start-up defaults and the printer, and what each activation reads,
 * restores, finishes or creates. Most tests copy the installation tree into a temporary working
 * folder and into a second folder that files are put back from. They call startUpState before
 * activate, then check the ActivationView, the ShellState, and the bytes or write times of the
 * files. The idle handler, the lock, the usage log, the text hand-off, the error filtering and the
 * sheet commands are driven through the same model and state.
 */
#include "MainWindowModel.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "Calendar.h"
#include "FileBytes.h"
#include "HandOffFiles.h"
#include "Installation.h"
#include "IoError.h"
#include "ShellState.h"
#include "StartUpSteps.h"
#include "SubjectTexts.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "UsageLog.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;

TEST(PlaceChildWindow, LowerRightCornerMarginBeyondTheMainWindows) {
  const struct {
    qx::MainWindowGeometry main;
    int width, height, margin;
    qx::WindowPosition expected;
  } cases[] = {
      {{100, 50, 652, 495}, 373, 166, 10, {100 + 652 + 10 - 373, 50 + 495 + 10 - 166}},  // 389, 389
      {{100, 50, 652, 495}, 600, 400, 0, {152, 145}},
      // A child larger than the main window starts left of and above it.
      {{0, 0, 652, 495}, 800, 600, 10, {-138, -95}},
  };
  // The child's top-left corner is the main window's lower-right corner plus the margin, minus the
  // child's size. For the second case that is 100 + 652 - 600 = 152 and 50 + 495 - 400 = 145. For
  // the third it is 652 + 10 - 800 = -138 and 495 + 10 - 600 = -95, with no clamping.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(qx::placeChildWindow(c.main, c.width, c.height, c.margin), c.expected);
  }
}

TEST(ChooserLook, LockedGreyUnlockedAqua) {
  const qx::ChooserLook locked = qx::chooserLook(true);
  EXPECT_FALSE(locked.enabled);
  EXPECT_EQ(locked.background, 0x808080u);
  EXPECT_EQ(locked.text, 0xFFFFFFu);
  EXPECT_EQ(locked.glyph, "LockShut");
  const qx::ChooserLook open = qx::chooserLook(false);
  EXPECT_TRUE(open.enabled);
  EXPECT_EQ(open.background, 0x00FFFFu);
  EXPECT_EQ(open.text, 0x000000u);
  EXPECT_EQ(open.glyph, "LockOpen");
}

// A working folder that starts as a copy of the installation tree, which is
// also the tree files are put back from.
class MainWindowModelOnInstallation : public ::testing::Test {
 protected:
  // Both folders get the full installation tree, so activation finds every file in the working
  // folder and can still put back any file a test removes.
  void SetUp() override {
    work.copyInstallation();
    installation.copyInstallation();
  }

  // 652 x 495 is the main window size handed to every activation; the first-activation test shows
  // it stored as the main geometry.
  qx::ActivationView activate() {
    qx::ActivationView view;
    model.activate(652, 495, view);
    return view;
  }

  TempFolder work;
  TempFolder installation;
  // Members are built in declaration order, so both temporary folders exist before the state takes
  // their paths, and the state exists before the model is given it.
  qx::ShellState state{qx::WorkFolder(work.path()), {installation.path()}};
  qx::MainWindowModel model{state};
};

TEST_F(MainWindowModelOnInstallation, StartUpSetsTheDefaultsAndThePrinter) {
  state.selectSheet(qx::kHorizontal1Sheet);
  state.drawing().Zoom = 2;
  // An empty result from startUpState means it reported nothing; the sheet and zoom set just above
  // are replaced by the start-up defaults.
  EXPECT_TRUE(qx::startUpState(state, 1280, 1050).empty());
  EXPECT_EQ(state.sheetCode(), qx::kCalibrationSheet);
  EXPECT_EQ(state.drawing().Zoom, 1);
  EXPECT_EQ(state.drawing().DisplayScale, 5);  // 1050 / 210
  EXPECT_EQ(state.orbSettings().nodeKind, "VERO");

  // With no printer width the call returns true and the printer is marked unavailable; once a
  // width is given, it returns false and the scale follows that width.
  EXPECT_TRUE(qx::takePrinter(state, std::nullopt));  // the warning is due
  EXPECT_FALSE(state.printerAvailable());
  EXPECT_FALSE(qx::takePrinter(state, 4960));  // A4 at 600 dpi
  EXPECT_TRUE(state.printerAvailable());
  EXPECT_TRUE(state.drawing().PrinterLandscape);
  EXPECT_NEAR(double(state.drawing().PrinterScale), 4960.0 / 210 * 0.776, 1e-12);
}

TEST_F(MainWindowModelOnInstallation, FirstActivationCreatesTheFilesAndShowsTheSubject) {
  qx::startUpState(state, 1280, 1024);
  const qx::ActivationView view = activate();
  EXPECT_TRUE(view.restoredMessages.empty());
  EXPECT_EQ(view.userDisplayName, "Nome Cognome");
  EXPECT_EQ(view.nodeChoice, "VERO");
  EXPECT_EQ(view.orbComboText, "A (normali)");
  ASSERT_TRUE(view.subject);
  EXPECT_EQ(view.subject->lines[0], "ROSSI MARIA");
  EXPECT_FALSE(view.subject->textName);
  EXPECT_TRUE(model.choosers().locked());
  EXPECT_EQ(state.mainGeometry().width, 652);
  EXPECT_EQ(state.mainGeometry().height, 495);
  // Activation stores today's Julian day in the state, so this holds unless the day changes
  // between the two calls.
  EXPECT_EQ(state.todayJulianDay(), qx::todayJulianDay());
  // The chart is computed with equal houses from the Ascendant.
  EXPECT_EQ(state.chart().HouseSystem, "CASE_MEDIE");
  EXPECT_EQ(state.chart().DateTimeText, "15/06/1968 14:30");
  EXPECT_NEAR(double(state.chart().Lon[1]), 84.4, 0.5);  // the Sun in Gemini

  // The empty personal archive: one record in each file.
  EXPECT_EQ(fs::file_size(work.path() / "BASE.ST1"), 44u);
  EXPECT_EQ(fs::file_size(work.path() / "BASE.ST2"), 385u);
  EXPECT_EQ(fs::file_size(work.path() / "BASE.ST3"), 284u);
  EXPECT_EQ(readBytes(work.path() / "FileTmp" / "Personal.Tmp"), "Nome\r\nCognome\r\n");

  // Nothing of it is written again by the next activation.
  std::vector<fs::file_time_type> times;
  // Both loops must list the same names in the same order, because the second loop pairs each name
  // with the time stored at the same index.
  for (const char* name : {"BASE.ST1", "BASE.ST2", "BASE.ST3", "FileSet/MMVarLas.stt", "FileTmp/Personal.Tmp"})
    times.push_back(fs::last_write_time(work.path() / name));
  activate();
  std::size_t i = 0;
  for (const char* name : {"BASE.ST1", "BASE.ST2", "BASE.ST3", "FileSet/MMVarLas.stt", "FileTmp/Personal.Tmp"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::last_write_time(work.path() / name), times[i++]);
  }
}

// A restore of the personal archive killed after it was decided (the copy
// staged whole in "RipristinoBase" with the note naming the kept archive;
// BASE.ST1 already switched, the other two not) is finished by the next
// activation, before it looks at BASE: the archive is the restored one, its
// replaced texts wait in the kept archive.
TEST_F(MainWindowModelOnInstallation, ActivationFinishesARestoreCutShort) {
  qx::startUpState(state, 1280, 1024);
  activate();
  const std::string index = readBytes(work.path() / "BASE.ST1");
  // One extra 385-byte record makes the staged copy of BASE.ST2 differ from the live one, so the
  // check below proves the staged file was moved in. BASE.ST1 gets no staged copy and must stay as
  // it is.
  const std::string births = readBytes(work.path() / "BASE.ST2") + std::string(385, 'n');
  const std::string annotations = readBytes(work.path() / "BASE.ST3") + std::string(284, 'a');
  writeBytes(work.path() / "BASEtxt" / "00001.txt", "testo sostituito\r\n");
  const fs::path kept = work.path() / "CopieArchivio" / "2026-12-13 10.00.00";
  // The kept archive is still under its temporary " (incompleta)" name. Finishing the restore must
  // give it its final name without losing the file already inside.
  writeBytes(fs::path(kept.string() + " (incompleta)") / "QxmorvaBck" / "DatiBase" / "BASE.ST2", "vecchio");
  const fs::path staged = work.path() / "RipristinoBase";
  // The note holds the kept archive's folder name, and that is how the activation finds where the
  // replaced texts go.
  writeBytes(staged / "CopiaConservata.txt", "2026-12-13 10.00.00");
  writeBytes(staged / "BASE.ST2", births);
  writeBytes(staged / "BASE.ST3", annotations);
  writeBytes(staged / "BASEtxt" / "FlagTxt.set", "2\r\n");
  writeBytes(staged / "BASEtxt" / "00001.txt", "testo ripristinato\r\n");

  activate();
  // After the restore, the staged folder is gone and the replaced text has moved into the kept
  // archive beside its earlier contents.
  EXPECT_EQ(readBytes(work.path() / "BASE.ST1"), index);
  EXPECT_EQ(readBytes(work.path() / "BASE.ST2"), births);
  EXPECT_EQ(readBytes(work.path() / "BASE.ST3"), annotations);
  EXPECT_EQ(readBytes(work.path() / "BASEtxt" / "00001.txt"), "testo ripristinato\r\n");
  EXPECT_EQ(readBytes(kept / "QxmorvaBck" / "BASEtxt" / "00001.txt"), "testo sostituito\r\n");
  EXPECT_EQ(readBytes(kept / "QxmorvaBck" / "DatiBase" / "BASE.ST2"), "vecchio");
  EXPECT_FALSE(fs::exists(staged));
  EXPECT_FALSE(fs::exists(kept.string() + " (incompleta)"));
}

TEST_F(MainWindowModelOnInstallation, ActivationReadsWhatOtherWindowsChanged) {
  qx::startUpState(state, 1280, 1024);
  activate();
  writeBytes(work.path() / "FileTmp" / "Personal.Tmp", "Anna\r\nVerdi\r\n");
  // The sixth line's text is written back as "Da definire" by the activation. A horizontal factor
  // of 0 is read as 1, and the other values are taken as written.
  writeBytes(work.path() / "FileSet" / "MMVarLas.stt",
             "1\r\n0\r\n0\r\n1\r\n 2.00000000000000E+0000\r\nQx6Backup\r\n0\r\n 1.25000000000000E+0000\r\n");
  std::vector<std::string> orb = qx::readTextLines(work.path() / "FileSet" / "OrbiDomi.stt");
  // Index 17 holds the node kind, the same line the idle-handler test reads back.
  orb[17] = "MEDIO";
  qx::writeTextLines(work.path() / "FileSet" / "OrbiDomi.stt", orb);

  const qx::ActivationView view = activate();
  EXPECT_EQ(view.userDisplayName, "Anna Verdi");
  EXPECT_EQ(state.drawing().UserDisplayName, "Anna Verdi");
  EXPECT_EQ(view.nodeChoice, "MEDIO");
  EXPECT_EQ(state.chart().NodeKind, "MEDIO");
  EXPECT_EQ(state.drawing().LineThicknessFactor, 2);
  EXPECT_EQ(state.drawing().HorizontalFactor, 1);  // 0 is taken as 1
  EXPECT_EQ(state.drawing().VerticalFactor, 1.25L);
  EXPECT_EQ(readBytes(work.path() / "FileSet" / "MMVarLas.stt"),
            "1\r\n0\r\n0\r\n1\r\n 2.00000000000000E+0000\r\nDa definire\r\n0\r\n 1.25000000000000E+0000\r\n");
}

TEST_F(MainWindowModelOnInstallation, MissingSubjectIsPutBackBeforeItIsRead) {
  // Only TMPR.ST2 is removed, yet the view reports both TMPR.ST1 and TMPR.ST2 as put back, in that
  // order.
  fs::remove(work.path() / "TMPR.ST2");
  const qx::ActivationView view = activate();
  EXPECT_EQ(view.restoredMessages, (std::vector<std::string>{qx::restoredFileMessage("TMPR.ST1"),
                                                             qx::restoredFileMessage("TMPR.ST2")}));
  ASSERT_TRUE(view.subject);
  EXPECT_EQ(view.subject->lines[4], "Coordinate: 41N54-012E30");
}

// The view is filled step by step, so after the throw it keeps the user name read first, while the
// node choice and the subject stay empty.
TEST(MainWindowModelActivation, FailedStepKeepsWhatWasReadBeforeIt) {
  // An empty working folder and no installation tree: the orb settings are
  // missing, after the user name was read.
  TempFolder work;
  qx::ShellState state(qx::WorkFolder(work.path()), {});
  qx::MainWindowModel model(state);
  qx::ActivationView view;
  try {
    model.activate(652, 495, view);
    ADD_FAILURE() << "no error";
  } catch (const qx::IoError& error) {
    EXPECT_EQ(error.code(), qx::IoErrorCode::FileNotFound);
    EXPECT_NE(error.file().find("OrbiDomi"), std::string::npos);
  }
  EXPECT_EQ(view.userDisplayName, "Nome Cognome");
  EXPECT_FALSE(view.nodeChoice);
  EXPECT_FALSE(view.subject);
  // The personal archive is created before the step that fails, and it stays on disk.
  EXPECT_TRUE(fs::exists(work.path() / "BASE.ST1"));
}

TEST_F(MainWindowModelOnInstallation, IdleHandlerAppliesEachPendingChangeOnce) {
  qx::startUpState(state, 1280, 1024);
  activate();
  EXPECT_FALSE(model.choosers().idleWorkPending());

  // A node text that is neither choice: MEDIO, shown and stored.
  model.choosers().nodeChooserChanged("XYZ");
  EXPECT_EQ(state.orbSettings().nodeKind, "XYZ");
  // The handler takes the choosers' current texts; an unknown node text comes back as MEDIO, and
  // the orb chooser needs no change.
  qx::IdleOutcome outcome = model.choosers().runIdleHandler("XYZ", "A (normali)");
  EXPECT_EQ(outcome.nodeChooserText, "MEDIO");
  EXPECT_FALSE(outcome.orbChooserText);
  EXPECT_EQ(qx::readTextLines(work.path() / "FileSet" / "OrbiDomi.stt")[17], "MEDIO");
  EXPECT_FALSE(model.choosers().idleWorkPending());

  // A double click toggles; an orb text that is none of the items is set A.
  EXPECT_EQ(model.choosers().nodeChooserDoubleClicked(), "VERO");
  model.choosers().orbChooserChanged("Z (strane)");
  outcome = model.choosers().runIdleHandler("VERO", "Z (strane)");
  EXPECT_EQ(outcome.nodeChooserText, "VERO");
  EXPECT_EQ(outcome.orbChooserText, "A (normali)");
  EXPECT_FALSE(outcome.errorMessage);
  EXPECT_EQ(state.orbSettings().nodeKind, "VERO");
  EXPECT_EQ(state.orbSettings().setLetter, "A");

  // Nothing pending: nothing is written.
  const auto before = fs::last_write_time(work.path() / "FileSet" / "OrbiDomi.stt");
  // With nothing pending, the handler ignores chooser texts that differ from the state and returns
  // no change.
  outcome = model.choosers().runIdleHandler("MEDIO", "C (personali)");
  EXPECT_FALSE(outcome.nodeChooserText || outcome.orbChooserText);
  EXPECT_EQ(fs::last_write_time(work.path() / "FileSet" / "OrbiDomi.stt"), before);
}

TEST_F(MainWindowModelOnInstallation, FailedOrbChangeIsNotTriedAgain) {
  qx::startUpState(state, 1280, 1024);
  activate();
  // Without this file the orb change cannot be applied. The handler reports the missing name, puts
  // the chooser back to A and clears the pending work, so the error is not raised again.
  fs::remove(work.path() / "FileDum" / "MMVarOrb.dum");
  model.choosers().orbChooserChanged("C (personali)");
  const qx::IdleOutcome outcome = model.choosers().runIdleHandler("VERO", "C (personali)");
  EXPECT_EQ(outcome.errorMessage, "Manca File \"MMVarOrb.dum\"");
  EXPECT_EQ(outcome.orbChooserText, "A (normali)");
  EXPECT_EQ(state.orbSettings().setLetter, "A");
  EXPECT_FALSE(model.choosers().idleWorkPending());
}

TEST_F(MainWindowModelOnInstallation, LockTogglesAndEveryActivationLocks) {
  qx::startUpState(state, 1280, 1024);
  activate();
  // toggleLock returns the new state: the activation left it locked, so the first toggle unlocks.
  EXPECT_FALSE(model.choosers().toggleLock());
  EXPECT_TRUE(model.choosers().toggleLock());
  EXPECT_FALSE(model.choosers().toggleLock());
  activate();
  EXPECT_TRUE(model.choosers().locked());
}

TEST_F(MainWindowModelOnInstallation, UsageLogOncePerRun) {
  qx::startUpState(state, 1280, 1024);
  activate();
  // The first call in a run returns the list of usage dates; after the second activation it
  // returns nothing, and Luna.tm1 still has only today's line.
  const auto dates = model.updateUsageLogOnce();
  ASSERT_TRUE(dates);
  EXPECT_EQ(*dates, (std::vector<std::string>{qx::usageDateText(qx::todayJulianDay())}));
  const std::string today = qx::julianDayDigits(qx::todayJulianDay());
  EXPECT_EQ(readBytes(work.path() / "OpzioneT" / "Sole.tm1"), "2451545\r\n" + today + "\r\n2\r\n");
  activate();
  EXPECT_FALSE(model.updateUsageLogOnce());
  EXPECT_EQ(readBytes(work.path() / "OpzioneT" / "Luna.tm1"), today + "\r\n");
}

TEST_F(MainWindowModelOnInstallation, SubjectTextIsHandedToTheEditor) {
  // The reference names archive BASE and text 00007; the hand-off file receives the backslash
  // path, and the returned path is the same file resolved in the working folder.
  qx::writeSubjectTextRef(state.folder(), {"BASE", "00007"});
  const fs::path path = model.handOffTextForEditing();
  EXPECT_EQ(readBytes(work.path() / "FileDum" / "DatModif.dum"), "BASEtxt\\00007.txt\r\n");
  EXPECT_EQ(path, state.folder().resolve("BASEtxt/00007.txt"));

  // Without StrText.dum the hand-off fails with an IoError.
  fs::remove(work.path() / "FileDum" / "StrText.dum");
  EXPECT_THROW(model.handOffTextForEditing(), qx::IoError);

  // A reference that would lead out of the working folder is refused before
  // anything is written or handed to the desktop.
  qx::writeTextToEdit(state.folder(), "BASEtxt\\00007.txt");
  // Covered here: parent steps in the archive, parent steps in the number, a drive-letter path and
  // a rooted path; each must raise InvalidFileName.
  for (const qx::SubjectTextRef& ref : std::vector<qx::SubjectTextRef>{
           {"..\\..\\etc\\", "passwd"}, {"BASE", "..\\..\\..\\x"}, {"C:\\BASE", "00001"}, {"/tmp/BASE", "1"}}) {
    SCOPED_TRACE(ref.archive + " " + ref.number);
    qx::writeSubjectTextRef(state.folder(), ref);
    try {
      model.handOffTextForEditing();
      ADD_FAILURE() << "handed on";
    } catch (const qx::IoError& error) {
      EXPECT_EQ(error.code(), qx::IoErrorCode::InvalidFileName);
    }
    EXPECT_EQ(readBytes(work.path() / "FileDum" / "DatModif.dum"), "BASEtxt\\00007.txt\r\n");
  }
}

// Only the working folder is copied and there are no roots to put files back from.
TEST(MainWindowModelErrors, EachCauseIsShownOnceUntilAnActivationSucceeds) {
  TempFolder work;
  work.copyInstallation();
  qx::ShellState state(qx::WorkFolder(work.path()), {});
  qx::MainWindowModel model(state);
  const qx::IoError readOnly(qx::IoErrorCode::AccessDenied, "FileSet/MMVarLas.stt", qx::IoAction::Write, EROFS);
  const qx::IoError missing(qx::IoErrorCode::FileNotFound, "FilePosi/DSEL.rnd");
  // True means the error should be shown. An equal error built separately counts as the same
  // cause, a different cause is shown again, and a successful activation clears what was
  // remembered.
  EXPECT_TRUE(model.activationErrorToShow(readOnly));
  EXPECT_FALSE(model.activationErrorToShow(readOnly));
  EXPECT_FALSE(model.activationErrorToShow(
      qx::IoError(qx::IoErrorCode::AccessDenied, "FileSet/MMVarLas.stt", qx::IoAction::Write, EROFS)));
  EXPECT_TRUE(model.activationErrorToShow(missing));  // another cause
  EXPECT_TRUE(model.activationErrorToShow(readOnly));  // and back
  EXPECT_FALSE(model.activationErrorToShow(readOnly));
  qx::startUpState(state, 1280, 1024);
  qx::ActivationView view;
  model.activate(652, 495, view);  // succeeds
  EXPECT_TRUE(model.activationErrorToShow(readOnly));
}

TEST_F(MainWindowModelOnInstallation, SheetCommandsSetTheSheetAndReloadTheSubject) {
  qx::startUpState(state, 1280, 1024);
  // The wheel values set here are replaced by the summary sheet's layout, which shows that the
  // command resets them.
  state.drawing().Wheel = {1, 2, 3, 4, 5, 6, 7, 8};
  qx::CurrentSubjectView view;
  // The sheet command sets the sheet code and orientation, then reloads the current subject and
  // its chart into the view and the state.
  model.prepareSummarySheet(qx::kVertical2Sheet, 'P', view);
  EXPECT_EQ(state.sheetCode(), 18);
  EXPECT_EQ(state.sheetOrientation(), "P");
  EXPECT_EQ(state.drawing().Wheel, qx::kSheetWheelLayout);
  EXPECT_EQ(view.lines[0], "ROSSI MARIA");
  EXPECT_EQ(state.chart().DateTimeText, "15/06/1968 14:30");
}

}  // namespace
}  // namespace qxtest
