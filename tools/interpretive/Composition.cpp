/*
 * Composes the term, decan, decade and antiscion texts by filling sentence models with fragment
 * words. Composer keeps the fragments by key. Each public text method builds a map of field values
 * from point and sign fragments, plus numbers derived from its index. It then hands that map to
 * firstFitting, which tries the numbered models of a family in order through fill. The first
 * non-empty result whose Windows-1252 length is within the width is kept. A missing fragment, a
 * bad model or a family with nothing that fits is appended to problems_ rather than stopping the
 * work, so callers read problems() after composing every text.
 */
#include "Composition.h"

#include "Cp1252.h"
#include "TextKeys.h"

namespace qxtexts {

namespace {

// fragment returns a reference for a missing name too, so the empty value must outlive the call; a
// namespace-scope string gives it that.
const std::string kEmpty;

// Whether the Italian ordinal of n begins with a vowel ("ottavo",
// "undicesimo"), which elides the article before it: "nell'8°",
// "dell'XI casa".
bool startsWithVowelSound(int n) { return n == 8 || n == 11; }

}  // namespace

// Counts bytes after conversion because each Windows-1252 character is one byte. For example "8°"
// is three UTF-8 bytes but counts as two here.
int cp1252Length(const std::string& utf8) { return int(qx::utf8ToCp1252(utf8).size()); }

Composer::Composer(const std::vector<SourceLine>& fragments) {
  for (const SourceLine& f : fragments) {
    // emplace keeps the first text of a repeated key; each later one is only reported.
    if (!fragments_.emplace(f.key, f.text).second)
      problems_.push_back("frammenti.txt:" + std::to_string(f.lineNumber) + ": fragment " + f.key + " given twice");
  }
}

const std::string& Composer::fragment(const std::string& name) {
  const auto it = fragments_.find(name);
  if (it != fragments_.end()) return it->second;
  // A missing fragment becomes an empty value plus a problem. The composed text may still fit and
  // be returned, so the gap shows only in problems().
  problems_.push_back("frammenti.txt: missing fragment " + name);
  return kEmpty;
}

Composer::Fields Composer::pointFields(int point) {
  const std::string p = "punto." + pointCode2(point) + ".";
  return {{"punto", fragment(p + "nome")},
          {"delpunto", fragment(p + "del")},
          {"funzione", fragment(p + "funzione")},
          {"lafunzione", fragment(p + "lafunzione")}};
}

Composer::Fields Composer::signFields(int sign, const std::string& prefix) {
  const std::string s = "segno." + signCode2(sign) + ".";
  return {{prefix + "segno", fragment(s + "nome")}, {prefix + "delsegno", fragment(s + "del")}};
}

// Copies the literal text between fields and replaces each {name} with its value. A '}' with no
// '{' before it is copied as text. A '{' inside a field, as in "{a{b}", becomes part of the name
// "a{b" and so is unknown. Any error returns an empty string, which firstFitting treats as not
// fitting, so it moves on to the next model.
std::string Composer::fill(const std::string& model, const Fields& fields, const std::string& what) {
  std::string text;
  std::size_t i = 0;
  while (i < model.size()) {
    const std::size_t open = model.find('{', i);
    if (open == std::string::npos) {
      text += model.substr(i);
      break;
    }
    const std::size_t close = model.find('}', open);
    if (close == std::string::npos) {
      problems_.push_back(what + ": unclosed field in model \"" + model + "\"");
      return {};
    }
    text += model.substr(i, open - i);
    const std::string name = model.substr(open + 1, close - open - 1);
    const auto it = fields.find(name);
    if (it == fields.end()) {
      problems_.push_back(what + ": unknown field {" + name + "} in model \"" + model + "\"");
      return {};
    }
    text += it->second;
    i = close + 1;
  }
  return text;
}

std::string Composer::firstFitting(const std::string& family, const Fields& fields, int width,
                                   const std::string& what) {
  // Models must be numbered 1, 2, 3 without gaps: the search stops at the first missing number, so
  // models after a gap are never tried.
  for (int n = 1;; ++n) {
    const auto it = fragments_.find(family + "." + std::to_string(n));
    if (it == fragments_.end()) break;
    const std::string text = fill(it->second, fields, what);
    // For example, with width 40, model 1 filled to 52 characters and model 2 to 38, model 2 is
    // returned. Models past the first fitting one are not filled at all.
    if (!text.empty() && cp1252Length(text) <= width) return text;
  }
  // Also reached when the family has no model 1, or when every model failed in fill.
  problems_.push_back(what + ": no model of " + family + " fits in " + std::to_string(width) + " characters");
  return {};
}

std::string Composer::termText(int point, int term, int width) {
  Fields fields = pointFields(point);
  // Five terms per house. Term 23 gives house 5, fifth 3 (family termine.3) and next house 6; term
  // 60 gives house 12, and next wraps to 1.
  const int house = (term - 1) / 5 + 1;
  const int fifth = (term - 1) % 5 + 1;
  const int next = house % 12 + 1;
  fields["num"] = std::to_string(term);
  // Only 8 and 11 elide the article, so term 8 gives "nell'8°" and term 3 gives "nel 3°".
  fields["nelnum"] = (startsWithVowelSound(term) ? "nell'" : "nel ") + std::to_string(term) + "\u00B0";
  fields["casa"] = romanNumeral(house);
  fields["dellacasa"] = (startsWithVowelSound(house) ? "dell'" : "della ") + romanNumeral(house) + " casa";
  fields["lacasasucc"] = (startsWithVowelSound(next) ? "l'" : "la ") + romanNumeral(next);
  // The problem label uses the unpadded term number, while the key built by the corpus pads it to
  // two digits.
  return firstFitting("termine." + std::to_string(fifth), fields, width, pointCode4(point) + std::to_string(term));
}

std::string Composer::sheetTermText(int term, int width) {
  const int house = (term - 1) / 5 + 1;
  const int fifth = (term - 1) % 5 + 1;
  // Sheet models get only {num} and {casa}, so a sheet model naming a point field fails as
  // unknown.
  const Fields fields{{"num", std::to_string(term)}, {"casa", romanNumeral(house)}};
  return firstFitting("foglio.termine." + std::to_string(fifth), fields, width, "term " + std::to_string(term));
}

std::string Composer::decanText(int point, int decan, int width) {
  Fields fields = pointFields(point);
  // Three decans per sign: decan 14 gives sign 5 and ord 2.
  const int sign = (decan - 1) / 3 + 1;
  const int ruler = decanRuler(decan);
  // merge never overwrites an existing key. The point and sign field names differ, so every field
  // survives.
  fields.merge(signFields(sign, ""));
  fields["ord"] = std::to_string((decan - 1) % 3 + 1);
  const std::string r = "punto." + pointCode2(ruler) + ".";
  fields["reggente"] = fragment(r + "nome");
  fields["delreggente"] = fragment(r + "del");
  fields["dalreggente"] = fragment(r + "dal");
  fields["agg1"] = fragment(r + "agg1");
  fields["agg2"] = fragment(r + "agg2");
  fields["forte"] = fragment(r + "forte");
  // A decan ruled by the point itself draws on its own family, decano.proprio.
  const std::string family = ruler == point ? "decano.proprio" : "decano";
  return firstFitting(family, fields, width, pointCode3(point) + "Dec" + std::to_string(decan));
}

std::string Composer::decadeText(int point, int decade, int width) {
  Fields fields = pointFields(point);
  const int sign = (decade - 1) / 3 + 1;
  const int third = (decade - 1) % 3 + 1;
  // The colouring sign's name fields carry the prefix "sotto", giving {sottosegno} and
  // {sottodelsegno} beside the plain sign's {segno}.
  const int colour = decadeSign(decade);
  fields.merge(signFields(sign, ""));
  fields.merge(signFields(colour, "sotto"));
  fields["ord"] = std::to_string(third);
  const std::string c = "segno." + signCode2(colour) + ".";
  fields["agg1"] = fragment(c + "agg1");
  fields["agg2"] = fragment(c + "agg2");
  // The first third of each sign uses the decade.pura family; the other two use decade.
  const std::string family = third == 1 ? "decade.pura" : "decade";
  return firstFitting(family, fields, width, pointDecadeCode(point) + std::to_string(decade));
}

std::string Composer::mirrorText(int point, int sign, bool contra, int width) {
  Fields fields = pointFields(point);
  fields.merge(signFields(sign, ""));
  const std::string s = "segno." + signCode2(sign) + ".";
  fields["tema"] = fragment(s + "tema");
  fields["deltema"] = fragment(s + "deltema");
  fields["daltema"] = fragment(s + "daltema");
  fields["neltema"] = fragment(s + "neltema");
  // The problem label has the same form as the key the corpus builds for this text.
  const std::string family = contra ? "contrantiscio" : "antiscio";
  return firstFitting(family, fields, width, pointCode3(point) + (contra ? "Ca" : "An") + signCode3(sign));
}

}  // namespace qxtexts
