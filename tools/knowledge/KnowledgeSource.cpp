/*
 * Compiles the readable knowledge source into in-memory records and writes them into the data
 * folder. compileKnowledgeSource reads rimedi, repertorio, piante, rimandi.txt and appoggio in
 * that order. It parses each file into records of "Name: value" fields separated by "---", checks
 * and converts the fields to Windows-1252, and appends each problem to CompileResult.errors with a
 * path relative to the source folder. The order matters: repertory entries are checked against the
 * remedy names gathered before them, and cross-references against the symptoms the plant files
 * answer. writeCompiledBase then writes the three record files, rebuilds the derived lists and
 * writes the Appoggio texts.
 */
#include "KnowledgeSource.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Collation.h"
#include "Cp1252.h"
#include "DerivedLists.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "SafeReplace.h"
#include "WorkFolder.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

// ---- Reading the source files ------------------------------------------

class Reporter {
 public:
  // Keeps a reference to the caller's error vector, which must outlive it; error() appends through
  // that reference even on a const Reporter.
  Reporter(std::vector<SourceError>& errors, std::string file) : errors_(errors), file_(std::move(file)) {}
  void error(int line, std::string message) const { errors_.push_back({file_, line, std::move(message)}); }
  const std::string& file() const { return file_; }

 private:
  std::vector<SourceError>& errors_;
  std::string file_;
};

// One field line with its continuation lines already joined; line is where the name stands and is
// used in later messages.
struct SourceField {
  std::string name;
  std::string value;  // UTF-8 as written
  int line = 0;
};

struct SourceRecord {
  std::vector<SourceField> fields;
  int line = 0;  // the line of its first field
};

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a file without their ends (LF or CR LF).
std::vector<std::string> splitLines(const std::string& text) {
  // Text that ends in a line end yields no empty last line, while an empty line inside the text is
  // kept.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Only ASCII letters and digits are allowed, so a name with accents, blanks or underscores makes
// the line a malformed field line.
bool isFieldName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// Each line is either reported for a tab and skipped, or has its trailing blanks dropped and is
// then read as a comment, as "---", as a continuation (two leading blanks) or as a field line.
// Empty and comment lines leave the open field open, so a continuation after them still joins that
// field.
std::vector<SourceRecord> parseRecords(const std::string& text, const Reporter& report) {
  std::vector<SourceRecord> records;
  SourceRecord current;
  bool fieldOpen = false;
  // Runs at each "---" and at the end; a "---" with no fields before it adds no empty record.
  auto flush = [&] {
    if (!current.fields.empty()) records.push_back(std::move(current));
    current = SourceRecord();
    fieldOpen = false;
  };
  int number = 0;
  for (std::string line : splitLines(text)) {
    ++number;
    // A reported line leaves fieldOpen as it was, so a later continuation still joins the field
    // before it.
    if (line.find('\t') != std::string::npos) {
      report.error(number, "tab character: use blanks");
      continue;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line == "---") {
      flush();
      continue;
    }
    // Trailing blanks are already gone, so a line beginning with two blanks holds a non-blank
    // character and find_first_not_of cannot return npos.
    if (line.starts_with("  ")) {
      if (!fieldOpen) {
        report.error(number, "continuation line outside a field");
        continue;
      }
      const std::string more = line.substr(line.find_first_not_of(' '));
      std::string& value = current.fields.back().value;
      // A continuation is joined with one blank; after a field line with an empty value, the first
      // continuation becomes the value with no leading blank.
      value += value.empty() ? more : " " + more;
      continue;
    }
    // Exactly one leading blank here, since two are handled above.
    if (line[0] == ' ') {
      report.error(number, "a continuation line begins with two blanks");
      continue;
    }
    const std::size_t colon = line.find(':');
    const std::string name = colon == std::string::npos ? std::string() : line.substr(0, colon);
    const std::string rest = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    // The colon must be followed by nothing or by a blank: "Note:" gives an empty value and
    // "Note:x" is an error. A rejected line closes the field, so its continuation lines are
    // reported as well.
    if (!isFieldName(name) || (!rest.empty() && rest[0] != ' ')) {
      report.error(number, "expected a field line \"Name: value\", a continuation line or \"---\"");
      fieldOpen = false;
      continue;
    }
    const std::string value = rest.empty() ? std::string() : rest.substr(1);
    // "Note:  x" is reported, but the field is still kept, with the value " x".
    if (!value.empty() && value[0] == ' ') report.error(number, "one blank only after \"" + name + ":\"");
    const bool twice = std::any_of(current.fields.begin(), current.fields.end(),
                                   [&name](const SourceField& f) { return f.name == name; });
    // The second occurrence and its continuations are dropped; the first value stays.
    if (twice) {
      report.error(number, "field " + name + " given twice in one record");
      fieldOpen = false;
      continue;
    }
    // The record's line is the line of its first accepted field.
    if (current.fields.empty()) current.line = number;
    current.fields.push_back({name, value, number});
    fieldOpen = true;
  }
  flush();
  return records;
}

// The Windows-1252 form of a UTF-8 text, or an explanation of why it has none.
bool toWindows1252(const std::string& utf8, std::string& out, std::string& problem) {
  // The two byte sequences the message calls typographic apostrophes are refused before
  // conversion, each with its own message.
  if (utf8.find("\xE2\x80\x99") != std::string::npos || utf8.find("\xE2\x80\x98") != std::string::npos) {
    problem = "typographic apostrophe: write the plain '";
    return false;
  }
  out = utf8ToCp1252(utf8);
  // Converting back must reproduce the input exactly, which rejects characters outside
  // Windows-1252 and malformed UTF-8 alike.
  if (cp1252ToUtf8(out) != utf8) {
    problem = "a character that Windows-1252 does not have (or text that is not UTF-8)";
    return false;
  }
  // Bytes below 0x20, DEL and the listed high bytes are all reported as a control character.
  for (unsigned char c : out) {
    if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
      problem = "a control character";
      return false;
    }
  }
  return true;
}

