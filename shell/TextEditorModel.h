#pragma once
// The subject text editor `TFoReMaiH` without its widgets: which file it
// edits, its caption, the texts of its status bar and questions, and the
// reading and writing of the text as Windows-1252 lines ended by CR LF.
//
// A subject window (or "Apri Testo") writes the name of the text into
// "FileDum\\DatModif.dum" and opens the editor, which opens that file at every
// activation. When the file named does not exist the editor forgets the file
// it had (so that a later "Salva" cannot write another subject's text over
// this one's name) and says so.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WorkFolder.h"

namespace qx {

// The file name while no file is open.
inline constexpr const char* kUntitledText = "Untitled";
// Where the save dialog starts.
inline constexpr const char* kEditorTextsFolder = "MieiTesti";
inline constexpr const char* kModifiedMark = "Modified";

// The caption of a file: its name without folder and three blanks; a name
// beginning with "TAB" or "Tema" is shown in the program's text folders of
// the drive `drive` ("C:\\Programmi\\Wendrel\\QX5P\\Txt\\TAB1.txt   ").
std::string editorCaption(std::string_view fileName, char drive);

// The status bar's first panel: "Line: %3d   Col: %3d" (1-based).
std::string cursorPositionText(int line, int column);

// "Save changes to NAME?" and "OK to overwrite NAME".
std::string saveChangesQuestion(std::string_view fileName);
std::string overwriteQuestion(std::string_view fileName);

// What the editor says when the text handed to it does not exist.
std::string missingTextMessage(std::string_view fileName);

// A text as the editor holds it (lines joined by "\n") and as the file holds
// it (one string a line).
std::string joinLines(const std::vector<std::string>& lines);
std::vector<std::string> splitLines(std::string_view text);

class TextEditorModel {
 public:
  explicit TextEditorModel(WorkFolder folder);

  const WorkFolder& folder() const { return folder_; }
  // The name shown and asked about ("BASEtxt\\00001.txt", a chosen path, or
  // "Untitled"), and where it is written.
  const std::string& fileName() const { return fileName_; }
  const std::filesystem::path& path() const { return path_; }
  bool untitled() const { return path_.empty(); }

  struct Opened {
    std::optional<std::string> text;     // Windows-1252, lines joined by "\n"
    std::optional<std::string> message;  // the text is missing
  };

  // The activation: the text named by line 1 of "FileDum\\DatModif.dum". A
  // missing hand-off file raises IoError (and leaves the editor untitled).
  Opened openHandedOff();
  // Opening a file by its path (a dropped file, the program's argument).
  Opened openPath(const std::filesystem::path& path);
  void setUntitled();

  // Writes the text to the current file; raises IoError on failure.
  void save(std::string_view text);
  // Writes the text to `path` and makes it the current file.
  void saveAs(const std::filesystem::path& path, std::string_view text);

 private:
  Opened open(const std::filesystem::path& path, std::string name);

  WorkFolder folder_;
  std::string fileName_ = kUntitledText;
  std::filesystem::path path_;
};

}  // namespace qx
