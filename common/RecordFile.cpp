/*
 * Wraps one POSIX file descriptor as an array of fixed-size records, with record i starting at
 * byte i * recordSize. Reads and writes use pread and pwrite at computed offsets, so the
 * descriptor's own position plays no part. Every failure goes through fail, which throws IoError
 * with the path and errno. The object owns the descriptor: moves hand it over and leave -1 behind,
 * and the destructor closes it.
 */
#include "RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "IoError.h"

namespace qx {

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordSize, Mode mode)
    : path_(path), recordSize_(recordSize) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::Read: flags |= O_RDONLY; break;
    case Mode::ReadWrite: flags |= O_RDWR; break;
    case Mode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
  }
  // The 0644 permissions apply only when Create makes a new file; a failed open is reported as a
  // read failure only in Read mode, otherwise as a write failure.
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) fail(errno, mode == Mode::Read ? IoAction::Read : IoAction::Write);
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)), recordSize_(other.recordSize_), fd_(other.fd_) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    recordSize_ = other.recordSize_;
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void RecordFile::fail(int error, IoAction action) const { throwSystemIoError(action, path_, error); }

std::size_t RecordFile::count() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail(errno, IoAction::Read);
  // Integer division drops a partial tail: a 250-byte file of 100-byte records counts 2.
  return static_cast<std::size_t>(st.st_size) / recordSize_;
}

void RecordFile::read(std::size_t index, std::span<std::uint8_t> out) const {
  if (out.size() != recordSize_) throw std::invalid_argument("record of the wrong size");
  readPart(index, 0, out);
}

void RecordFile::readPart(std::size_t index, std::size_t from, std::span<std::uint8_t> out) const {
  if (from + out.size() > recordSize_) throw std::invalid_argument("part beyond the record");
  const std::size_t size = out.size();
  const auto offset = static_cast<off_t>(index * recordSize_ + from);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd_, out.data() + done, size - done, offset + off_t(done));
    // Short transfers are continued and interrupted calls retried; a return of 0 means the file
    // ended before the requested bytes did.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno, IoAction::Read);
    if (n == 0) throw IoError(IoErrorCode::ReadPastEnd, path_.string());
    done += std::size_t(n);
  }
}

void RecordFile::write(std::size_t index, std::span<const std::uint8_t> record) {
  // Writing past count() would leave a gap, so only an existing index or count() itself, which
  // appends, is accepted.
  if (index > count()) throw IoError(IoErrorCode::ReadPastEnd, path_.string(), IoAction::Write);
  const auto offset = static_cast<off_t>(index * recordSize_);
  if (record.size() != recordSize_) throw std::invalid_argument("record of the wrong size");
  const std::size_t size = recordSize_;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd_, record.data() + done, size - done, offset + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno, IoAction::Write);
    if (n == 0) fail(EIO, IoAction::Write);
    done += std::size_t(n);
  }
}

void RecordFile::truncateAfter(std::size_t index) {
  // Index 2 with 100-byte records leaves 300 bytes; a file shorter than that is lengthened with
  // zero bytes.
  if (::ftruncate(fd_, static_cast<off_t>((index + 1) * recordSize_)) != 0) fail(errno, IoAction::Write);
}

void RecordFile::sync() {
  if (::fsync(fd_) != 0) fail(errno, IoAction::Write);
}

}  // namespace qx
