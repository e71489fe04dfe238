#pragma once
// What the widget tests of the consultation windows share: a working folder
// holding the installed knowledge base, finding a window's controls by name,
// clicking a list's lines as the user does, and reading the installed base
// independently of the windows' models.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"

namespace qxtest {

// A copy of the installation tree as working folder.
class InstalledBase {
 public:
  InstalledBase() { temp_.copyInstallation(); }
  const std::filesystem::path& path() const { return temp_.path(); }
  qx::WorkFolder folder() const { return qx::WorkFolder(temp_.path()); }

 private:
  TempFolder temp_;
};

template <class Widget>
Widget* control(const QWidget& window, const char* name) {
  auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

inline QString text(const QWidget& window, const char* name) { return control<QLineEdit>(window, name)->text(); }

inline QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// A mouse click (or a double click) on line `row` of a list, brought into view first.
inline void clickRow(QListWidget* list, int row, bool twice = false) {
  ASSERT_GE(row, 0);
  ASSERT_LT(row, list->count());
  list->scrollToItem(list->item(row));
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline int rowOf(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return i;
  ADD_FAILURE() << "no line " << text.toStdString();
  return -1;
}

inline QString qt(const std::string& cp1252) { return QString::fromStdString(qx::cp1252ToUtf8(cp1252)); }

}  // namespace qxtest
