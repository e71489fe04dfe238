/*
 * Converts between Windows-1252 bytes and QString through UTF-8, the form QString::fromStdString
 * and toStdString use.
 */
#include "QtText.h"

#include "Cp1252.h"

namespace qx {

QString fromCp1252(std::string_view text) { return QString::fromStdString(cp1252ToUtf8(text)); }

std::string toCp1252(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QStringList fromCp1252(const std::vector<std::string>& lines) {
  QStringList out;
  // Reserving once avoids regrowing the list for each line.
  out.reserve(qsizetype(lines.size()));
  for (const std::string& line : lines) out << fromCp1252(line);
  return out;
}

}  // namespace qx
