#pragma once
// The texts composed from authored fragments: terms, decans, decades and the
// antiscia of the points, and the short term texts of the summary sheets.
//
// The fragments file ("frammenti.txt") holds, as keyed lines, the words of
// each point, sign and planet and the sentence models of each family. A model
// is a sentence with fields in braces ("{punto} nel {ord}° decano ..."); a
// family has several models, numbered from 1, from the fullest to the most
// compact, and a text takes the first one that fits its width once filled.

#include <map>
#include <string>
#include <vector>

#include "TextSources.h"

namespace qxtexts {

class Composer {
 public:
  explicit Composer(const std::vector<SourceLine>& fragments);

  // Texts in UTF-8; an empty text when no model fits or a fragment is
  // missing, the reason being added to problems().
  std::string termText(int point, int term, int width);
  std::string decanText(int point, int decan, int width);
  std::string decadeText(int point, int decade, int width);
  std::string mirrorText(int point, int sign, bool contra, int width);
  std::string sheetTermText(int term, int width);

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  using Fields = std::map<std::string, std::string>;

  const std::string& fragment(const std::string& name);
  Fields pointFields(int point);
  Fields signFields(int sign, const std::string& prefix);
  std::string fill(const std::string& model, const Fields& fields, const std::string& what);
  std::string firstFitting(const std::string& family, const Fields& fields, int width, const std::string& what);

  std::map<std::string, std::string> fragments_;
  std::vector<std::string> problems_;
};

// Characters of a UTF-8 text once written in Windows-1252.
int cp1252Length(const std::string& utf8);

}  // namespace qxtexts
