#include "KnowledgeUpdate.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "Calendar.h"
#include "Cp1252.h"
#include "IoError.h"
#include "RealText.h"
#include "TextFile.h"
#include "TextHelpers.h"
#include "UsageLog.h"
#include "VerifiedCopy.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

struct FileToCopy {
  fs::path path;
  std::string name;
  std::uintmax_t size = 0;
};

// The regular files of a folder `OpzioneH`, without the temporary files of a
// copy or a replacement that was cut short.
std::vector<FileToCopy> filesOf(const fs::path& folder) {
  std::vector<FileToCopy> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    const std::string name = it->path().filename().string();
    if (name.ends_with(kCopyingSuffix) || name.ends_with(".new")) continue;
    files.push_back({it->path(), name, it->file_size(fileError)});
  }
  if (ec) throw IoError(ioErrorCodeFromErrno(ec.value()), folder.string());
  std::sort(files.begin(), files.end(), [](const FileToCopy& a, const FileToCopy& b) { return a.name < b.name; });
  return files;
}

// The two primary files, which give the installed base its date, go last: the
// date moves to the update's only once every other file is in place. The
// remedy database, the largest file, goes first of the two, so that a disk
// that fills up stops the update before either has changed.
int copyRank(const std::string& name) {
  if (sameFileName(name, "DBmain.rnd")) return 1;
  if (sameFileName(name, "Repertorio.rnd")) return 2;
  return 0;
}

// The name a file of the update takes in `folder`: that of the file there
// with the same name without regard to case, or its own.
fs::path destinationIn(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (sameFileName(it->path().filename().string(), name)) return it->path();
  return folder / name;
}

// The folder operations raise the runtime's error, as the file operations do.
void makeFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw IoError(ioErrorCodeFromErrno(ec.value()), folder.string());
}

void renameFolder(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw IoError(ioErrorCodeFromErrno(ec.value()), to.string());
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool ok = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!ok) throw IoError(IoErrorCode::WriteFailed, folder.string());
}

std::string megabytes(std::uintmax_t bytes) { return std::to_string((bytes + 999999) / 1000000); }

// The failure of an exception, as the outcome tells it.
std::string failureOf(const std::exception& error) { return utf8ToCp1252(error.what()); }

}  // namespace

std::string UpdateOutcome::message() const {
  const std::string backup =
      backupFolder.empty()
          ? std::string()
          : "La base sostituita \xE8 conservata nella cartella \"" + backupFolder +
                "\" della cartella di lavoro: per tornare ad essa premere [Scegli Cartella...], scegliere quella "
                "cartella e premere [Ok] sulla sua riga.";
  switch (kind) {
    case Kind::Done:
      return "Aggiornamento completato: " + std::to_string(copied) + " file copiati e verificati." +
             (backup.empty() ? std::string() : "\n" + backup);
    case Kind::NothingChanged:
      return "Aggiornamento non eseguito: la base installata non \xE8 stata modificata.\n" + failure;
    case Kind::Partial:
      return "Aggiornamento interrotto: " + std::to_string(copied) + " file su " + std::to_string(total) +
             " sono stati sostituiti, gli altri sono rimasti come erano; ogni file \xE8 intero.\n" + failure +
             (backup.empty() ? std::string() : "\n" + backup) +
             "\nPer completare l'aggiornamento ripeterlo dopo aver rimosso la causa dell'errore.";
  }
  return failure;
}

KnowledgeUpdate::KnowledgeUpdate(WorkFolder work, VolumeLister volumes)
    : work_(std::move(work)), volumes_(std::move(volumes)) {}

fs::path KnowledgeUpdate::installedFolder() const {
  const std::optional<fs::path> folder = knowledgeFolderIn(work_.root());
  return folder ? *folder : work_.root() / "OpzioneH";
}

std::vector<std::string> KnowledgeUpdate::explanation() const {
  const std::string_view file = work_.exists(kAutoSetMarker) ? kAutoSetExplanation : kExplanation;
  return readTextLines(work_.resolve(file));
}

void KnowledgeUpdate::readInstalledDate() { installed_ = baseDate(installedFolder()); }

UpdateRow KnowledgeUpdate::rowFor(const fs::path& root) const {
  const std::optional<fs::path> folder = knowledgeFolderIn(root);
  const BaseDate date = folder ? baseDate(*folder) : BaseDate{"Non Valida", std::nullopt};
  std::string device = utf8ToCp1252(root.filename().string());
  if (device.empty()) device = utf8ToCp1252(root.string());
  // Red when older than the installed base; a base without a date is older
  // than any.
  const bool older = installed_.time ? !date.time || *date.time < *installed_.time : false;
  return {device, root, date.text, older};
}

bool KnowledgeUpdate::scanVolumes() {
  rows_.clear();
  for (const fs::path& volume : volumes_()) {
    if (rows_.size() == kRows) break;
    if (knowledgeFolderIn(volume)) rows_.push_back(rowFor(volume));
  }
  return !rows_.empty();
}

