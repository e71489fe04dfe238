// The byte layouts of the knowledge base, pinned by hex fixtures written from
// the offsets of the file formats, and the joining and splitting of the long
// texts.

#include <gtest/gtest.h>

#include "HexBytes.h"
#include "KnowledgeRecords.h"

namespace {

using qxtest::HexRun;
using qxtest::hexBytes;
using qxtest::recordFromRuns;

template <class Record>
std::vector<std::uint8_t> bytesOf(const Record& r) {
  // Copies the record's bytes into a vector so they compare directly with the fixtures that
  // recordFromRuns builds.
  return {r.bytes().begin(), r.bytes().end()};
}

// Gives field i of the layout the one-character text 'A' + i, and expects the
// runs "01 <letter>" at the offsets given.
template <class Record>
void expectOffsets(const std::vector<std::size_t>& offsets) {
  Record r;
  // A fatal failure here returns from this helper only, and the test goes on to its next call.
  ASSERT_EQ(Record::kLayout.size(), offsets.size());
  std::vector<std::string> hex;
  std::vector<HexRun> runs;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const auto letter = std::uint8_t('A' + i);
    r.setText(Record::kLayout[i], std::string(1, char(letter)));
    // Each expected run is a length byte of 1 followed by the letter's hex.
    hex.push_back("01" + qxtest::hexText(&letter, 1));
  }
  // The runs are built only after hex is complete. A push_back into hex could reallocate and leave
  // earlier c_str() pointers dangling.
  for (std::size_t i = 0; i < offsets.size(); ++i) runs.push_back({offsets[i], hex[i].c_str()});
  EXPECT_EQ(bytesOf(r), recordFromRuns(Record::kSize, runs));
}

TEST(KnowledgeRecords, RemedyRecordFieldsStandAtTheirOffsets) {
  static_assert(qx::RemedyRecord::kSize == 4814);
  // Each field takes its capacity plus one length byte: Rimedio spans 0 to 50 for 50 characters,
  // and the last field, at 4563 with 251 bytes, ends exactly at 4814.
  expectOffsets<qx::RemedyRecord>({0,    51,   302,  553,  804,  955,  1206, 1257, 1508, 1759, 2010, 2261,
                                   2512, 2763, 2794, 2835, 2906, 3157, 3308, 3559, 3810, 4061, 4312, 4563});
}

TEST(KnowledgeRecords, RepertoryAndPlantRecordFieldsStandAtTheirOffsets) {
  static_assert(qx::RepertoryRecord::kSize == 1206);
  static_assert(qx::PlantSheetRecord::kSize == 599);
  // The last repertory field is at 955 with 251 bytes, which ends at 1206. The plant spans run
  // 101, 21, 16, 16, 31, 71, 101, 101 and 141, which ends at 599.
  expectOffsets<qx::RepertoryRecord>({0, 101, 352, 453, 704, 955});
  expectOffsets<qx::PlantSheetRecord>({0, 101, 122, 138, 154, 185, 256, 357, 458});
}

TEST(KnowledgeRecords, NameRecordsAreOneShortStringFillingTheRecord) {
  // A name record is one length byte plus its capacity: 51, 21 and 101 bytes.
  EXPECT_EQ(bytesOf(qx::RemedyNameRecord("Arnica")), recordFromRuns(51, {{0, "06 41726E696361"}}));
  EXPECT_EQ(bytesOf(qx::PlantNameRecord("Melissa")), recordFromRuns(21, {{0, "07 4D656C69737361"}}));
  EXPECT_EQ(bytesOf(qx::SymptomNameRecord("Ansia")), recordFromRuns(101, {{0, "05 416E736961"}}));
  // A text longer than the capacity of 20 keeps only its first 20 characters.
  EXPECT_EQ(qx::PlantNameRecord(std::string(25, 'x')).Name(), std::string(20, 'x'));
}

TEST(KnowledgeRecords, APlantSheetWithEveryFieldFullHasNoByteToSpare) {
  qx::PlantSheetRecord r;
  // Each field is filled to its capacity. None of these capacities equals the code of 'z', so the
  // length bytes stay distinguishable.
  for (const qx::Field& f : qx::PlantSheetRecord::kLayout) r.setText(f, std::string(f.capacity(), 'z'));
  int lengthBytes = 0;
  for (std::uint8_t b : r.bytes()) lengthBytes += b != 'z';
  // Nine length bytes for nine fields means the fields tile the record with no gaps and no slack.
  EXPECT_EQ(lengthBytes, 9) << "only the nine length bytes differ from the text";
}

