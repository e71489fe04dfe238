#pragma once
// The widget boundary of the program's texts: the core keeps Windows-1252 byte
// strings, the widgets show QStrings. Every window converts through these two
// (and the list form), so that a byte the code page leaves undefined is
// treated the same way everywhere.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

QString fromCp1252(std::string_view text);
std::string toCp1252(const QString& text);
QStringList fromCp1252(const std::vector<std::string>& lines);

}  // namespace qx
