#include "SafeReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "IoError.h"

namespace qx {

namespace {

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; gives 0, or the errno of a failed close.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes every byte; gives 0 or the errno of the failed write.
int writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += std::size_t(n);
  }
  return 0;
}

}  // namespace

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path, std::size_t spare) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throwSystemIoError(IoAction::Read, path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throwSystemIoError(IoAction::Read, path, errno);
  if (S_ISDIR(st.st_mode)) throwSystemIoError(IoAction::Read, path, EISDIR);
  std::vector<std::uint8_t> bytes;
  const std::size_t expected = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  bytes.reserve(expected + spare);
  bytes.resize(expected);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throwSystemIoError(IoAction::Read, path, errno);
    if (n == 0) break;  // the file shrank meanwhile: keep what was there
    done += std::size_t(n);
  }
  bytes.resize(done);
  // What lies beyond the size seen: a file that grew meanwhile, or one that
  // has no size (a device or a pipe).
  std::uint8_t chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throwSystemIoError(IoAction::Read, path, errno);
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void replaceFileContents(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = path.string() + ".new";

  // The new file takes the old one's permissions.
  mode_t mode = 0644;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

  {
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (fd.get() < 0) throwSystemIoError(IoAction::Write, path, errno);
    int error = writeAll(fd.get(), bytes);
    // The data must be on the disk before the name points to it.
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    const int closeError = fd.close();
    if (error == 0) error = closeError;
    if (error != 0) {
      ::unlink(temporary.c_str());
      throwSystemIoError(IoAction::Write, path, error);
    }
  }

  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throwSystemIoError(IoAction::Write, path, error);
  }

  // Make the rename itself durable.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) throwSystemIoError(IoAction::Write, path, errno);
  if (::fsync(dir.get()) != 0) throwSystemIoError(IoAction::Write, path, errno);
}

void replaceFileContents(const std::filesystem::path& path, std::string_view text) {
  replaceFileContents(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace qx
