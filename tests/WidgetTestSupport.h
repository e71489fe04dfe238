#pragma once
// What every widget test needs: the one application object of the test
// program (TestApplication.h), finding a control by its name, typing and
// double-clicking as a user does, and a catcher that answers the message
// boxes a window shows.

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "TestApplication.h"

namespace qxtest {

// A control of `window` by its object name; a missing one fails the test.
template <class Widget>
Widget* child(QWidget* window, const char* name) {
  auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// A double-click on a list line as the mouse makes it: a click, then the
// second press.
inline void doubleClickRow(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The texts of a list's lines.
inline QStringList listTexts(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Typing as the user does; `selectAll` first presses Ctrl+A. Letters beyond
// ASCII ("ò") go with their own key code and text, which keyClicks lacks.
inline void typeInto(QWidget* widget, const QString& text, bool selectAll = false) {
  if (selectAll) QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
  }
}

// Runs `act` on the modal dialog of class Dialog as soon as it is shown (from
// within its own event loop), once; `which` picks one dialog among those of
// the class. The way to drive a window that another window opens modally.
template <class Dialog>
void onModal(std::function<void(Dialog*)> act, std::function<bool(Dialog*)> which = {}) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act, which] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog && (!which || which(dialog))) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start(10);
}

// Answers every message box that comes up while it lives, recording what
// each one showed. With `owner`, it also does what a desktop's window manager
// does and the offscreen platform does not: the box takes the activation
// from its owner and gives it back when it closes.
class MessageCatcher {
 public:
  struct Shown {
    QString text;
    QString name;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };

  explicit MessageCatcher(QWidget* owner = nullptr) {
    QObject::connect(&timer_, &QTimer::timeout, [this, owner] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown.push_back({box->text(), box->objectName(), box->icon(), box->standardButtons()});
      texts << box->text();
      names << box->objectName();
      if (owner) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(owner, &deactivate);
      }
      box->accept();
      if (owner)
        QTimer::singleShot(0, owner, [owner] {
          QEvent activate(QEvent::WindowActivate);
          QApplication::sendEvent(owner, &activate);
        });
    });
    timer_.start(10);
  }

  std::vector<Shown> shown;
  QStringList texts;  // the texts of `shown`, in order
  QStringList names;  // their object names

 private:
  QTimer timer_;
};

}  // namespace qxtest
