#include "ArchiveBackup.h"

#include <algorithm>
#include <utility>

#include "Calendar.h"
#include "Cp1252.h"
#include "IoError.h"
#include "SafeReplace.h"
#include "TextFile.h"
#include "VerifiedCopy.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kArchiveFiles[] = {"BASE.ST1", "BASE.ST2", "BASE.ST3"};

// The names a copy folder goes by while a backup replaces it.
constexpr std::string_view kIncompleteSuffix = ".incompleta";
constexpr std::string_view kNewSuffix = ".nuova";
constexpr std::string_view kPreviousSuffix = ".precedente";

// The staging folders of a restore in the working folder.
constexpr std::string_view kStagingIncomplete = "RipristinoBase (incompleto)";
constexpr std::string_view kStaging = "RipristinoBase";
// In the staging folder: the name of the folder of "CopieArchivio" that keeps
// the replaced archive, which the replaced texts join at the switch.
constexpr std::string_view kKeptNote = "CopiaConservata.txt";
constexpr std::string_view kIncompleteMark = " (incompleta)";

std::string shown(const fs::path& path) { return utf8ToCp1252(path.string()); }

// The folder operations raise the runtime's error, as the file operations do.
void makeFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throwSystemIoError(IoAction::Write, folder, ec.value());
}

void renameEntry(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throwSystemIoError(IoAction::Write, to, ec.value());
}

void removeAll(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) throwSystemIoError(IoAction::Write, path, ec.value());
}

bool isFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The entry of `folder` named `name` without regard to case, or `folder` /
// `name` when there is none.
fs::path entryIn(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (sameFileName(it->path().filename().string(), name)) return it->path();
  return folder / std::string(name);
}

// The regular files at the top of a folder (none when it is missing), without
// the temporary files of a copy or a replacement cut short, sorted by name.
std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!isFolder(folder)) return files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    const std::string name = it->path().filename().string();
    if (name.ends_with(kCopyingSuffix) || name.ends_with(".new")) continue;
    files.push_back(it->path());
  }
  if (ec) throwSystemIoError(IoAction::Read, folder, ec.value());
  std::sort(files.begin(), files.end());
  return files;
}

// The three files of BASE in the working folder; a missing one raises the
// runtime's error naming it.
std::vector<fs::path> archiveFilesOf(const WorkFolder& work) {
  std::vector<fs::path> files;
  for (std::string_view name : kArchiveFiles) {
    const fs::path file = work.resolve(name);
    if (!present(file)) throw IoError(IoErrorCode::FileNotFound, file.string());
    files.push_back(file);
  }
  return files;
}

std::size_t copyFolderFiles(const fs::path& from, const fs::path& to) {
  std::size_t copied = 0;
  for (const fs::path& file : filesIn(from)) {
    copyFileVerified(file, to / file.filename(), CopyDurability::Deferred);
    ++copied;
  }
  return copied;
}

fs::path sibling(const fs::path& destination, std::string_view suffix) {
  return destination.parent_path() / (destination.filename().string() + std::string(suffix));
}

std::string failureOf(const std::exception& error) { return utf8ToCp1252(error.what()); }

}  // namespace

// ---------------------------------------------------------------------------
// The switch of a copy folder, and of the working archive.

bool finishDestinationSwitch(const fs::path& destination) {
  const fs::path root = destination.parent_path();
  const fs::path incomplete = sibling(destination, kIncompleteSuffix);
  const fs::path newer = sibling(destination, kNewSuffix);
  const fs::path older = sibling(destination, kPreviousSuffix);
  bool pending = false;
  if (present(incomplete)) {
    // A copy never finished: the one in place (if any) is the whole one.
    removeAll(incomplete);
    pending = true;
  }
  if (present(newer)) {
    // A whole new copy: it takes the place of the old one.
    if (present(destination)) {
      removeAll(older);
      renameEntry(destination, older);
      syncFileSystemOf(root);
    }
    renameEntry(newer, destination);
    syncFileSystemOf(root);
    pending = true;
  } else if (!present(destination) && present(older)) {
    // Cannot come from a switch, whose new copy is in place before the old is
    // removed; kept whole all the same.
    renameEntry(older, destination);
    syncFileSystemOf(root);
    pending = true;
  }
  if (present(older)) {
    removeAll(older);
    pending = true;
  }
  return pending;
}