// ---- Checking the records against their fields ---------------------------

struct FieldRule {
  const char* name;
  // Largest allowed length, counted in Windows-1252 bytes (one per character) after conversion.
  std::size_t capacity;
  bool required;
};

// The values of one checked record (Windows-1252), with their lines.
struct CheckedRecord {
  // Holds only the fields that passed conversion and the capacity check. get returns an empty
  // string for a field that is missing or was rejected, and lineOf falls back to the record's
  // line.
  std::map<std::string, std::string> values;
  std::map<std::string, int> lines;
  int line = 0;

  std::string get(const std::string& name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  }
  int lineOf(const std::string& name) const {
    const auto it = lines.find(name);
    return it == lines.end() ? line : it->second;
  }
};

// Each field is matched by name against the rules; an unknown, unconvertible or too long field is
// reported and left out of the result. Required fields are then judged on the source record, so a
// field rejected for its length is not also reported as missing.
CheckedRecord checkFields(const SourceRecord& record, std::span<const FieldRule> rules, const char* kind,
                          const Reporter& report) {
  CheckedRecord out;
  out.line = record.line;
  for (const SourceField& f : record.fields) {
    const auto rule = std::find_if(rules.begin(), rules.end(), [&f](const FieldRule& r) { return f.name == r.name; });
    if (rule == rules.end()) {
      std::string known;
      // Lists the known names in the order of the rule table.
      for (const FieldRule& r : rules) known += std::string(known.empty() ? "" : ", ") + r.name;
      report.error(f.line, "unknown field " + f.name + " in " + kind + " (fields: " + known + ")");
      continue;
    }
    std::string value, problem;
    if (!toWindows1252(f.value, value, problem)) {
      report.error(f.line, f.name + ": " + problem);
      continue;
    }
    if (value.size() > rule->capacity) {
      report.error(f.line, f.name + ": " + std::to_string(value.size()) + " characters, at most " +
                               std::to_string(rule->capacity));
      continue;
    }
    out.values[f.name] = value;
    out.lines[f.name] = f.line;
  }
  for (const FieldRule& r : rules) {
    const bool given = std::any_of(record.fields.begin(), record.fields.end(),
                                   [&r](const SourceField& f) { return f.name == r.name && !f.value.empty(); });
    // A required field written with an empty value counts as missing.
    if (r.required && !given) report.error(record.line, std::string("missing field ") + r.name + " in " + kind);
  }
  return out;
}

