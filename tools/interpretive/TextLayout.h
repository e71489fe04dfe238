#pragma once
// Column layouts of the installed interpretive texts. All widths count
// Windows-1252 characters (one byte each).

namespace qxtexts {

// "OpzioneT\\SpgPianSpe.Txt" and "OpzioneT\\SpgPianCan.Txt": the key
// left-aligned in columns 1-21, blank-padded, the text from column 22.
inline constexpr int kSpecificKeyColumns = 21;

// A specific text is one line. The chart window shows 60 characters of the
// texts of a clicked point (70 on its term, decan and decade lists), so every
// specific text fits in 60.
inline constexpr int kSpecificWidth = 60;

// The term texts of the summary sheets, written in font 2 (about 4.3 units to
// the em) beside the planet symbol: 38 characters stay within about 75 units,
// which both sheets leave free to the right of their term block.
inline constexpr int kSheetTermWidth = 40;

// "OpzioneT\\SpgPian.txt" and "OpzioneT\\SpgSegni.txt": a two-letter code in
// columns 1-2, a blank, the text in columns 4-83; a paragraph break is a line
// holding the code alone.
inline constexpr int kGeneralCodeColumns = 3;
inline constexpr int kGeneralWidth = 80;

// "OpzioneT\\SpgSegnSpe.txt": the seven-character key in columns 1-20, the
// text in columns 21-70.
inline constexpr int kSignMirrorKeyColumns = 20;
inline constexpr int kSignMirrorWidth = 50;

// "Appoggio\\Messaggi.txt": the help messages are shown line by line in the
// chart window's narrow information memo.
inline constexpr int kMessageWidth = 32;
inline constexpr int kMessages = 33;

}  // namespace qxtexts
