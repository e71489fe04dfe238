#pragma once
// What the widget tests of the maintenance windows share: a small base in a
// temporary working folder, acting on controls as the user does, and an
// answerer of the message boxes a window asks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "../MaintenanceTestSupport.h"
#include "WidgetTestSupport.h"

namespace qxtest {

// Answers every message box that comes up while it lives with `answer` (or
// its only button), recording what each one said and its name.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) {
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->text();
      names << box->objectName();
      icons.push_back(box->icon());
      QAbstractButton* button = box->button(answer);
      if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
      if (button) button->click();
    });
    timer_.start(10);
  }

  QStringList texts;
  QStringList names;
  std::vector<QMessageBox::Icon> icons;

 private:
  QTimer timer_;
};

class MaintenanceWindowTest : public ::testing::Test {
 protected:
  template <class Widget>
  static Widget* control(const QWidget& window, const QString& name) {
    auto* found = window.findChild<Widget*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
  }
  static QString text(const QWidget& window, const QString& name) { return control<QLineEdit>(window, name)->text(); }
  static QString memo(const QWidget& window, const QString& name) {
    return control<QPlainTextEdit>(window, name)->toPlainText();
  }
  static bool enabled(const QWidget& window, const QString& name) {
    return control<QWidget>(window, name)->isEnabled();
  }
  static bool visible(const QWidget& window, const QString& name) {
    return control<QWidget>(window, name)->isVisible();
  }
  static void click(const QWidget& window, const QString& button) {
    auto* found = window.findChild<QAbstractButton*>(button);
    ASSERT_TRUE(found) << button.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
  }
  // A click on the list's line that begins with `text`.
  static void clickLine(const QWidget& window, const QString& text, bool twice = false) {
    auto* list = control<QListWidget>(window, "ListBox1");
    for (int i = 0; i < list->count(); ++i) {
      if (!list->item(i)->text().startsWith(text)) continue;
      list->scrollToItem(list->item(i));
      const QPoint at = list->visualItemRect(list->item(i)).center();
      // A double click is a click and then the second press (QTest's double
      // click alone does not reach a list as the user's does).
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      return;
    }
    ADD_FAILURE() << "no line " << text.toStdString();
  }
  static QStringList lines(const QWidget& window) {
    QStringList out;
    auto* list = control<QListWidget>(window, "ListBox1");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // Types at the end of an edit or a memo.
  static void typeAtEnd(QWidget* widget, const QString& typed) {
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->end(false);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->moveCursor(QTextCursor::End);
    typeInto(widget, typed);
  }

  QApplication& app = testApplication<QApplication>();
  RemedyBaseFolder base;
};

}  // namespace qxtest
