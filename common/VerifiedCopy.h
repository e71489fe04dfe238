#pragma once
// A file copied so that the copy can be trusted: done by the program itself
// (no command interpreter, no command line), checked before it takes the
// place of anything, and replacing the destination in one step.
//
// The source is read whole; the bytes are written beside the destination
// under a temporary name (destination + ".qxcopia"), forced to the disk and
// given the source's modification time (the date of a knowledge base is the
// date of its files); the temporary file is read back and its size and
// SHA-256 compared with the source's; only then is it renamed over the
// destination, and the folder forced so that the rename survives a power cut.
// Whoever looks at the destination at any moment, even after the program was
// killed or the disk filled up, finds it as it was or as the whole, verified
// copy.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qx {

inline constexpr std::string_view kCopyingSuffix = ".qxcopia";

struct CopiedFile {
  std::uintmax_t size = 0;
  std::string sha256;  // lower-case hexadecimal
};

// When the copy reaches the disk. EachFile: the file and its folder are forced
// before copyFileVerified returns. Deferred: for many files written into a
// folder that is not yet in use (a copy staged before it takes the place of
// another); the caller forces the whole file system once with
// syncFileSystemOf before it puts that folder in use. A kill never needs
// either: only a power cut does.
enum class CopyDurability { EachFile, Deferred };

// Copies `source` (a regular file) to `destination`, whose folder must exist.
// A failure raises IoError naming the file that failed (the source for a read,
// the destination for a write or a copy that does not match); the
// destination is then as it was and no temporary file is left.
CopiedFile copyFileVerified(const std::filesystem::path& source, const std::filesystem::path& destination,
                            CopyDurability durability = CopyDurability::EachFile);

// Forces to the disk every file and folder written so far on the file system
// that holds `path` (files, names and renames alike). IoError naming `path`
// when it fails.
void syncFileSystemOf(const std::filesystem::path& path);

}  // namespace qx