// Rimedio is limited to 50 characters here, while a repertory entry's Rimedio, which must match
// one of these names, allows 100.
constexpr FieldRule kRemedyRules[] = {
    {"Rimedio", 50, true},      {"Indicazione", 300, true},  {"Posologia", 900, true},
    {"Avvertenze", 400, true},  {"Sintesi", 1500, true},     {"Note", 750, true},
    {"NoteSupp", 750, false},   {"SegnPrimaria", 30, true},  {"SegnSecondaria", 40, false},
    {"SegnZodiacale", 70, true},
};
constexpr FieldRule kRepertoryRules[] = {
    {"Patologia", 100, true},
    {"Rimedio", 100, true},
    {"Posologia", 250, true},
    {"Note", 750, false},
};
// The header values of a plant file; each symptom record of that file repeats them.
constexpr FieldRule kPlantHeaderRules[] = {
    {"Pianta", 20, true},          {"Sigla", 15, true},         {"SegnPrimaria", 15, true},
    {"SegnSecondaria", 30, false}, {"SegnZodiacale", 70, true}, {"Sintesi", 100, true},
};
// Sintesi is optional: a symptom without one takes the header's Sintesi.
constexpr FieldRule kPlantSymptomRules[] = {
    {"Sintomo", 100, true},
    {"Autori", 100, true},
    {"Note", 140, false},
    {"Sintesi", 100, false},
};
constexpr FieldRule kCrossReferenceRules[] = {
    {"Sintomo", 100, true},
    {"Autori", 100, true},
};

// Words of a signature separated by "-", each one of `names`, none twice.
template <std::size_t N>
void checkSignature(const CheckedRecord& r, const std::string& field, const std::array<std::string_view, N>& names,
                    const char* what, const Reporter& report) {
  // With a and b known, "a-b-a" reports the second a as given twice, and "a--b" or a trailing dash
  // gives an empty word that is reported as unknown. An empty value passes.
  const std::string value = r.get(field);
  if (value.empty()) return;
  std::set<std::string> seen;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dash = value.find('-', start);
    const std::string word = value.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
    // A rejected word is not added to seen, so a repeat of it draws the same message again.
    if (std::find(names.begin(), names.end(), word) == names.end()) {
      std::string known;
      for (std::string_view n : names) known += std::string(known.empty() ? "" : " ") + std::string(n);
      report.error(r.lineOf(field), field + ": \"" + cp1252ToUtf8(word) + "\" is not " + what + " (" + known +
                                        "; several separated by \"-\")");
    } else if (!seen.insert(word).second) {
      report.error(r.lineOf(field), field + ": \"" + cp1252ToUtf8(word) + "\" given twice");
    }
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
}

