/*
 * Holds which file the editor edits and converts between the editor's single text and the file's
 * lines. Both openHandedOff and openPath go through open, which gives either the text or a
 * message, never both. A missing file leaves the editor untitled. save writes to path_, which
 * stays empty while untitled; saveAs and a successful open are what set it.
 */
#include "TextEditorModel.h"

#include <cstdio>

#include "Cp1252.h"
#include "HandOffFiles.h"
#include "TextFile.h"

namespace qx {

namespace {

constexpr const char* kProgramFolder = ":\\Programmi\\Wendrel\\QX5P\\";

// Both separators are cut, and a name with none is returned whole: "Txt\\TAB1.txt" gives
// "TAB1.txt".
std::string withoutFolder(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

std::string editorCaption(std::string_view fileName, char drive) {
  const std::string name = withoutFolder(fileName);
  std::string caption = name;
  // rfind at position 0 is a case-sensitive prefix test. With drive 'C' and "TAB1.txt" the caption
  // is "C", then kProgramFolder, then "Txt\\TAB1.txt".
  if (name.rfind("TAB", 0) == 0) caption = std::string(1, drive) + kProgramFolder + "Txt\\" + name;
  else if (name.rfind("Tema", 0) == 0) caption = std::string(1, drive) + kProgramFolder + "MieiTesti\\" + name;
  return caption + "  " + " ";
}

std::string cursorPositionText(int line, int column) {
  char text[40];
  std::snprintf(text, sizeof text, "Line: %3d   Col: %3d", line, column);
  return text;
}

std::string saveChangesQuestion(std::string_view fileName) { return "Save changes to " + std::string(fileName) + "?"; }

std::string overwriteQuestion(std::string_view fileName) { return "OK to overwrite " + std::string(fileName); }

std::string missingTextMessage(std::string_view fileName) {
  // The escaped byte is in Windows-1252, the code page of all the editor's texts.
  return "Il testo \"" + std::string(fileName) + "\" non esiste: non c'\xE8 nulla da modificare.";
}

// There is no newline after the last line: {"a","b"} gives "a\nb", and an empty list gives "".
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

// An empty text gives no lines. A trailing newline gives a last empty line: "a\r\nb\n" gives "a",
// "b", "".
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Only one CR right before the LF is dropped, so CR LF files read back without it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TextEditorModel::TextEditorModel(WorkFolder folder) : folder_(std::move(folder)) {}

void TextEditorModel::setUntitled() {
  fileName_ = kUntitledText;
  path_.clear();
}

TextEditorModel::Opened TextEditorModel::openHandedOff() {
  setUntitled();
  // The editor is made untitled before the hand-off file is read, so if that read throws, no
  // earlier file stays current.
  const std::string name = readTextToEdit(folder_);
  return open(folder_.resolve(name), name);
}

TextEditorModel::Opened TextEditorModel::openPath(const std::filesystem::path& path) {
  // The shown name is the path's string taken into Windows-1252.
  return open(path, utf8ToCp1252(path.string()));
}

TextEditorModel::Opened TextEditorModel::open(const std::filesystem::path& path, std::string name) {
  std::error_code ec;
  // The error_code form makes an unreadable path count as missing instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    // The name of a missing text must not stay: "Salva" would write there
    // what belongs to the text open before.
    setUntitled();
    return {std::nullopt, missingTextMessage(name)};
  }
  // The lines are read before the name and path change, so a read that throws leaves the previous
  // file current.
  const std::vector<std::string> lines = readTextLines(path);
  fileName_ = std::move(name);
  path_ = path;
  return {joinLines(lines), std::nullopt};
}

void TextEditorModel::save(std::string_view text) { writeTextLines(path_, splitLines(text)); }

void TextEditorModel::saveAs(const std::filesystem::path& path, std::string_view text) {
  writeTextLines(path, splitLines(text));
  // The name and path change only after the write returns, so a write that throws keeps the old
  // current file.
  fileName_ = utf8ToCp1252(path.string());
  path_ = path;
}

}  // namespace qx
