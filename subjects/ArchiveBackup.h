#pragma once
// The backup window "Backup/Ripristino Archivio BASE": the personal archive
// BASE (BASE.ST1, BASE.ST2, BASE.ST3) with its texts (the files of the folder
// "BASEtxt") copied to a folder "QxmorvaBck" on a removable volume or in a
// folder the user chooses, and copied back. Only BASE and its texts are saved,
// with the date file "FileDum\\MMbakMod1.dum"; no other archive, setting or
// knowledge file.
//
// A copy "QxmorvaBck" holds "MMbakMod1.dum" (the date of the backup before
// it), "DatiBase" (the three files of BASE) and "BASEtxt" (the texts). The
// three files of an archive point into each other (index -> birth records ->
// annotations) and into the texts, so an archive is only ever replaced whole,
// one generation by another:
//
// Backup. The new copy is written beside the old one as
// "QxmorvaBck.incompleta", every file by the program itself, verified by size
// and SHA-256, and forced to the disk; once whole the folder is renamed
// "QxmorvaBck.nuova". Then the old copy becomes "QxmorvaBck.precedente", the
// new one "QxmorvaBck", and the old one is removed. A kill at any point
// leaves a whole copy under one of those names; finishDestinationSwitch puts
// the newest whole one in place (before every backup and restore, and at the
// window's activation for the destination last chosen). Only then does the
// date file of the working folder get today's date.
//
// Restore. The archive about to be replaced is kept in
// "CopieArchivio\\<date and time>\\QxmorvaBck" of the working folder, laid
// out as a copy, so that restoring from that folder goes back to it: its
// three files and the date file are copied there, verified, into
// "<date and time> (incompleta)". Then the copy is staged in
// "RipristinoBase (incompleto)", verified, with a note naming the kept
// folder, and renamed "RipristinoBase" once whole: from that moment the
// restore is decided. finishRestoreSwitch then moves the three staged files
// over the working ones, the working "BASEtxt" (whole, with anything the user
// put in it) into the kept folder, the staged texts in its place, and gives
// the kept folder its plain name. A restore cut short after the decision is
// finished by the next call of finishRestoreSwitch (the main window's
// activation runs it before it looks at BASE); one cut short before it leaves
// the working archive as it was. At every moment each text of the replaced
// archive is in "BASEtxt" or in the kept folder. The restored texts replace
// the folder "BASEtxt" as a whole: texts written after the backup belong to
// subjects the restored archive does not know, and they stay with the kept
// archive.
//
// Nothing is started through a command interpreter and no command line is
// built. This is the window's whole logic; ui/TFoBakMod1 shows it.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UpdateVolumes.h"
#include "WorkFolder.h"

namespace qx {

// The colour of LabDest's text.
enum class LabelColour { Blue, Red };

// A message box the window shows.
struct BackupMessage {
  enum class Kind { Warning, Failure, Done };
  Kind kind = Kind::Warning;
  std::string text;  // Windows-1252
};

// What the copy of a backup or a restore did, in Italian.
struct CopyOutcome {
  bool done = false;
  std::size_t files = 0;        // files copied and verified into place
  std::string destination;      // the copy's folder, as shown
  std::string keptFolder;       // the kept archive ("CopieArchivio/<date and time>"), restores only
  std::string failure;          // what went wrong
  bool pending = false;         // a restore decided but not finished: the next activation finishes it
};

class ArchiveBackup {
 public:
  static constexpr std::string_view kCaption = "Backup/Ripristino Archivio BASE";
  static constexpr std::string_view kPlaceholder = "?:\\QxmorvaBck";
  static constexpr std::string_view kBackupFolder = "QxmorvaBck";
  static constexpr std::string_view kDataFolder = "DatiBase";
  static constexpr std::string_view kTextFolder = "BASEtxt";
  static constexpr std::string_view kDateFile = "FileDum\\MMbakMod1.dum";
  static constexpr std::string_view kDateFileName = "MMbakMod1.dum";
  static constexpr std::string_view kNever = "Mai";
  static constexpr std::string_view kKeptFolder = "CopieArchivio";
  static constexpr std::string_view kChooseFolder = "Scegli Cartella...";
  static constexpr std::string_view kNeedDestination = "Necessario definire l'Unit\xE0 di backup";
  static constexpr std::string_view kReplaceQuestion = "SOSTITUIRE i dati attuali con una COPIA?";

  // The drive list's volumes; records the destination in line 6 of the
  // line settings (writeBackupDestination of the shell, handed in).
  using VolumeLister = std::function<std::vector<std::filesystem::path>()>;
  using DestinationRecorder = std::function<void(const WorkFolder&, std::string_view)>;

  ArchiveBackup(WorkFolder work, DestinationRecorder recordDestination, VolumeLister volumes = systemVolumes);

  // The activation: the placeholder destination, the prompt shown, "OK"
  // hidden, LabDest "Unità:", EditData from the date file. A restore cut short
  // in the working folder, and a backup cut short at `lastDestination` (line 6
  // of the line settings, when it names a copy folder), are finished first.
  void activate(std::string_view lastDestination = {});

  // The drive list: the mounted removable volumes (then "Scegli Cartella...").
  std::vector<std::filesystem::path> volumes() const { return volumes_(); }

  // A volume or folder chosen: the destination becomes its "QxmorvaBck" (a
  // folder named "QxmorvaBck" is taken as the copy itself) and is recorded.
  void chooseRoot(const std::filesystem::path& root);

  // What the window shows.
  bool hasDestination() const { return destination_.has_value(); }
  std::string destinationText() const;  // EditDest
  const std::string& lastBackup() const { return lastBackup_; }  // EditData
  const std::string& destinationLabel() const { return label_; }  // LabDest
  LabelColour destinationLabelColour() const { return labelColour_; }
  bool okShown() const { return okShown_; }          // LabOkDati
  bool promptShown() const { return promptShown_; }  // LabDef1, LabDef2
  const std::optional<std::filesystem::path>& destination() const { return destination_; }

  // "Backup": the message to show (the refusal, or the outcome).
  BackupMessage backup();

  // "Ripristino", first half: a refusal to show, or nothing when the question
  // kReplaceQuestion is to be asked.
  std::optional<BackupMessage> startRestore();
  // The answer: No copies nothing (nothing to show); Yes restores and gives
  // the outcome.
  std::optional<BackupMessage> answerRestore(bool replace);

  // The copies themselves, for the window's steps above and for the tests.
  CopyOutcome copyToDestination();
  CopyOutcome copyFromDestination();

 private:
  void readLastBackup();
  std::filesystem::path root() const;

  WorkFolder work_;
  DestinationRecorder recordDestination_;
  VolumeLister volumes_;
  std::optional<std::filesystem::path> destination_;  // the copy folder "…/QxmorvaBck"
  std::string lastBackup_;
  std::string label_;
  LabelColour labelColour_ = LabelColour::Blue;
  bool okShown_ = false;
  bool promptShown_ = true;
};

// The copy folder `destination` (".../QxmorvaBck") whole: a backup cut short
// there is finished (its new copy put in place when whole) or discarded.
// Gives whether anything was left to do.
bool finishDestinationSwitch(const std::filesystem::path& destination);

// A restore cut short in the working folder finished: gives whether one was.
bool finishRestoreSwitch(const WorkFolder& work);

// What the window says of a copy, in Italian (Windows-1252).
std::string backupOutcomeText(const CopyOutcome& outcome);
std::string restoreOutcomeText(const CopyOutcome& outcome);

}  // namespace qx