// A remedy name with a product code must have the form the alias lines read:
// "HS nnn - Name", "HS 8 - Name", "MSA Name", "TSA Name", "QSPC Name".
void checkProductCode(const CheckedRecord& r, const Reporter& report) {
  // Only a name beginning with HS, MSA, TSA or QSPC has its form checked; any other name is only
  // searched for the three other codes.
  const std::string name = r.get("Rimedio");
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto bad = [&](const std::string& why) { report.error(r.lineOf("Rimedio"), "Rimedio \"" + cp1252ToUtf8(name) + "\": " + why); };
  if (name.starts_with("HS")) {
    // "HS 123 - Name": a blank at 2, digits at 3 to 5, " - " at 6 to 8 and a non-blank at 9; size
    // > 9 keeps every index in range.
    const bool three = name.size() > 9 && name[2] == ' ' && digit(name[3]) && digit(name[4]) && digit(name[5]) &&
                       name.compare(6, 3, " - ") == 0 && name[9] != ' ';
    // "HS 8 - Name": the fixed seven-character prefix, then a non-blank character.
    const bool eight = name.size() > 7 && name.compare(0, 7, "HS 8 - ") == 0 && name[7] != ' ';
    if (!three && !eight) bad("a name beginning with HS reads \"HS nnn - Name\" or \"HS 8 - Name\"");
    return;
  }
  // The codes are tried in this order. A name that begins with a code returns before the later
  // codes are looked for. A code found inside a name is reported even when no code begins it.
  for (const char* code : {"MSA", "TSA", "QSPC"}) {
    const std::string c(code);
    if (name.starts_with(c)) {
      // A blank must follow the code, and then a non-blank: "MSA Name" passes, while "MSA",
      // "MSAName" and "MSA  Name" fail.
      if (name.size() <= c.size() + 1 || name[c.size()] != ' ' || name[c.size() + 1] == ' ')
        bad("a name beginning with " + c + " reads \"" + c + " Name\"");
      return;
    }
    if (name.find(c) != std::string::npos) bad("the product code " + c + " stands only at the beginning of a name");
  }
}

// A key text must stand in the lists exactly as written.
void checkListForm(const CheckedRecord& r, const std::string& field, const Reporter& report) {
  const std::string value = r.get(field);
  // Any difference between the value and what listText makes of it is reported.
  if (listText(value) != value)
    report.error(r.lineOf(field), field + ": ends in characters the lists leave out (blank, comma, dash, colon, ...)");
}

// Texts that differ only in letter case or accents: the lists would show them
// as two entries that look alike.
class SpellingCheck {
 public:
  explicit SpellingCheck(const char* what) : what_(what) {}
  void add(const std::string& text, const Reporter& report, int line) {
    // The first text for each collation key is stored with its place. A later text with the same
    // key but different bytes is reported against that place; an identical repeat is not reported
    // here.
    const auto [it, fresh] = first_.emplace(collationKey(text), Place{text, report.file(), line});
    if (!fresh && it->second.text != text)
      report.error(line, std::string(what_) + " \"" + cp1252ToUtf8(text) + "\" spelt differently from \"" +
                             cp1252ToUtf8(it->second.text) + "\" (" + it->second.file + ":" +
                             std::to_string(it->second.line) + ")");
  }

 private:
  struct Place {
    std::string text;
    std::string file;
    int line;
  };
  const char* what_;
  std::map<std::string, Place> first_;
};

// A missing folder gives no files and so no records, not an error. Names are sorted because
// directory iteration order is unspecified, which keeps runs identical; the extension comparison
// is case-sensitive.
std::vector<fs::path> filesOf(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() < b.filename().string();
  });
  return files;
}

// The relative path with forward slashes, such as "rimedi/x.txt", as it appears in messages and in
// duplicate locations.
std::string sourceName(const fs::path& file, const fs::path& root) { return file.lexically_relative(root).generic_string(); }

}  // namespace

// Holds only kReservedRemedyName; it is placed before every remedy read from rimedi.
RemedyRecord reservedRemedyRecord() {
  RemedyRecord r;
  r.setRimedio(kReservedRemedyName);
  return r;
}

