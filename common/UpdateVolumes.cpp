/*
 * Finds the removable volumes the system has mounted and the knowledge base on them. systemVolumes
 * reads the whole mount table and passes its text to mountedVolumes, which keeps the mount points
 * under the removable roots. knowledgeFolderIn and baseDate look up entries without regard to case
 * through entryNamed. baseDate then compares the modification times of the two base files.
 */
#include "UpdateVolumes.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Calendar.h"
#include "WorkFolder.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

// A mount table writes a blank, a tab, a line end and a backslash of a path
// as a backslash and three octal digits.
std::string unescapeMountPath(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash not followed by three octal digits is copied unchanged.
    if (text[i] == '\\' && i + 3 < text.size()) {
      const std::string_view digits = text.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // The value is d0*64 + d1*8 + d2: "\040" gives 4*8 = 32, a blank.
        out += char((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool underRemovableRoot(const std::string& mountPoint) {
  // The trailing slash keeps "/media" itself and names like "/mediafoo" out.
  return mountPoint.starts_with("/media/") || mountPoint.starts_with("/run/media/");
}

std::optional<long long> modificationTime(const fs::path& file) {
  struct stat st {};
  // A stat failure, or an entry that is not a regular file (such as a folder with that name),
  // gives no time.
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

// The entry of `folder` named `name` without regard to case.
std::optional<fs::path> entryNamed(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  // An error while opening or stepping through the folder ends the search as "not found". Among
  // names that differ only in case, the first in directory order wins.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (sameFileName(it->path().filename().string(), name)) return it->path();
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> mountedVolumes(std::string_view mountTable) {
  std::vector<std::string> points;
  std::istringstream lines{std::string(mountTable)};
  for (std::string line; std::getline(lines, line);) {
    // Fields: mount id, parent id, major:minor, root, mount point, ...
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    // Lines with fewer than five fields are skipped.
    if (!(fields >> id >> parent >> device >> root >> point)) continue;
    // The path is unescaped before the prefix test, so the test and the result see the real path.
    std::string mountPoint = unescapeMountPath(point);
    if (underRemovableRoot(mountPoint)) points.push_back(std::move(mountPoint));
  }
  std::sort(points.begin(), points.end());
  // A point mounted more than once appears once, because sorting brings the duplicates together.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return {points.begin(), points.end()};
}

std::vector<fs::path> systemVolumes() {
  std::ifstream in("/proc/self/mountinfo");
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return mountedVolumes(text.str());
}

std::optional<fs::path> knowledgeFolderIn(const fs::path& root) {
  const std::optional<fs::path> folder = entryNamed(root, "OpzioneH");
  std::error_code ec;
  if (!folder || !fs::is_directory(*folder, ec)) return std::nullopt;
  return folder;
}

BaseDate baseDate(const fs::path& knowledgeFolder) {
  std::optional<fs::path> newest;
  std::optional<long long> newestTime;
  // "DBmain.rnd" comes first, so the strict ">" below keeps it when both times are equal.
  for (std::string_view name : {"DBmain.rnd", "Repertorio.rnd"}) {
    const std::optional<fs::path> file = entryNamed(knowledgeFolder, name);
    if (!file) continue;
    const std::optional<long long> time = modificationTime(*file);
    // A file whose time cannot be read is passed over as if missing.
    if (time && (!newestTime || *time > *newestTime)) {
      newest = file;
      newestTime = time;
    }
  }
  if (!newest) return {"Non Valida", std::nullopt};
  return {fileDateText(*newest), newestTime};
}

}  // namespace qx
