#include "PrimaryRemedyPanel.h"

#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "RecordFile.h"
#include "TextHelpers.h"

namespace qx {

void PrimaryRemedyPanel::clear() {
  record_.reset();
  text_.clear();
  red_ = false;
}

void PrimaryRemedyPanel::lookUp(const WorkFolder& work, std::string_view remedy) {
  clear();
  const std::string wanted = upperCaseText(remedy);
  if (work.exists(kRemedyFile)) {
    const std::vector<std::string> names = readRemedyNames(work);
    for (std::size_t i = 1; i < names.size(); ++i) {
      if (upperCaseText(names[i]) != wanted) continue;
      const RecordFile file(work.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
      record_ = file.readRecord<RemedyRecord>(i);
      return;
    }
  }
  text_ = std::string(remedy) + std::string(kNotFound);
  red_ = true;
}

void PrimaryRemedyPanel::show(PrimaryText which) {
  if (!record_) return;
  const RemedyRecord& r = *record_;
  red_ = false;
  // A text counts as empty when nothing but blanks, commas and the like is
  // left of it; a text whose first part is empty but whose later parts hold
  // words is still shown.
  auto orElse = [](std::string text, std::string_view sentence) {
    return listText(text).empty() ? std::string(sentence) : text;
  };
  switch (which) {
    case PrimaryText::Avvertenze: text_ = orElse(r.JoinedText(RemedyText::Avvertenze), kNoWarnings); break;
    case PrimaryText::Segnature: {
      const std::string lines = r.SegnPrimaria() + "\r\n" + r.SegnSecondaria() + "\r\n" + r.SegnZodiacale();
      const bool none = listText(r.SegnPrimaria()).empty() && listText(r.SegnSecondaria()).empty() &&
                        listText(r.SegnZodiacale()).empty();
      text_ = none ? std::string(kNoSignatures) : lines;
      break;
    }
    case PrimaryText::Sintesi: text_ = orElse(r.JoinedText(RemedyText::Sintesi), kNoSynthesis); break;
    // The notes are one text (the remedy's composition) kept over three
    // parts; they are shown joined, as the consultation windows show them.
    case PrimaryText::Note: text_ = orElse(r.JoinedText(RemedyText::Note), kNoNotes); break;
  }
}

}  // namespace qx
