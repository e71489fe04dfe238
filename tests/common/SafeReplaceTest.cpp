// Whole-file reads and replacements, and the failures they report: a full
// disk, a failed rename and a read that fails after the open each raise the
// runtime's error with its own cause, and leave the old file as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "IoError.h"
#include "RecordFile.h"
#include "SafeReplace.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace {

namespace fs = std::filesystem;

// Reads the raw bytes so that line ends are seen exactly as they were written.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The error a call raises; fails the test when it raises none.
template <class Call>
qx::IoError errorOf(Call call) {
  try {
    call();
  } catch (const qx::IoError& error) {
    return error;
  }
  ADD_FAILURE() << "no error";
  // The error returned here only gives the function a value, because the test has already been
  // marked failed.
  return qx::IoError(qx::IoErrorCode::FileNotFound, "");
}

TEST(SafeReplace, ReplacesWholeAndKeepsThePermissions) {
  qxtest::TempFolder folder;
  const fs::path path = folder.path() / "MMVarLas.stt";
  // The first call creates the file, since none exists yet.
  qx::replaceFileContents(path, std::string_view("uno\r\n"));
  EXPECT_EQ(contents(path), "uno\r\n");
  ::chmod(path.c_str(), 0600);
  // The replacement must keep the mode set in between, which stat confirms as 0600.
  qx::replaceFileContents(path, std::string_view("due\r\n"));
  EXPECT_EQ(contents(path), "due\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // After success the staging ".new" file must be gone.
  EXPECT_FALSE(fs::exists(path.string() + ".new"));
  EXPECT_EQ(qx::readWholeFile(path), (std::vector<std::uint8_t>{'d', 'u', 'e', '\r', '\n'}));
}

TEST(SafeReplace, FullDiskLeavesTheOldFileAndSaysSo) {
  qxtest::TempFolder folder;
  const fs::path path = folder.path() / "OrbiDomi.stt";
  qx::writeTextLines(path, {"vecchio"});
  // The new contents go to a disk that is full.
  fs::create_symlink("/dev/full", path.string() + ".new");
  const qx::IoError error = errorOf([&] { qx::writeTextLines(path, {"nuovo"}); });
  EXPECT_EQ(error.code(), qx::IoErrorCode::DiskFull);
  EXPECT_EQ(error.systemError(), ENOSPC);
  EXPECT_EQ(error.action(), qx::IoAction::Write);
  EXPECT_EQ(error.file(), path.string());
  // The failure text joins the action, the quoted file name and the cause.
  EXPECT_EQ(error.failureText(), "Impossibile scrivere il file \"" + path.string() + "\": disco pieno");
  // The old contents survive unchanged, with the CR LF that writeTextLines gave the line.
  EXPECT_EQ(contents(path), "vecchio\r\n");
  // symlink_status checks the link itself, so this passes only if the link was removed, not merely
  // its target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".new")));
}

TEST(SafeReplace, FailedRenameLeavesTheOldContents) {
  qxtest::TempFolder folder;
  const fs::path path = folder.path() / "Personal.Tmp";
  // The target is a non-empty folder, so moving the new file onto it fails while the folder and
  // its contents stay.
  fs::create_directories(path / "dentro");
  const qx::IoError error = errorOf([&] { qx::writeTextLines(path, {"Anna"}); });
  EXPECT_EQ(error.action(), qx::IoAction::Write);
  // Only a nonzero system cause is checked, not a particular one.
  EXPECT_NE(error.systemError(), 0);
  EXPECT_TRUE(fs::is_directory(path / "dentro"));
  EXPECT_FALSE(fs::exists(path.string() + ".new"));
}

TEST(SafeReplace, ReadFailingAfterTheOpenIsReportedNotTakenAsTheEnd) {
  qxtest::TempFolder folder;
  // A folder opens for reading, but gives no bytes: that is an error, not an
  // empty file.
  fs::create_directories(folder.path() / "Sole.tm1");
  const qx::IoError error = errorOf([&] { qx::readTextLines(folder.path() / "Sole.tm1"); });
  // The folder opens without error; EISDIR comes from the read that follows.
  EXPECT_EQ(error.systemError(), EISDIR);
  EXPECT_EQ(error.action(), qx::IoAction::Read);
  EXPECT_EQ(errorOf([&] { qx::readWholeFile(folder.path() / "manca"); }).code(), qx::IoErrorCode::FileNotFound);
}

TEST(SafeReplace, AppendedLineEndsALastLineLeftWithoutItsEnd) {
  qxtest::TempFolder folder;
  const fs::path path = folder.path() / "Luna.tm1";
  qx::appendTextLine(path, "2460000");
  std::ofstream(path, std::ios::binary | std::ios::app) << "24600";  // a line a crash cut short
  // The first call ends the cut line with CR LF, so "24600" stays its own line instead of joining
  // "2460001".
  qx::appendTextLine(path, "2460001");
  EXPECT_EQ(contents(path), "2460000\r\n24600\r\n2460001\r\n");
}

TEST(RecordFileErrors, EachCauseKeepsItsCodeAndTheFile) {
  qxtest::TempFolder folder;
  // A full disk.
  qx::RecordFile full("/dev/full", 4, qx::RecordFile::Mode::ReadWrite);
  const std::uint8_t record[4] = {1, 2, 3, 4};
  qx::IoError error = errorOf([&] { full.write(0, record); });
  EXPECT_EQ(error.code(), qx::IoErrorCode::DiskFull);
  EXPECT_EQ(error.systemError(), ENOSPC);
  EXPECT_EQ(error.file(), "/dev/full");

  // A sync the file does not support.
  const fs::path pipe = folder.path() / "coda";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  qx::RecordFile fifo(pipe, 4, qx::RecordFile::Mode::ReadWrite);
  // Syncing a FIFO fails with EINVAL, which is reported as WriteFailed.
  error = errorOf([&] { fifo.sync(); });
  EXPECT_EQ(error.code(), qx::IoErrorCode::WriteFailed);
  EXPECT_EQ(error.systemError(), EINVAL);
  EXPECT_EQ(error.file(), pipe.string());

  // A missing file, and one in a folder that is a file.
  error = errorOf([&] { qx::RecordFile(folder.path() / "BASE.ST1", 44, qx::RecordFile::Mode::Read); });
  EXPECT_EQ(error.code(), qx::IoErrorCode::FileNotFound);
  std::ofstream(folder.path() / "FileSet") << "x";
  // A path that goes through a regular file gives PathNotFound, and Create counts as a write.
  error = errorOf([&] { qx::RecordFile(folder.path() / "FileSet" / "x.rnd", 44, qx::RecordFile::Mode::Create); });
  EXPECT_EQ(error.code(), qx::IoErrorCode::PathNotFound);
  EXPECT_EQ(error.action(), qx::IoAction::Write);

  // Reading a folder opened as a record file.
  fs::create_directories(folder.path() / "cartella");
  qx::RecordFile dir(folder.path() / "cartella", 4, qx::RecordFile::Mode::Read);
  std::uint8_t out[4];
  // Opening a folder for reading succeeds; the read then fails with EISDIR.
  error = errorOf([&] { dir.read(0, out); });
  EXPECT_EQ(error.systemError(), EISDIR);
  EXPECT_EQ(error.action(), qx::IoAction::Read);
}

TEST(IoErrorCodes, EveryCauseItsCode) {
  const struct {
    int error;
    qx::IoAction action;
    qx::IoErrorCode code;
  } cases[] = {
      {ENOENT, qx::IoAction::Read, qx::IoErrorCode::FileNotFound},
      {ENOTDIR, qx::IoAction::Write, qx::IoErrorCode::PathNotFound},
      {EACCES, qx::IoAction::Write, qx::IoErrorCode::AccessDenied},
      {EROFS, qx::IoAction::Write, qx::IoErrorCode::AccessDenied},
      {ENOSPC, qx::IoAction::Write, qx::IoErrorCode::DiskFull},
      {EDQUOT, qx::IoAction::Write, qx::IoErrorCode::DiskFull},
      {EIO, qx::IoAction::Write, qx::IoErrorCode::WriteFailed},
      {EIO, qx::IoAction::Read, qx::IoErrorCode::ReadPastEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(qx::ioErrorCodeFromErrno(c.error, c.action), c.code);
  }
  const qx::IoError denied(qx::IoErrorCode::AccessDenied, "BASE.ST1", qx::IoAction::Write, EACCES);
  // what() adds a second line carrying the code's number after the failure text.
  EXPECT_STREQ(denied.what(), "Impossibile scrivere il file \"BASE.ST1\": permesso negato\nErrore di I/O 5");
  const qx::IoError odd(qx::IoErrorCode::WriteFailed, "BASE.ST1", qx::IoAction::Write, EXDEV);
  // A cause without its own wording is shown by its errno number.
  EXPECT_EQ(odd.failureText(), "Impossibile scrivere il file \"BASE.ST1\": errore di sistema " + std::to_string(EXDEV));
}

}  // namespace