CompileResult compileKnowledgeSource(const fs::path& source) {
  CompileResult result;
  CompiledBase& base = result.base;
  std::vector<SourceError>& errors = result.errors;

  // The remedy database.
  base.remedies.push_back(reservedRemedyRecord());
  // Names of every remedy read, including those from records with errors; the repertory pass
  // checks its Rimedio values against this set, so it must be filled first.
  std::set<std::string> remedyNames;
  // Each (Rimedio, Indicazione) pair maps to its first file and record line, so that a duplicate
  // in any file can name it.
  std::map<std::pair<std::string, std::string>, std::string> remedyUses;
  SpellingCheck nameSpelling("Rimedio"), indicationSpelling("Indicazione");
  for (const fs::path& file : filesOf(source / "rimedi", ".txt")) {
    const Reporter report(errors, sourceName(file, source));
    for (const SourceRecord& s : parseRecords(readBytes(file), report)) {
      // Records are built even when they have errors, since a rejected field reads as empty; the
      // caller writes nothing when any error was collected.
      const CheckedRecord r = checkFields(s, kRemedyRules, "a remedy", report);
      checkSignature(r, "SegnPrimaria", kBodyNames, "a planet", report);
      checkSignature(r, "SegnSecondaria", kBodyNames, "a planet", report);
      checkSignature(r, "SegnZodiacale", kSignNames, "a sign", report);
      checkProductCode(r, report);
      checkListForm(r, "Rimedio", report);
      checkListForm(r, "Indicazione", report);
      const std::string name = r.get("Rimedio"), indication = r.get("Indicazione");
      nameSpelling.add(name, report, r.lineOf("Rimedio"));
      indicationSpelling.add(indication, report, r.lineOf("Indicazione"));
      const std::string where = report.file() + ":" + std::to_string(r.line);
      if (const auto [it, fresh] = remedyUses.emplace(std::pair(name, indication), where); !fresh)
        report.error(r.line, "the same Rimedio and Indicazione as " + it->second);
      remedyNames.insert(name);

      RemedyRecord rec;
      rec.setRimedio(name);
      rec.setJoinedText(RemedyText::Indicazioni, indication);
      rec.setJoinedText(RemedyText::Posologia, r.get("Posologia"));
      rec.setJoinedText(RemedyText::Avvertenze, r.get("Avvertenze"));
      rec.setJoinedText(RemedyText::Sintesi, r.get("Sintesi"));
      rec.setJoinedText(RemedyText::Note, r.get("Note"));
      rec.setJoinedText(RemedyText::NoteSupp, r.get("NoteSupp"));
      rec.setJoinedText(RemedyText::SegnPrimaria, r.get("SegnPrimaria"));
      rec.setJoinedText(RemedyText::SegnSecondaria, r.get("SegnSecondaria"));
      rec.setJoinedText(RemedyText::SegnZodiacale, r.get("SegnZodiacale"));
      base.remedies.push_back(rec);
    }
  }

  // The repertory.
  base.repertory.emplace_back();
  // The same duplicate check, this time for (Patologia, Rimedio) over all repertory files.
  std::map<std::pair<std::string, std::string>, std::string> pairs;
  SpellingCheck pathologySpelling("Patologia");
  for (const fs::path& file : filesOf(source / "repertorio", ".txt")) {
    const Reporter report(errors, sourceName(file, source));
    // Set by the first record whose Patologia is not empty; every later record of the file must
    // match it.
    std::string filePathology;
    for (const SourceRecord& s : parseRecords(readBytes(file), report)) {
      const CheckedRecord r = checkFields(s, kRepertoryRules, "a repertory entry", report);
      const std::string pathology = r.get("Patologia"), remedy = r.get("Rimedio");
      checkListForm(r, "Patologia", report);
      if (filePathology.empty()) filePathology = pathology;
      else if (pathology != filePathology)
        report.error(r.lineOf("Patologia"), "every record of a repertory file has the same Patologia (\"" +
                                                cp1252ToUtf8(filePathology) + "\")");
      pathologySpelling.add(pathology, report, r.lineOf("Patologia"));
      // An empty Rimedio has already been reported as missing, so it is not looked up here.
      if (!remedy.empty() && !remedyNames.contains(remedy))
        report.error(r.lineOf("Rimedio"), "Rimedio \"" + cp1252ToUtf8(remedy) + "\" is not a Rimedio of rimedi/");
      const std::string where = report.file() + ":" + std::to_string(r.line);
      if (const auto [it, fresh] = pairs.emplace(std::pair(pathology, remedy), where); !fresh)
        report.error(r.line, "the same Patologia and Rimedio as " + it->second);

      RepertoryRecord rec;
      rec.setPatologia(pathology);
      rec.setRimedio(remedy);
      rec.setPosologia(r.get("Posologia"));
      rec.setJoinedText(RepertoryText::Note, r.get("Note"));
      base.repertory.push_back(rec);
    }
  }

  // The plant database: one file per plant, then the cross-references.
  base.plants.emplace_back();
  // Plant names and codes map to their header's place so that a repeat in another file is
  // reported; empty values are skipped because the missing field is already reported.
  std::map<std::string, std::string> plantNames, plantCodes;
  std::map<std::string, std::string> answeredSymptoms;  // symptom -> where a plant answers it
  // Each (plant, symptom) pair, used to catch a symptom repeated within one plant; the same
  // symptom under two plants is allowed.
  std::set<std::pair<std::string, std::string>> plantSymptoms;
  SpellingCheck symptomSpelling("Sintomo"), plantSpelling("Pianta");
  for (const fs::path& file : filesOf(source / "piante", ".txt")) {
    const Reporter report(errors, sourceName(file, source));
    const std::vector<SourceRecord> records = parseRecords(readBytes(file), report);
    // A file with no records is skipped without a message.
    if (records.empty()) continue;
    const bool hasHeader = std::any_of(records[0].fields.begin(), records[0].fields.end(),
                                       [](const SourceField& f) { return f.name == "Pianta"; });
    // Without a Pianta field in the first record, the whole file is skipped, and its symptom
    // records go unchecked.
    if (!hasHeader) {
      report.error(records[0].line, "the first record of a plant file is its header (Pianta, Sigla, SegnPrimaria, "
                                    "SegnZodiacale, Sintesi)");
      continue;
    }
    const CheckedRecord header = checkFields(records[0], kPlantHeaderRules, "a plant header", report);
    const std::string plant = header.get("Pianta"), code = header.get("Sigla");
    const std::string primary = header.get("SegnPrimaria");
    // SegnPrimaria must be a single name of kPlantPlanetNames; an empty value is left to the
    // required-field check.
    if (!primary.empty() &&
        std::find(kPlantPlanetNames.begin(), kPlantPlanetNames.end(), primary) == kPlantPlanetNames.end())
      report.error(header.lineOf("SegnPrimaria"),
                   "SegnPrimaria: one planet in lower case (sole luna mercurio venere marte giove saturno)");
    checkSignature(header, "SegnSecondaria", kPlantPlanetNames, "a planet in lower case", report);
    checkSignature(header, "SegnZodiacale", kPlantSignNames, "a sign in lower case", report);
    plantSpelling.add(plant, report, header.lineOf("Pianta"));
    const std::string where = report.file() + ":" + std::to_string(header.line);
    if (const auto [it, fresh] = plantNames.emplace(plant, where); !fresh && !plant.empty())
      report.error(header.lineOf("Pianta"), "Pianta \"" + cp1252ToUtf8(plant) + "\" already in " + it->second);
    if (const auto [it, fresh] = plantCodes.emplace(code, where); !fresh && !code.empty())
      report.error(header.lineOf("Sigla"), "Sigla \"" + cp1252ToUtf8(code) + "\" already in " + it->second);
    // A file holding only its header is reported and adds no plant record.
    if (records.size() == 1) report.error(header.line, "a plant without symptoms");

    // Each symptom becomes its own record, repeating the plant, code and signatures of the header.
    for (std::size_t i = 1; i < records.size(); ++i) {
      const CheckedRecord r = checkFields(records[i], kPlantSymptomRules, "a symptom record", report);
      const std::string symptom = r.get("Sintomo");
      symptomSpelling.add(symptom, report, r.lineOf("Sintomo"));
      if (!plantSymptoms.insert({plant, symptom}).second)
        report.error(r.lineOf("Sintomo"), "Sintomo \"" + cp1252ToUtf8(symptom) + "\" given twice for this plant");
      // emplace keeps the first place that answers a symptom, which the cross-reference check
      // quotes.
      answeredSymptoms.emplace(symptom, report.file() + ":" + std::to_string(r.lineOf("Sintomo")));
      PlantSheetRecord rec;
      rec.setSintomo(symptom);
      rec.setPianta(plant);
      rec.setSigla(code);
      rec.setSegnPrimaria(primary);
      rec.setSegnSecondaria(header.get("SegnSecondaria"));
      rec.setSegnZodiacale(header.get("SegnZodiacale"));
      const std::string synthesis = r.get("Sintesi");
      rec.setSintesi(synthesis.empty() ? header.get("Sintesi") : synthesis);
      rec.setAutori(r.get("Autori"));
      rec.setNote(r.get("Note"));
      base.plants.push_back(rec);
    }
  }
  // Read only after all plant files, so answeredSymptoms is complete. Its records carry only
  // Sintomo and Autori and follow every plant record.
  if (const fs::path file = source / "rimandi.txt"; fs::exists(file)) {
    const Reporter report(errors, sourceName(file, source));
    std::set<std::string> referred;
    for (const SourceRecord& s : parseRecords(readBytes(file), report)) {
      const CheckedRecord r = checkFields(s, kCrossReferenceRules, "a cross-reference", report);
      const std::string symptom = r.get("Sintomo");
      symptomSpelling.add(symptom, report, r.lineOf("Sintomo"));
      // A symptom that a plant answers cannot also be a cross-reference.
      if (const auto it = answeredSymptoms.find(symptom); it != answeredSymptoms.end())
        report.error(r.lineOf("Sintomo"), "Sintomo \"" + cp1252ToUtf8(symptom) +
                                              "\" is answered by a plant (" + it->second +
                                              "): a cross-reference would never be shown");
      if (!referred.insert(symptom).second)
        report.error(r.lineOf("Sintomo"), "Sintomo \"" + cp1252ToUtf8(symptom) + "\" given twice");
      PlantSheetRecord rec;
      rec.setSintomo(symptom);
      rec.setAutori(r.get("Autori"));
      base.plants.push_back(rec);
    }
  }

  // The texts of "Appoggio".
  for (const fs::path& file : filesOf(source / "appoggio", ".txt")) {
    const Reporter report(errors, sourceName(file, source));
    std::string text;
    int number = 0;
    bool fine = true;
    // Lines are not parsed as records; each is converted on its own, and a file with any bad line
    // is left out of supportTexts.
    for (const std::string& line : splitLines(readBytes(file))) {
      ++number;
      std::string converted, problem;
      if (line.find('\t') != std::string::npos) {
        report.error(number, "tab character: use blanks");
        fine = false;
      } else if (!toWindows1252(line, converted, problem)) {
        report.error(number, problem);
        fine = false;
      }
      // Every line, the last included, ends in CR LF; a final line end in the source adds no extra
      // empty line, because splitLines drops it.
      text += converted + "\r\n";
    }
    // The file name is converted as well; writeCompiledBase prefixes it with the Appoggio folder.
    if (fine) base.supportTexts.emplace_back(utf8ToCp1252(file.filename().string()), text);
  }
  return result;
}

void writeCompiledBase(const CompiledBase& base, const fs::path& dataFolder) {
  const WorkFolder work(dataFolder);
  writeRemedyRecords(work, base.remedies);
  writeRepertoryRecords(work, base.repertory);
  writePlantSheetRecords(work, base.plants);
  // The list rebuilds receive only the work folder, not the compiled base, so they run after the
  // three record writes.
  rebuildRemedyLists(work);
  rebuildPathologyList(work);
  rebuildPlantLists(work);
  for (const auto& [name, bytes] : base.supportTexts) {
    // The bytes are copied unchanged, since the texts are already Windows-1252 with CR LF ends.
    const std::vector<std::uint8_t> content(bytes.begin(), bytes.end());
    replaceFileContents(work.pathForWrite("Appoggio\\" + name), content);
  }
}

}  // namespace qx
