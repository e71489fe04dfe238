#pragma once
// What the widget tests of the consultation windows share: a working folder
// that is a copy of the installation tree (the authored base), and acting on
// a window's controls as the user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "WorkFolder.h"

namespace qxtest {

class ConsultationWindowTest : public ::testing::Test {
 protected:
  ConsultationWindowTest() { work.copyInstallation(); }

  template <class Widget>
  static Widget* control(const QWidget& window, const QString& name) {
    auto* found = window.findChild<Widget*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
  }
  static QString text(const QWidget& window, const QString& name) {
    return control<QLineEdit>(window, name)->text();
  }
  static QColor base(const QWidget& window, const QString& name) {
    return control<QLineEdit>(window, name)->palette().color(QPalette::Base);
  }
  static QString memo(const QWidget& window, const QString& name) {
    return control<QPlainTextEdit>(window, name)->toPlainText();
  }

  // A click on the item of the list that reads `text` (or begins with it).
  static void clickItem(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
      if (!list->item(i)->text().startsWith(text)) continue;
      list->scrollToItem(list->item(i));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
      return;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
  }
  static void click(const QWidget& window, const QString& button) {
    auto* found = window.findChild<QAbstractButton*>(button);
    ASSERT_TRUE(found) << button.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
  }
  static void doubleClick(const QWidget& window, const QString& edit) {
    QTest::mouseDClick(control<QLineEdit>(window, edit), Qt::LeftButton);
  }

  QApplication& app = testApplication<QApplication>();
  TempFolder work;
  qx::WorkFolder folder{work.path()};
};

inline const QColor kAquaBase(0x00, 0xFF, 0xFF);
inline const QColor kRedBase(0xFF, 0x00, 0x00);

}  // namespace qxtest