std::string KnowledgeUpdate::usageMark() const {
  const fs::path path = work_.resolve(kUsageStateFile);
  const std::vector<std::string> lines = readTextLines(path);
  const std::optional<Extended> previous = leadingReal(lineAt(lines, 0, path));
  const std::optional<long long> uses = leadingInteger(lineAt(lines, 2, path));
  if (!previous || !uses) throw IoError(IoErrorCode::InvalidNumber, path.string());
  const std::string date = usageDateText(*previous);  // dd/mm/yyyy
  return std::to_string(*uses - 1) + "/" + date.substr(0, 6) + date.substr(8, 2);
}

bool KnowledgeUpdate::addFolder(const fs::path& chosen) {
  fs::path root = chosen;
  // The folder "OpzioneH" itself stands for the folder that holds it.
  if (!knowledgeFolderIn(root) && sameFileName(chosen.filename().string(), "OpzioneH")) root = chosen.parent_path();
  if (!knowledgeFolderIn(root)) return false;
  const UpdateRow row = rowFor(root);
  if (rows_.size() < kRows)
    rows_.push_back(row);
  else
    rows_.back() = row;
  return true;
}

UpdateOutcome KnowledgeUpdate::install(std::size_t index) {
  UpdateOutcome outcome;
  if (index >= rows_.size()) return outcome;
  const UpdateRow row = rows_[index];
  const std::optional<fs::path> source = knowledgeFolderIn(row.root);
  const fs::path target = installedFolder();
  std::error_code ec;
  try {
    if (!source) throw IoError(IoErrorCode::PathNotFound, (row.root / "OpzioneH").string());
    if (fs::exists(target, ec) && fs::equivalent(*source, target, ec)) {
      outcome.failure = "La cartella scelta \xE8 quella della base installata.";
      return outcome;
    }
    std::vector<FileToCopy> update = filesOf(*source);
    outcome.total = update.size();
    if (update.empty()) {
      outcome.failure = "La cartella OpzioneH dell'aggiornamento non contiene alcun file.";
      return outcome;
    }
    std::stable_sort(update.begin(), update.end(),
                     [](const FileToCopy& a, const FileToCopy& b) { return copyRank(a.name) < copyRank(b.name); });
    const std::vector<FileToCopy> installed = fs::is_directory(target, ec) ? filesOf(target) : std::vector<FileToCopy>{};

    // Room for the copy of the installed base and for the update beside the
    // files it replaces, with a block of slack per file.
    std::uintmax_t needed = 0;
    for (const FileToCopy& f : update) needed += f.size + 65536;
    for (const FileToCopy& f : installed) needed += f.size + 65536;
    struct statvfs disk {};
    if (::statvfs(work_.root().c_str(), &disk) == 0) {
      const std::uintmax_t free = std::uintmax_t(disk.f_bavail) * disk.f_frsize;
      if (free < needed) {
        outcome.failure = "Spazio insufficiente sul disco della cartella di lavoro: servono circa " +
                          megabytes(needed) + " MB, ne restano " + megabytes(free) + " MB.";
        return outcome;
      }
    }

    // Temporary files of a copy cut short earlier.
    if (fs::is_directory(target, ec))
      for (fs::directory_iterator it(target, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().ends_with(kCopyingSuffix)) fs::remove(it->path(), ec);

    // 1. The copy of the installed base.
    if (!installed.empty()) {
      const fs::path backups = work_.resolve(kBackupsFolder);
      const std::string stamp = nowStampText();
      std::string name = stamp;
      for (int n = 2; fs::exists(backups / name, ec) || fs::exists(backups / (name + " (incompleta)"), ec); ++n)
        name = stamp + " (" + std::to_string(n) + ")";
      const fs::path partial = backups / (name + " (incompleta)");
      try {
        makeFolders(partial / "OpzioneH");
        for (const FileToCopy& f : installed) copyFileVerified(f.path, partial / "OpzioneH" / f.name);
        syncFolder(partial / "OpzioneH");
        renameFolder(partial, backups / name);
        syncFolder(backups);
      } catch (...) {
        fs::remove_all(partial, ec);
        throw;
      }
      outcome.backupFolder = utf8ToCp1252(backups.filename().string() + "/" + name);
    }

    // 2. The update's files.
    makeFolders(target);
    for (const FileToCopy& f : update) {
      copyFileVerified(f.path, destinationIn(target, f.name));
      ++outcome.copied;
    }
    outcome.kind = UpdateOutcome::Kind::Done;
  } catch (const std::exception& error) {
    outcome.failure = failureOf(error);
    outcome.kind = outcome.copied == 0 ? UpdateOutcome::Kind::NothingChanged : UpdateOutcome::Kind::Partial;
  }
  readInstalledDate();
  return outcome;
}

}  // namespace qx
