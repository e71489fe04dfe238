#pragma once
// Texts crossing between a record and an editable memo: a record keeps a line
// break as CR LF (Windows-1252), a memo as one line feed.

#include <QString>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace qx {

// A stored text as a memo shows it.
QString memoText(std::string_view stored);
// What a memo holds, as a record stores it.
std::string storedText(const QString& memo);
std::string storedText(const QPlainTextEdit* memo);

// Shows a stored text in a memo without the memo's change signals, so that
// only what the user types counts as an edit.
void showInMemo(QPlainTextEdit* memo, std::string_view stored);

}  // namespace qx
