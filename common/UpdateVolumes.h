#pragma once
// The removable volumes the system has mounted (under "/media" and
// "/run/media", as its mount table lists them), where updates of the knowledge
// base come from and backups of the personal archive go; and the date of the
// knowledge base a folder holds.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The mount points under "/media/" and "/run/media/" named in a mount table
// in the form of "/proc/self/mountinfo" (blanks and the like written as
// "\040"), sorted by name, each once.
std::vector<std::filesystem::path> mountedVolumes(std::string_view mountTable);

// The same for the system's own mount table; none when it cannot be read.
std::vector<std::filesystem::path> systemVolumes();

// The folder `OpzioneH` inside `root`, its name matched without regard to
// case; none when `root` holds no such folder.
std::optional<std::filesystem::path> knowledgeFolderIn(const std::filesystem::path& root);

// The date of the knowledge base in a folder `OpzioneH`: the modification time
// of the newer of its "DBmain.rnd" and "Repertorio.rnd" (of "DBmain.rnd" when
// they are equally old; of the one there is when one is missing).
struct BaseDate {
  std::string text;  // "dd/mm/yyyy hh:mm", or "Non Valida" without either file
  // Nanoseconds since 1970 of that modification time; none without either file.
  std::optional<long long> time;
};
BaseDate baseDate(const std::filesystem::path& knowledgeFolder);

}  // namespace qx
