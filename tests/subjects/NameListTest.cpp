// The name list of the subject windows: for every archive size, the lines
// hold records of the archive and nothing else, however the list is moved.

#include "NameList.h"

#include <gtest/gtest.h>

#include <set>

#include "ArchiveTestSupport.h"
#include "SubjectFolder.h"

namespace qxtest {
namespace {

std::string nameOf(int i) { return "N" + std::to_string(1000 + i); }

// Every line a record 1..count, the lines consecutive, as many as fit.
void expectInside(const qx::NameList& list, const std::string& step) {
  SCOPED_TRACE(step);
  const std::size_t n = list.count();
  const std::vector<std::string> lines = list.nameLines();
  if (n == 0) {
    EXPECT_EQ(lines, std::vector<std::string>{"ARCHIVIO VUOTO"});
    return;
  }
  EXPECT_EQ(lines.size(), std::min<std::size_t>(n, std::size_t(list.lineCount())));
  std::size_t previous = 0;
  for (int line = 0; line < list.lineCount(); ++line) {
    const auto record = list.recordAtLine(line);
    if (std::size_t(line) >= lines.size()) {
      EXPECT_FALSE(record) << line;
      continue;
    }
    ASSERT_TRUE(record) << line;
    EXPECT_GE(*record, 1u);
    EXPECT_LE(*record, n);
    if (line > 0) EXPECT_EQ(*record, previous + 1);
    previous = *record;
    EXPECT_EQ(list.indexTextAt(*record), lines[std::size_t(line)]);
  }
}

TEST(NameList, LinesStayInsideTheArchiveForEverySizeAndMove) {
  struct Case {
    int lines;
    std::size_t first;  // the first position (the middle line's record when it scrolls)
  } const shapes[] = {{9, 5}, {8, 4}};
  for (const Case& shape : shapes) {
    for (const int count : {0, 1, 7, 8, 9, 10, 11, 30}) {
      SCOPED_TRACE("lines " + std::to_string(shape.lines) + ", count " + std::to_string(count));
      SubjectFolder folder;
      const qx::SubjectArchive base(folder.work(), "BASE");
      std::vector<std::string> texts;
      for (int i = 1; i <= count; ++i) texts.push_back(qx::makeIndexText(nameOf(i), i));
      writeIndex(base, texts);
      const qx::RecordFile index = base.openIndex();
      qx::NameList list(shape.lines);
      list.open(index);
      ASSERT_EQ(list.count(), std::size_t(count));
      EXPECT_EQ(list.scrolls(), count > shape.lines);
      EXPECT_EQ(list.firstPosition(), shape.first);
      if (list.scrolls()) {
        EXPECT_EQ(list.recordAtLine(0), 1u);
        // The last full window: the last record on the last line.
        EXPECT_EQ(list.lastPosition() + std::size_t(shape.lines) - shape.first, std::size_t(count));
      }
      expectInside(list, "opened");
      for (const long long step : {1LL, -1LL, 1000LL, -1000LL}) {
        for (int i = 0; i < 40; ++i) list.scrollBy(step);
        expectInside(list, "scrolled by " + std::to_string(step));
        for (int i = 0; i < 6; ++i) list.scrollBy(step > 0 ? shape.lines : -shape.lines);
        expectInside(list, "paged");
      }
      for (const long long to : {-5LL, 0LL, 3LL, 1000LL}) {
        list.dragTo(to);
        expectInside(list, "dragged to " + std::to_string(to));
      }
      // Typing the first and the last name: the list shows the record found,
      // aqua, and stays inside the archive.
      for (const int target : {1, count}) {
        if (count == 0) break;
        list.typeSearch(nameOf(target));
        expectInside(list, "typed " + nameOf(target));
        EXPECT_EQ(list.searchColour(), qx::FieldColour::Aqua);
        EXPECT_EQ(list.foundMatching(), std::size_t(target));
        ASSERT_GE(list.selectedLine(), 0);
        EXPECT_EQ(list.recordAtLine(list.selectedLine()), std::size_t(target));
      }
      // Lines beyond the list pick nothing.
      EXPECT_FALSE(list.pickLine(shape.lines));
      EXPECT_FALSE(list.pickLine(-1));
    }
  }
}

}  // namespace
}  // namespace qxtest
