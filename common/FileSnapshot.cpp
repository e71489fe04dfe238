/*
 * Caches one file's bytes together with the stat fields that identify the version read; refresh
 * returns the cached vector when path, device, inode, size and nanosecond modification time all
 * match, and reads the file again otherwise.
 */
#include "FileSnapshot.h"

#include <sys/stat.h>

#include <cerrno>

#include "IoError.h"
#include "SafeReplace.h"

namespace qx {

const std::vector<std::uint8_t>& FileSnapshot::refresh(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    // The cache is dropped before throwing, so the next refresh reads the file again.
    loaded_ = false;
    bytes_.clear();
    throwSystemIoError(IoAction::Read, path, error);
  }
  const bool unchanged = loaded_ && path == path_ && device_ == st.st_dev && inode_ == st.st_ino &&
                         size_ == static_cast<unsigned long long>(st.st_size) &&
                         mtimeSeconds_ == st.st_mtim.tv_sec && mtimeNanoseconds_ == st.st_mtim.tv_nsec;
  if (unchanged) return bytes_;

  // Marked unloaded before reading, so if readWholeFile throws, the next refresh reads again
  // instead of matching half-updated fields.
  loaded_ = false;
  bytes_.clear();
  bytes_ = readWholeFile(path);
  path_ = path;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  size_ = static_cast<unsigned long long>(st.st_size);
  mtimeSeconds_ = st.st_mtim.tv_sec;
  mtimeNanoseconds_ = st.st_mtim.tv_nsec;
  loaded_ = true;
  ++loads_;
  return bytes_;
}

}  // namespace qx
