/*
 * Reads and writes text files as vectors of lines, on top of the whole-file reader and the
 * replace-by-rename writer. Reading accepts LF or CRLF endings, while writing ends every line with
 * CRLF. Appending rewrites the whole file through replaceFileContents.
 */
#include "TextFile.h"

#include "IoError.h"
#include "SafeReplace.h"

namespace qx {

namespace {

std::vector<std::string> splitLines(const std::vector<std::uint8_t>& bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = content.size();
    std::size_t stop = end;
    // One CR before each LF is dropped: "a\r\nb" gives "a" and "b", and a final LF adds no empty
    // line.
    if (stop > start && content[stop - 1] == '\r') --stop;
    lines.emplace_back(content.substr(start, stop - start));
    start = last ? content.size() : end + 1;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) {
    content += line;
    content += "\r\n";
  }
  return content;
}

}  // namespace

std::vector<std::string> readTextLines(const std::filesystem::path& path) { return splitLines(readWholeFile(path)); }

void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  replaceFileContents(path, joinLines(lines));
}

void appendTextLine(const std::filesystem::path& path, std::string_view line) {
  std::vector<std::uint8_t> bytes;
  std::error_code ec;
  // The spare room covers the new line and up to two line ends added below.
  if (std::filesystem::exists(path, ec)) bytes = readWholeFile(path, line.size() + 4);
  // A last line that a crash left without its line end gets one, so that the
  // new line stands on its own.
  if (!bytes.empty() && bytes.back() != '\n') {
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  bytes.insert(bytes.end(), line.begin(), line.end());
  bytes.push_back('\r');
  bytes.push_back('\n');
  replaceFileContents(path, bytes);
}

const std::string& lineAt(const std::vector<std::string>& lines, std::size_t index,
                          const std::filesystem::path& file) {
  // An out-of-range index raises ReadPastEnd naming the file rather than reading past the vector.
  if (index >= lines.size()) throw IoError(IoErrorCode::ReadPastEnd, file.string());
  return lines[index];
}

}  // namespace qx