// Logical texts, their capacities and the lengths of their parts.
struct SplitCase {
  // The logical text that spans one or more stored fields.
  qx::RemedyText text;
  // The joined capacity, equal to the sum of the part lengths.
  std::size_t capacity;
  // The lengths of the stored parts, in the order the text fills them.
  std::vector<std::size_t> parts;
};

TEST(KnowledgeRecords, LongTextsAreCutIntoTheirPartsInOrderAndJoinedBack) {
  // Long texts fill parts of 250 in order, and the last part takes the remainder: Posologia 900 =
  // 250 × 3 + 150, Avvertenze 400 = 250 + 150.
  const SplitCase cases[] = {
      {qx::RemedyText::Rimedio, 50, {50}},
      {qx::RemedyText::Posologia, 900, {250, 250, 250, 150}},
      {qx::RemedyText::Indicazioni, 300, {250, 50}},
      {qx::RemedyText::Sintesi, 1500, {250, 250, 250, 250, 250, 250}},
      {qx::RemedyText::SegnPrimaria, 30, {30}},
      {qx::RemedyText::SegnSecondaria, 40, {40}},
      {qx::RemedyText::SegnZodiacale, 70, {70}},
      {qx::RemedyText::Avvertenze, 400, {250, 150}},
      {qx::RemedyText::Note, 750, {250, 250, 250}},
      {qx::RemedyText::NoteSupp, 750, {250, 250, 250}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(qx::RemedyRecord::parts(c.text)[0].name);
    EXPECT_EQ(qx::RemedyRecord::capacity(c.text), c.capacity);
    // A text one longer than the capacity, whose every character tells its position.
    std::string text;
    // Letters cycle a–z, so a misplaced slice shows up as wrong letters. The string is capacity +
    // 1 characters long.
    for (std::size_t i = 0; i <= c.capacity; ++i) text += char('a' + i % 26);
    qx::RemedyRecord r;
    r.setJoinedText(c.text, text);
    EXPECT_EQ(qx::JoinedText(r, c.text), text.substr(0, c.capacity)) << "the last character is dropped";
    std::size_t from = 0;
    const auto parts = qx::RemedyRecord::parts(c.text);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
      // Each part must hold the next slice of the text, starting where the previous part ended.
      EXPECT_EQ(r.text(parts[p]), text.substr(from, c.parts[p])) << parts[p].name;
      from += c.parts[p];
    }
    // A shorter text empties the later parts.
    r.setJoinedText(c.text, "breve");
    // "breve" fits in the first part; joining shows no leftover text from the earlier write.
    EXPECT_EQ(r.JoinedText(c.text), "breve");
  }
}

TEST(KnowledgeRecords, AnIndicationOverTwoHundredFiftyCharactersKeepsTheRestInItsSecondPart) {
  qx::RemedyRecord r;
  // 300 characters: exactly one full first part, and the j's fall into the second.
  const std::string indication = std::string(250, 'i') + std::string(50, 'j');
  r.setJoinedText(qx::RemedyText::Indicazioni, indication);
  EXPECT_EQ(r.text(qx::RemedyRecord::kIndicazioni1), std::string(250, 'i'));
  EXPECT_EQ(r.text(qx::RemedyRecord::kIndicazioni2), std::string(50, 'j'));
  EXPECT_EQ(r.Indicazioni(), indication);
}

TEST(KnowledgeRecords, RepertoryNotesJoinTheirThreeParts) {
  qx::RepertoryRecord r;
  // 600 characters across parts of 250, 250 and 100, within a capacity of 750.
  const std::string note = std::string(250, 'a') + std::string(250, 'b') + std::string(100, 'c');
  r.setJoinedText(qx::RepertoryText::Note, note);
  EXPECT_EQ(qx::JoinedText(r, qx::RepertoryText::Note), note);
  EXPECT_EQ(r.text(qx::RepertoryRecord::kNote3), std::string(100, 'c'));
  EXPECT_EQ(qx::RepertoryRecord::capacity(qx::RepertoryText::Note), 750u);
}

TEST(KnowledgeRecords, OnlyTheFirstLengthCharactersOfAShortStringCount) {
  // "Iperico" written over "Valeriana": the bytes after the text stay.
  auto bytes = recordFromRuns(4814, {{0, "07 4970657269636F 6E61"}});
  qx::RemedyRecord r;
  std::copy(bytes.begin(), bytes.end(), r.bytes().begin());
  EXPECT_EQ(r.Rimedio(), "Iperico");
  // A length byte above the capacity counts as the capacity.
  r.bytes()[qx::RemedyRecord::kSegnPrimaria.offset] = 200;
  EXPECT_EQ(r.SegnPrimaria().size(), 30u);
}

}  // namespace
