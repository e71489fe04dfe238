/*
 * Copies a file and checks the copy before it replaces the destination. The steps are: stat and
 * read the whole source, check its size, and hash it. Then write a temporary file beside the
 * destination, read it back and compare size and SHA-256. Finally rename it over the destination
 * and, for EachFile, force its folder. Every failure after the temporary file is created unlinks
 * it before raising IoError.
 */
#include "VerifiedCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "IoError.h"
#include "SafeReplace.h"
#include "Sha256.h"

namespace qx {

namespace {

[[noreturn]] void failOn(const std::filesystem::path& file, int error) {
  // ioErrorCodeFromErrno maps the errno to the runtime's error code, and the file is named by its
  // path text.
  throw IoError(ioErrorCodeFromErrno(error), file.string());
}

// Writes the bytes to `temporary` with the source's modification time and,
// when `force`, forces them to the disk; gives the errno of the first failure,
// 0 when all went well.
int writeTemporary(const std::filesystem::path& temporary, const std::vector<std::uint8_t>& bytes,
                   const struct stat& source, bool force) {
  // O_TRUNC overwrites a temporary file left by an earlier run that was killed.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = 0;
  std::size_t done = 0;
  while (error == 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write interrupted by a signal is retried, and a partial write advances `done` and loops
    // for the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else if (n == 0) error = EIO;
    else done += std::size_t(n);
  }
  // The times are set after the last write, since each write would move the modification time
  // again.
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  if (error == 0 && ::futimens(fd, times) != 0) error = errno;
  if (error == 0 && force && ::fsync(fd) != 0) error = errno;
  // The descriptor is always closed. A close error is reported only when nothing failed earlier.
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

CopiedFile copyFileVerified(const std::filesystem::path& source, const std::filesystem::path& destination,
                            CopyDurability durability) {
  const bool eachFile = durability == CopyDurability::EachFile;
  struct stat st {};
  if (::stat(source.c_str(), &st) != 0) failOn(source, errno);
  // A folder or device source is refused as AccessDenied.
  if (!S_ISREG(st.st_mode)) throw IoError(IoErrorCode::AccessDenied, source.string());
  const std::vector<std::uint8_t> bytes = readWholeFile(source);
  // A source that gives fewer or more bytes than it holds is not read well.
  if (bytes.size() != std::uintmax_t(st.st_size)) throw IoError(IoErrorCode::ReadPastEnd, source.string());
  CopiedFile copied{bytes.size(), sha256Hex(bytes)};

  const std::filesystem::path temporary = destination.string() + std::string(kCopyingSuffix);
  if (const int error = writeTemporary(temporary, bytes, st, eachFile); error != 0) {
    ::unlink(temporary.c_str());
    failOn(destination, error);
  }

  // The copy as the disk now gives it back.
  bool same = false;
  try {
    const std::vector<std::uint8_t> back = readWholeFile(temporary);
    // Reading the copy back through the disk detects bytes that were lost or altered on the way.
    same = back.size() == copied.size && sha256Hex(back) == copied.sha256;
  } catch (const IoError&) {
    same = false;
  }
  if (!same) {
    ::unlink(temporary.c_str());
    throw IoError(IoErrorCode::WriteFailed, destination.string());
  }

  // The temporary file sits in the destination's folder, so the rename stays on one file system
  // and swaps the names in one step.
  if (::rename(temporary.c_str(), destination.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    failOn(destination, error);
  }
  if (!eachFile) return copied;
  std::filesystem::path folder = destination.parent_path();
  // A bare file name has an empty parent, which stands for the current folder.
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Forcing the folder makes the rename itself survive a power cut, not just the file's bytes.
  const bool synced = dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  if (!synced) throw IoError(IoErrorCode::WriteFailed, destination.string());
  return copied;
}

void syncFileSystemOf(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // syncfs flushes the whole file system that holds the open descriptor, covering every file and
  // rename staged with Deferred.
  const bool synced = fd >= 0 && ::syncfs(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) throw IoError(IoErrorCode::WriteFailed, path.string());
}

}  // namespace qx