bool finishRestoreSwitch(const WorkFolder& work) {
  const fs::path incomplete = work.root() / std::string(kStagingIncomplete);
  if (present(incomplete)) removeAll(incomplete);
  const fs::path staging = work.root() / std::string(kStaging);
  const fs::path keptRoot = work.resolve(ArchiveBackup::kKeptFolder);
  const bool pending = present(staging);
  if (pending) {
    // The note is written before the staging folder takes its name: without
    // it the restore stays pending and nothing is moved.
    const fs::path note = staging / std::string(kKeptNote);
    const std::vector<std::uint8_t> name = readWholeFile(note);
    if (name.empty()) throw IoError(IoErrorCode::ReadPastEnd, note.string());
    const std::string keptName(name.begin(), name.end());
    const fs::path keeping = keptRoot / (keptName + std::string(kIncompleteMark));
    // Each rename puts one whole file or folder in place and is done once: a
    // staged entry that is gone is already in place.
    for (std::string_view file : kArchiveFiles) {
      const fs::path staged = entryIn(staging, file);
      if (present(staged)) renameEntry(staged, work.resolve(file));
    }
    const fs::path stagedTexts = staging / std::string(ArchiveBackup::kTextFolder);
    if (present(stagedTexts)) {
      // The replaced texts, whole (with anything the user put among them),
      // join the kept archive.
      const fs::path texts = work.resolve(ArchiveBackup::kTextFolder);
      if (present(texts)) {
        makeFolders(keeping / std::string(ArchiveBackup::kBackupFolder));
        renameEntry(texts, keeping / std::string(ArchiveBackup::kBackupFolder) / std::string(ArchiveBackup::kTextFolder));
      }
      // A copy without texts leaves no text folder: one without its
      // "FlagTxt.set" could not give the next text number.
      std::error_code ec;
      if (fs::is_empty(stagedTexts, ec))
        removeAll(stagedTexts);
      else
        renameEntry(stagedTexts, texts);
    }
    if (present(keeping)) renameEntry(keeping, keptRoot / keptName);
    syncFileSystemOf(work.root());
    // Done: what is left of the staging folder (its note) goes by the name
    // that is removed on sight, in one step, before it is removed.
    renameEntry(staging, incomplete);
    syncFileSystemOf(work.root());
    removeAll(incomplete);
  }
  // A kept archive still marked incomplete now holds only copies, of a
  // restore that never reached its decision.
  if (isFolder(keptRoot)) {
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(keptRoot, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().filename().string().ends_with(kIncompleteMark)) leftovers.push_back(it->path());
    for (const fs::path& leftover : leftovers) removeAll(leftover);
  }
  return pending;
}

// ---------------------------------------------------------------------------
// Outcomes.

std::string backupOutcomeText(const CopyOutcome& outcome) {
  if (outcome.done)
    return "Backup completato: " + std::to_string(outcome.files) + " file copiati e verificati in \"" +
           outcome.destination + "\".";
  return "Backup non eseguito: la copia in \"" + outcome.destination +
         "\" \xE8 rimasta com'era e l'archivio BASE non \xE8 stato toccato.\n" + outcome.failure;
}

std::string restoreOutcomeText(const CopyOutcome& outcome) {
  const std::string kept =
      outcome.keptFolder.empty()
          ? std::string()
          : "\nL'archivio sostituito con i suoi testi \xE8 conservato nella cartella \"" + outcome.keptFolder +
                "\" della cartella di lavoro: per tornare ad esso premere [Definisci Unit\xE0 Backup], scegliere "
                "[" + std::string(ArchiveBackup::kChooseFolder) + "], indicare quella cartella e premere [Ripristino].";
  if (outcome.done)
    return "Ripristino completato: " + std::to_string(outcome.files) + " file copiati e verificati da \"" +
           outcome.destination + "\"." + kept;
  if (outcome.pending)
    return "Ripristino interrotto: sar\xE0 completato alla prossima apertura di questa finestra o del programma." +
           kept + "\n" + outcome.failure;
  return "Ripristino non eseguito: l'archivio BASE e i suoi testi sono rimasti come erano.\n" + outcome.failure;
}

// ---------------------------------------------------------------------------
// The window's model.

ArchiveBackup::ArchiveBackup(WorkFolder work, DestinationRecorder recordDestination, VolumeLister volumes)
    : work_(std::move(work)), recordDestination_(std::move(recordDestination)), volumes_(std::move(volumes)) {}

