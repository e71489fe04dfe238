#pragma once
// A file read whole and kept in memory. `refresh` looks at the file's identity,
// size and modification time and reads it again only when one of them changed,
// so a replaced or rewritten file is seen at the next refresh and an unchanged
// one costs a single stat. A missing or unreadable file raises IoError naming
// the file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx {

class FileSnapshot {
 public:
  FileSnapshot() = default;

  // The file's bytes, read again when the file changed since the last call.
  const std::vector<std::uint8_t>& refresh(const std::filesystem::path& path);

  // What the last refresh gave (empty before the first).
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // Counts the reads from the disk: a test sees whether a refresh re-read.
  unsigned long long loads() const { return loads_; }

 private:
  std::filesystem::path path_;
  std::vector<std::uint8_t> bytes_;
  bool loaded_ = false;
  unsigned long long loads_ = 0;
  unsigned long long device_ = 0, inode_ = 0, size_ = 0;
  long long mtimeSeconds_ = 0, mtimeNanoseconds_ = 0;
};

}  // namespace qx
