/*
 * Converts texts between records, which keep Windows-1252 with CR LF line breaks, and memos, which
 * keep single line feeds.
 */
#include "EditableTexts.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "ConsultationControls.h"

namespace qx {

QString memoText(std::string_view stored) {
  QString text = fromCp1252(stored);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string storedText(const QString& memo) {
  QString text = memo;
  // Collapsing pairs first stops an existing CR LF from becoming CR CR LF: "a\r\nb\nc" becomes
  // "a\nb\nc", then "a\r\nb\r\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return toCp1252(text);
}

std::string storedText(const QPlainTextEdit* memo) { return storedText(memo->toPlainText()); }

void showInMemo(QPlainTextEdit* memo, std::string_view stored) {
  const QSignalBlocker quiet(memo);
  memo->setPlainText(memoText(stored));
}

}  // namespace qx