void ArchiveBackup::readLastBackup() {
  const fs::path file = work_.resolve(kDateFile);
  if (!present(file)) {
    lastBackup_ = std::string(kNever);
    return;
  }
  const std::vector<std::string> lines = readTextLines(file);
  lastBackup_ = lines.empty() ? std::string() : lines.front();
}

void ArchiveBackup::activate(std::string_view lastDestination) {
  destination_.reset();
  promptShown_ = true;
  okShown_ = false;
  label_ = "Unit\xE0:";
  labelColour_ = LabelColour::Blue;
  finishRestoreSwitch(work_);
  // The destination last chosen, when it is a copy folder on a volume that is
  // there now; a volume that is not is simply left for later.
  const fs::path last(cp1252ToUtf8(lastDestination));
  if (last.is_absolute() && sameFileName(last.filename().string(), kBackupFolder) && isFolder(last.parent_path()))
    finishDestinationSwitch(last);
  readLastBackup();
}

void ArchiveBackup::chooseRoot(const fs::path& chosen) {
  destination_ = sameFileName(chosen.filename().string(), kBackupFolder) ? chosen : entryIn(chosen, kBackupFolder);
  promptShown_ = false;
  recordDestination_(work_, destinationText());
}

std::string ArchiveBackup::destinationText() const {
  return destination_ ? shown(*destination_) : std::string(kPlaceholder);
}

fs::path ArchiveBackup::root() const { return destination_->parent_path(); }

BackupMessage ArchiveBackup::backup() {
  label_ = "Destinaz.:";
  labelColour_ = LabelColour::Blue;
  if (!destination_) return {BackupMessage::Kind::Warning, std::string(kNeedDestination)};
  if (!isFolder(root())) return {BackupMessage::Kind::Warning, "L'Unit\xE0 " + shown(root()) + " non \xE8 disponibile"};
  const CopyOutcome outcome = copyToDestination();
  okShown_ = outcome.done;
  if (outcome.done) {
    // The date of this backup, once the copy is whole and in place.
    try {
      writeTextLines(work_.pathForWrite(kDateFile), {todayText()});
    } catch (const std::exception& error) {
      return {BackupMessage::Kind::Failure,
              backupOutcomeText(outcome) + "\nNon \xE8 stato possibile annotarne la data:\n" + failureOf(error)};
    }
    readLastBackup();
  }
  return {outcome.done ? BackupMessage::Kind::Done : BackupMessage::Kind::Failure, backupOutcomeText(outcome)};
}

std::optional<BackupMessage> ArchiveBackup::startRestore() {
  label_ = "Sorgente:";
  labelColour_ = LabelColour::Red;
  if (!destination_) {
    label_ = "Unit\xE0:";
    labelColour_ = LabelColour::Blue;
    return BackupMessage{BackupMessage::Kind::Warning, std::string(kNeedDestination)};
  }
  // A backup cut short there is finished first: the copy to restore is the
  // newest whole one.
  if (isFolder(root())) finishDestinationSwitch(*destination_);
  if (!isFolder(*destination_)) {
    labelColour_ = LabelColour::Blue;
    return BackupMessage{BackupMessage::Kind::Warning, "La sorgente " + destinationText() + " non \xE8 disponibile"};
  }
  okShown_ = false;
  return std::nullopt;
}

std::optional<BackupMessage> ArchiveBackup::answerRestore(bool replace) {
  labelColour_ = LabelColour::Blue;
  if (!replace) {
    label_ = "Origine:";
    return std::nullopt;
  }
  const CopyOutcome outcome = copyFromDestination();
  okShown_ = outcome.done;
  if (outcome.done) label_ = "Unit\xE0:";
  return BackupMessage{outcome.done ? BackupMessage::Kind::Done : BackupMessage::Kind::Failure,
                       restoreOutcomeText(outcome)};
}

