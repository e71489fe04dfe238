/*
 * Lets the user set the line-thickness factor through LineThicknessModel: the arrows and Reset
 * step the model at once, each show reloads it, and the edit is filled from the model's text
 * converted from CP1252. The typed text is handed to the model only in done, which every way of
 * closing passes through; a refusal keeps the dialog open.
 */
#include "TFoSpeLin.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "QtText.h"
#include "LineThicknessModel.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {


QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TFoSpeLin::TFoSpeLin(const WorkFolder& folder, QWidget* parent)
    : QDialog(parent), model_(std::make_unique<LineThicknessModel>(folder)) {
  setObjectName(QStringLiteral("FoSpeLin"));
  setWindowTitle(QStringLiteral("Spessore Linee"));
  setFixedSize(300, 270);

  addLabel(this, QStringLiteral("Fattore spessore lineee"), QRect(16, 14, 170, 20));
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("EditSpeLin"));
  // At most four characters can be typed.
  edit_->setMaxLength(4);
  edit_->setGeometry(16, 36, 70, 26);

  auto* spin = new QFrame(this);
  spin->setObjectName(QStringLiteral("SpinButton1"));
  spin->setGeometry(92, 34, 24, 30);
  auto* up = new QToolButton(spin);
  up->setObjectName(QStringLiteral("SpinButton1Up"));
  up->setArrowType(Qt::UpArrow);
  up->setGeometry(0, 0, 24, 15);
  auto* down = new QToolButton(spin);
  down->setObjectName(QStringLiteral("SpinButton1Down"));
  down->setArrowType(Qt::DownArrow);
  down->setGeometry(0, 15, 24, 15);
  // Up steps by +1 (Increase), down by -1 (Decrease).
  connect(up, &QToolButton::clicked, this, [this] { step(+1); });
  connect(down, &QToolButton::clicked, this, [this] { step(-1); });
  addLabel(this, QStringLiteral("aumenta"), QRect(122, 32, 60, 16));
  addLabel(this, QStringLiteral("riduci"), QRect(122, 48, 60, 16));

  auto* reset = new QPushButton(QStringLiteral("Reset"), this);
  reset->setObjectName(QStringLiteral("BBReset"));
  reset->setGeometry(200, 34, 84, 28);
  connect(reset, &QPushButton::clicked, this, [this] {
    runGuarded(this, [this] { model_->step(LineThicknessStep::Reset); });
    // Shown again even when the reset failed, so the edit matches the factor in force.
    showFactor();
  });

  const char* advice[] = {"Questa possibilità è destinata a", "chi non ottiene dei grafici zodiacali",
                          "con lineee sufficientemente spesse.", "in fase di stampa.",
                          "Aumentando il fattore, aumenta lo", "spessore delle linee.",
                          "Il valore ottimale deve essere", "ottenuto sperimentalmente."};
  // Eight advice lines of 17 pixels, starting at 78, end at 214, above the Ritorna button at 228.
  int y = 78;
  for (const char* line : advice) {
    addLabel(this, QString::fromUtf8(line), QRect(16, y, 270, 17));
    y += 17;
  }

  auto* back = new QPushButton(QStringLiteral("&Ritorna "), this);
  back->setObjectName(QStringLiteral("BBRitorna"));
  back->setGeometry(200, 228, 84, 28);
  // Default button, so Enter accepts and so goes through done.
  back->setDefault(true);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

TFoSpeLin::~TFoSpeLin() = default;

void TFoSpeLin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  runGuarded(this, [this] { model_->load(); });
  showFactor();
}

void TFoSpeLin::showFactor() { edit_->setText(fromCp1252(model_->text())); }

void TFoSpeLin::step(int direction) {
  runGuarded(this, [&] {
    model_->step(direction > 0 ? LineThicknessStep::Increase : LineThicknessStep::Decrease);
  });
  showFactor();
}

// Esc, the title bar and Ritorna all reach here through accept or reject, whatever result they
// carry.
void TFoSpeLin::done(int result) {
  std::string message;
  bool taken = false;
  const bool ran = runGuarded(this, [&] { taken = model_->closeWith(toCp1252(edit_->text()), message); });
  // If runGuarded caught an error, the dialog still closes; only a refusal by the model keeps it
  // open.
  if (ran && !taken) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Spessore Linee"), fromCp1252(message), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("MessaggioSpessore"));
    box.exec();
    showFactor();
    // The edit shows the factor in force again, selected so that typing replaces it.
    edit_->selectAll();
    edit_->setFocus();
    return;
  }
  showFactor();
  QDialog::done(result);
}

}  // namespace qx
