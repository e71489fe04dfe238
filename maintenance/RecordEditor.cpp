/*
 * Edits a file of fixed-size records whose record 0 is reserved and never listed, for either
 * editor kind. Records 1 to count-1 become list entries sorted by their keys. One entry loads into
 * the form, and a save rewrites the whole file only if the loaded record's bytes are still where
 * they were read. Reorder mode keeps its own list in file order, which the user rearranges and
 * commitRecordOrder writes back. The shared state is current_, loadedRecord_, the two lists and
 * reordering_, so save and remove need a load or saveAsNew first.
 */
#include "RecordEditor.h"

#include <algorithm>
#include <utility>

#include "Collation.h"
#include "IoError.h"
#include "SafeReplace.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// True when the name holds "(1)" to "(9)": "ARNICA (2)" is true, while "ARNICA (10)" and "ARNICA
// (0)" are false.
bool namesSpecificUse(std::string_view name) {
  for (char digit = '1'; digit <= '9'; ++digit) {
    const char mark[] = {'(', digit, ')', '\0'};
    if (name.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

// Keys {"ARNICA", "Traumi"} give "ARNICA**Traumi" in the first order and "Traumi**ARNICA" in the
// second.
std::string listEntryText(const std::pair<std::string, std::string>& keys, ListOrder order) {
  return order == ListOrder::First ? keys.first + "**" + keys.second : keys.second + "**" + keys.first;
}

// Reads the file, checks the list against it, then builds the file anew as record 0 followed by
// the records in list order. With four records and the order {3, 1, 2}, the file becomes record 0,
// 3, 1, 2. It checks that result, writes it, reads it back and restores the old contents if they
// differ.
CommitResult commitRecordOrder(const WorkFolder& work, const EditorKind& kind, std::span<const ListEntry> order) {
  const std::filesystem::path path = work.resolve(kind.file);
  const std::vector<std::uint8_t> old = readWholeFile(path);
  const std::size_t size = kind.recordSize;
  const std::size_t count = old.size() / size;

  // The list must stand for the file as it is now: every record once, each
  // entry still showing its record's keys.
  if (count == 0 || order.size() != count - 1) return CommitResult::ListOutOfDate;
  // Record 0 is not listed and the count excludes a partial tail, so the list must hold exactly
  // count-1 entries.
  std::vector<bool> taken(count, false);
  for (const ListEntry& entry : order) {
    // Record 0, a record past the end or a record listed twice means the list no longer matches
    // the file.
    if (entry.record == 0 || entry.record >= count || taken[entry.record]) return CommitResult::ListOutOfDate;
    taken[entry.record] = true;
    // Compared in the first order, the order in which beginReorder and the saves during reordering
    // build the texts.
    if (listEntryText(kind.keysOf(old.data() + entry.record * size), ListOrder::First) != entry.text)
      return CommitResult::ListOutOfDate;
  }

  std::vector<std::uint8_t> reordered;
  reordered.reserve(count * size);
  // Record 0 is carried first, unchanged.
  reordered.insert(reordered.end(), old.begin(), old.begin() + std::ptrdiff_t(size));
  for (const ListEntry& entry : order) {
    const auto from = old.begin() + std::ptrdiff_t(entry.record * size);
    reordered.insert(reordered.end(), from, from + std::ptrdiff_t(size));
  }
  // Whatever followed the last whole record (a torn tail) is not a record
  // and is not carried.

  // The new contents, checked against the old file record by record.
  bool same = reordered.size() == count * size && std::equal(old.begin(), old.begin() + std::ptrdiff_t(size), reordered.begin());
  // Position i must hold the bytes of record order[i-1], since record 0 occupies position 0.
  for (std::size_t i = 1; same && i < count; ++i)
    same = std::equal(reordered.begin() + std::ptrdiff_t(i * size), reordered.begin() + std::ptrdiff_t((i + 1) * size),
                      old.begin() + std::ptrdiff_t(order[i - 1].record * size));
  if (!same) throw IoError(IoErrorCode::WriteFailed, path.string());

  replaceFileContents(path, reordered);
  // A read-back that differs from what was written puts the old bytes back before failing.
  if (readWholeFile(path) != reordered) {
    replaceFileContents(path, old);
    throw IoError(IoErrorCode::WriteFailed, path.string());
  }
  return CommitResult::Done;
}

RecordEditor::RecordEditor(WorkFolder work, const EditorKind& kind) : work_(std::move(work)), kind_(kind) {
  form_.assign(kind_.fields.size(), std::string());
}

// A missing file reads as no bytes, which lists nothing.
std::vector<std::uint8_t> RecordEditor::readFile() const {
  if (!work_.exists(kind_.file)) return {};
  return readWholeFile(work_.resolve(kind_.file), kind_.recordSize);
}

void RecordEditor::writeFile(const std::vector<std::uint8_t>& bytes) const {
  replaceFileContents(work_.pathForWrite(kind_.file), bytes);
}

// Every typed letter is capitalised when the kind asks for it or when the list is by the first
// key; otherwise only the first is.
PrefixCapitals RecordEditor::prefixRule() const {
  return kind_.searchAllCapitals || order_ == ListOrder::First ? PrefixCapitals::Every : PrefixCapitals::First;
}

// Leaves reorder mode, ends any search in progress, empties the form, and lists the file in the
// kind's opening order.
void RecordEditor::activate() {
  reordering_ = false;
  reorder_.clear();
  picked_.reset();
  pickedText_.clear();
  findContinues_ = false;
  clearForm();
  setOrder(kind_.openingOrder);
}

// A new order gets a new typed prefix for its capitalisation rule, and the file is read again.
void RecordEditor::setOrder(ListOrder order) {
  order_ = order;
  prefix_ = TypedPrefix(prefixRule());
  findContinues_ = false;
  listFrom(readFile());
}

// Rebuilds the list from the given bytes. total_ counts the records without record 0, and
// entryTexts_ mirrors entries_ one for one for the prefix search.
void RecordEditor::listFrom(const std::vector<std::uint8_t>& bytes) {
  const std::size_t count = countIn(bytes);
  total_ = count == 0 ? 0 : count - 1;
  entries_.clear();
  entries_.reserve(total_);
  for (std::size_t i = 1; i < count; ++i)
    entries_.push_back({listEntryText(kind_.keysOf(recordIn(bytes, i)), order_), i});
  // Equal texts stay in record order.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const ListEntry& a, const ListEntry& b) { return collatedLess(a.text, b.text); });
  entryTexts_.clear();
  entryTexts_.reserve(entries_.size());
  for (const ListEntry& e : entries_) entryTexts_.push_back(e.text);
}

// A linear search for the position whose entry names the record.
std::optional<std::size_t> RecordEditor::entryOf(std::size_t record) const {
  const std::vector<ListEntry>& shown = entries();
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i].record == record) return i;
  return std::nullopt;
}

// Typing moves to the first line matching the growing prefix, but only outside reorder mode.
std::optional<std::size_t> RecordEditor::typeKey(char key) {
  if (reordering_) return std::nullopt;
  prefix_.type(key);
  return prefix_.lineIn(entryTexts_);
}

void RecordEditor::clearPrefix() { prefix_.clear(); }

// Only the list by first key can be searched by name, with the name used as a prefix.
std::optional<std::size_t> RecordEditor::entryForName(std::string_view name) const {
  if (reordering_ || order_ != ListOrder::First || name.empty() || entryTexts_.empty()) return std::nullopt;
  return positionForPrefix(entryTexts_, name);
}

// A case-insensitive substring search. While a search continues it starts after the last hit, so
// with hits at 2 and 5 it gives 2, then 5, then nothing. An empty text or no hit makes the next
// search start from the top.
std::optional<std::size_t> RecordEditor::find(std::string_view text) {
  const std::string wanted = upperCaseText(text);
  const std::vector<ListEntry>& shown = entries();
  if (!wanted.empty()) {
    for (std::size_t i = findContinues_ ? lastFound_ + 1 : 0; i < shown.size(); ++i) {
      if (upperCaseText(shown[i].text).find(wanted) == std::string::npos) continue;
      lastFound_ = i;
      findContinues_ = true;
      return i;
    }
  }
  findContinues_ = false;
  return std::nullopt;
}

// The file is read again because it may have shrunk since the list was built. After a load, saving
// stays off until a field changes, and tracking_ lets description edits count from then on.
bool RecordEditor::load(std::size_t entry) {
  if (reordering_ && !kind_.loadsWhileReordering) return false;
  const std::vector<ListEntry>& shown = entries();
  if (entry >= shown.size()) return false;
  const std::size_t record = shown[entry].record;
  const std::vector<std::uint8_t> bytes = readFile();
  if (record >= countIn(bytes)) return false;
  form_ = kind_.formOf(recordIn(bytes, record));
  current_ = record;
  afterLoadOrSave(recordIn(bytes, record));
  numberText_ = std::to_string(current_) + " / " + std::to_string(total_);
  useNote_ = namesSpecificUse(form_[0]);
  canSave_ = canSaveAsNew_ = false;
  tracking_ = true;
  return true;
}

// Keeps the exact bytes, for holdsLoadedRecord, and the keys, for closingCheck.
void RecordEditor::afterLoadOrSave(const std::uint8_t* record) {
  loadedRecord_.assign(record, record + kind_.recordSize);
  loadedFirst_ = form_[0];
  loadedSecond_ = form_[1];
  descriptionsChanged_ = false;
}

// A key edit always enables both saves. A description edit counts only after a load or saveAsNew,
// so descriptions typed into a cleared form enable nothing.
void RecordEditor::edit(std::size_t field, std::string text) {
  if (field >= form_.size()) return;
  form_[field] = std::move(text);
  if (field < 2) {
    canSave_ = canSaveAsNew_ = true;
  } else if (tracking_) {
    descriptionsChanged_ = true;
    canSave_ = canSaveAsNew_ = true;
  }
}

// Measured as stored, with line breaks of one-line fields turned to blanks, because writeForm cuts
// at the capacity.
bool RecordEditor::overCapacity(std::size_t field) const {
  if (field >= form_.size()) return false;
  return storedFieldText(kind_.fields[field], form_[field]).size() > kind_.fields[field].capacity;
}

void RecordEditor::clearForm() {
  current_ = 0;
  form_.assign(kind_.fields.size(), std::string());
  loadedRecord_.clear();
  loadedFirst_.clear();
  loadedSecond_.clear();
  numberText_.clear();
  descriptionsChanged_ = false;
  tracking_ = false;
  canSave_ = canSaveAsNew_ = false;
  useNote_ = false;
}

// Save and remove refuse when the record at current_ no longer holds the bytes that were loaded or
// saved.
bool RecordEditor::holdsLoadedRecord(const std::vector<std::uint8_t>& bytes) const {
  return current_ < countIn(bytes) &&
         std::equal(loadedRecord_.begin(), loadedRecord_.end(), recordIn(bytes, current_));
}

// No loaded record (current_ 0) can only be saved as new. The resize drops a torn tail. In reorder
// mode only the moved entry's text changes, so the user's arrangement is kept.
SaveResult RecordEditor::save() {
  if (current_ == 0) return SaveResult::OnlyAsNew;
  std::vector<std::uint8_t> bytes = readFile();
  if (!holdsLoadedRecord(bytes)) return SaveResult::RecordChanged;
  bytes.resize(countIn(bytes) * kind_.recordSize);
  std::uint8_t* record = bytes.data() + current_ * kind_.recordSize;
  kind_.writeForm(record, form_);
  writeFile(bytes);

  afterLoadOrSave(record);
  if (reordering_) {
    if (const auto e = entryOf(current_)) reorder_[*e].text = listEntryText(kind_.keysOf(record), ListOrder::First);
  } else {
    listFrom(bytes);
  }
  return SaveResult::Saved;
}

// Appends after the last whole record. An empty or missing file first gets a zero record 0, so the
// first record saved is record 1 in a file of two records. In reorder mode the new entry goes to
// the end of the list.
void RecordEditor::saveAsNew() {
  std::vector<std::uint8_t> bytes = readFile();
  bytes.resize(countIn(bytes) * kind_.recordSize);
  // A new file begins with its reserved record 0, empty.
  if (bytes.empty()) bytes.assign(kind_.recordSize, 0);
  const std::size_t added = countIn(bytes);
  bytes.resize(bytes.size() + kind_.recordSize, 0);
  std::uint8_t* record = bytes.data() + added * kind_.recordSize;
  kind_.writeForm(record, form_);
  writeFile(bytes);

  current_ = added;
  afterLoadOrSave(record);
  tracking_ = true;
  useNote_ = namesSpecificUse(form_[0]);
  if (reordering_) {
    reorder_.push_back({listEntryText(kind_.keysOf(record), ListOrder::First), added});
    total_ = added;
  } else {
    listFrom(bytes);
  }
  numberText_ = std::to_string(current_) + " / " + std::to_string(total_);
}

// Erasing shifts every later record down one: removing record 3 of 5 makes 4 and 5 into 3 and 4.
// The reorder list is renumbered to match, and any pick is dropped.
SaveResult RecordEditor::remove() {
  if (current_ == 0) return SaveResult::OnlyAsNew;
  std::vector<std::uint8_t> bytes = readFile();
  if (!holdsLoadedRecord(bytes)) return SaveResult::RecordChanged;
  bytes.resize(countIn(bytes) * kind_.recordSize);
  const auto from = bytes.begin() + std::ptrdiff_t(current_ * kind_.recordSize);
  bytes.erase(from, from + std::ptrdiff_t(kind_.recordSize));
  writeFile(bytes);

  const std::size_t removed = current_;
  if (reordering_) {
    std::erase_if(reorder_, [removed](const ListEntry& e) { return e.record == removed; });
    for (ListEntry& e : reorder_)
      if (e.record > removed) --e.record;
    picked_.reset();
    pickedText_.clear();
    total_ = countIn(bytes) - 1;
  } else {
    listFrom(bytes);
  }
  clearForm();
  numberText_ = "Tot=" + std::to_string(total_);
  return SaveResult::Saved;
}

// After the derived lists are written, the list is shown by the second key.
void RecordEditor::rebuild() {
  kind_.rebuild(work_);
  if (kind_.rebuildClearsForm) clearForm();
  setOrder(ListOrder::Second);
}

// The reorder list starts in file order with first-order texts, the form commitRecordOrder checks
// against.
void RecordEditor::beginReorder() {
  if (reordering_) return;
  const std::vector<std::uint8_t> bytes = readFile();
  const std::size_t count = countIn(bytes);
  reorder_.clear();
  for (std::size_t i = 1; i < count; ++i)
    reorder_.push_back({listEntryText(kind_.keysOf(recordIn(bytes, i)), ListOrder::First), i});
  total_ = count == 0 ? 0 : count - 1;
  reordering_ = true;
  picked_.reset();
  pickedText_.clear();
  findContinues_ = false;
}

// The first double click picks an entry, and the second moves it to the clicked position. In [A,
// B, C, D], picking 0 and clicking 2 gives [B, C, A, D].
void RecordEditor::doubleClick(std::size_t entry) {
  if (!reordering_ || entry >= reorder_.size()) return;
  if (!picked_) {
    picked_ = entry;
    pickedText_ = reorder_[entry].text;
    return;
  }
  const std::size_t from = *picked_;
  ListEntry moved = std::move(reorder_[from]);
  reorder_.erase(reorder_.begin() + std::ptrdiff_t(from));
  reorder_.insert(reorder_.begin() + std::ptrdiff_t(entry), std::move(moved));
  picked_.reset();
  pickedText_.clear();
}

void RecordEditor::cancelReorder() {
  reordering_ = false;
  reorder_.clear();
  picked_.reset();
  pickedText_.clear();
  setOrder(ListOrder::First);
}

// An out-of-date list leaves reorder mode on and the file untouched. The loaded record's new
// number is its list position plus one, after record 0.
CommitResult RecordEditor::commitReorder() {
  if (!reordering_) return CommitResult::Done;
  if (commitRecordOrder(work_, kind_, reorder_) == CommitResult::ListOutOfDate) return CommitResult::ListOutOfDate;
  // The loaded record moved with the others.
  if (current_ != 0) {
    for (std::size_t i = 0; i < reorder_.size(); ++i)
      if (reorder_[i].record == current_) {
        current_ = i + 1;
        break;
      }
    numberText_ = std::to_string(current_) + " / " + std::to_string(total_);
  }
  reordering_ = false;
  reorder_.clear();
  picked_.reset();
  pickedText_.clear();
  setOrder(ListOrder::First);
  return CommitResult::Done;
}

// Changed keys allow both saves, while changed descriptions allow only saving over the record. The
// window closes at once only when nothing changed, and deleting is offered only when something
// changed and a record is loaded.
ClosingCheck RecordEditor::closingCheck() const {
  ClosingCheck check;
  if (form_[1] != loadedSecond_) {
    check.secondKeyChanged = true;
    check.canSave = check.canSaveAsNew = true;
  }
  if (form_[0] != loadedFirst_) {
    check.firstKeyChanged = true;
    check.canSave = check.canSaveAsNew = true;
  }
  if (descriptionsChanged_) {
    check.descriptionsChanged = true;
    check.canSave = true;
  }
  check.closeNow = !check.firstKeyChanged && !check.secondKeyChanged && !check.descriptionsChanged;
  check.canDelete = !check.closeNow && current_ != 0;
  return check;
}

}  // namespace qx