CopyOutcome ArchiveBackup::copyToDestination() {
  CopyOutcome outcome;
  outcome.destination = destinationText();
  if (!destination_) return outcome;
  const fs::path destination = *destination_;
  const fs::path incomplete = sibling(destination, kIncompleteSuffix);
  try {
    finishDestinationSwitch(destination);
    makeFolders(incomplete / std::string(kDataFolder));
    makeFolders(incomplete / std::string(kTextFolder));
    try {
      std::size_t files = 0;
      // The date file as it stood before this backup.
      const fs::path dateFile = work_.resolve(kDateFile);
      if (present(dateFile)) {
        copyFileVerified(dateFile, incomplete / std::string(kDateFileName), CopyDurability::Deferred);
        ++files;
      }
      for (const fs::path& file : archiveFilesOf(work_)) {
        copyFileVerified(file, incomplete / std::string(kDataFolder) / file.filename(), CopyDurability::Deferred);
        ++files;
      }
      files += copyFolderFiles(work_.resolve(kTextFolder), incomplete / std::string(kTextFolder));
      syncFileSystemOf(incomplete);
      // Whole: from here on it is the copy.
      renameEntry(incomplete, sibling(destination, kNewSuffix));
      syncFileSystemOf(destination.parent_path());
      outcome.files = files;
    } catch (...) {
      std::error_code ec;
      fs::remove_all(incomplete, ec);
      throw;
    }
    finishDestinationSwitch(destination);
    outcome.done = true;
  } catch (const std::exception& error) {
    outcome.failure = failureOf(error);
  }
  return outcome;
}

CopyOutcome ArchiveBackup::copyFromDestination() {
  CopyOutcome outcome;
  outcome.destination = destinationText();
  if (!destination_) return outcome;
  const fs::path copy = *destination_;
  std::error_code ec;
  try {
    finishDestinationSwitch(copy);
    finishRestoreSwitch(work_);
    // The copy must hold the whole archive: a part of one is never restored.
    const fs::path data = entryIn(copy, kDataFolder);
    std::vector<fs::path> sources;
    for (std::string_view name : kArchiveFiles) {
      const fs::path file = entryIn(data, name);
      if (!present(file))
        throw IoError(IoErrorCode::FileNotFound, file.string());
      sources.push_back(file);
    }
    const fs::path texts = entryIn(copy, kTextFolder);

    // 1. The archive about to be replaced: its three files and the date file
    // copied; its texts join them at the switch.
    const fs::path kept = work_.pathForWrite(kKeptFolder);
    const std::string stamp = nowStampText();
    std::string name = stamp;
    for (int n = 2; present(kept / name) || present(kept / (name + std::string(kIncompleteMark))); ++n)
      name = stamp + " (" + std::to_string(n) + ")";
    const fs::path keeping = kept / (name + std::string(kIncompleteMark));
    const fs::path staging = work_.root() / std::string(kStagingIncomplete);
    std::size_t files = 0;
    try {
      const fs::path keptCopy = keeping / std::string(kBackupFolder);
      makeFolders(keptCopy / std::string(kDataFolder));
      for (std::string_view file : kArchiveFiles) {
        const fs::path working = work_.resolve(file);
        if (present(working))
          copyFileVerified(working, keptCopy / std::string(kDataFolder) / working.filename(), CopyDurability::Deferred);
      }
      const fs::path dateFile = work_.resolve(kDateFile);
      if (present(dateFile))
        copyFileVerified(dateFile, keptCopy / std::string(kDateFileName), CopyDurability::Deferred);

      // 2. The copy staged beside the archive, whole before it is used.
      makeFolders(staging / std::string(kTextFolder));
      for (std::size_t i = 0; i < sources.size(); ++i) {
        copyFileVerified(sources[i], staging / std::string(kArchiveFiles[i]), CopyDurability::Deferred);
        ++files;
      }
      files += copyFolderFiles(texts, staging / std::string(kTextFolder));
      replaceFileContents(staging / std::string(kKeptNote), name);
      syncFileSystemOf(staging);
      renameEntry(staging, work_.root() / std::string(kStaging));
      syncFileSystemOf(work_.root());
    } catch (...) {
      fs::remove_all(staging, ec);
      fs::remove_all(keeping, ec);
      throw;
    }
    outcome.keptFolder = std::string(kKeptFolder) + "/" + utf8ToCp1252(name);

    // 3. Decided: the staged archive takes the place of the working one.
    finishRestoreSwitch(work_);
    outcome.files = files;
    outcome.done = true;
  } catch (const std::exception& error) {
    outcome.failure = failureOf(error);
    // A failure after the decision (a rename refused) leaves the restore to
    // be finished, never the old archive promised.
    outcome.pending = present(work_.root() / std::string(kStaging));
  }
  return outcome;
}

}  // namespace qx
