#pragma once
// The application object. Every window event runs inside `notify`. The
// windows run their slots and handlers through the guard of the general error
// box (runGuarded), so no error should leave them; one that does all the same
// is the last net's: it ends that action in the general error box instead of
// ending the program, and is counted, so that tests can tell it happened.

#include <QApplication>

namespace qx {

class QxApplication : public QApplication {
  Q_OBJECT

 public:
  QxApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Errors that reached `notify` (a slot or handler without its guard).
  int escapedErrors() const { return escapedErrors_; }

 private:
  int escapedErrors_ = 0;
};

}  // namespace qx
