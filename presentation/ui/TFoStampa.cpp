/*
 * Switches the printer compatibility mode held by PrinterTypeModel. Two panels lie at the same
 * place, and showMode shows only the one for the current mode, each with its button to switch. A
 * successful switch shows the confirmation labels, disables every control and starts a single-shot
 * timer that accepts the dialog after kConfirmationDelay; each show undoes that state and reloads
 * the mode.
 */
#include "TFoStampa.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "PrinterTypeModel.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Builds one sunken panel at a fixed place, with its advice lines stacked over a stretch that
// pushes the button to the bottom centre; the button is returned through the out-parameter for the
// caller to connect.
QFrame* panel(QWidget* parent, const char* name, const QStringList& lines, const QString& buttonName,
              const QString& caption, QPushButton** button) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(12, 12, 396, 214);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(1);
  for (const QString& line : lines) column->addWidget(new QLabel(line, frame));
  column->addStretch(1);
  *button = new QPushButton(caption, frame);
  (*button)->setObjectName(buttonName);
  column->addWidget(*button, 0, Qt::AlignHCenter);
  return frame;
}

}  // namespace

TFoStampa::TFoStampa(const WorkFolder& folder, QWidget* parent)
    : QDialog(parent), model_(std::make_unique<PrinterTypeModel>(folder)) {
  setObjectName(QStringLiteral("FoStampa"));
  setWindowTitle(QStringLiteral("Stampante"));
  setFixedSize(420, 300);

  QPushButton* toEpson = nullptr;
  QPushButton* toStandard = nullptr;
  const QString epson = QStringLiteral("Modifica per Epson");
  const QString standard = QStringLiteral("Ripristina Standard");
  // The button's caption is put into the last advice line, so the two always agree.
  panel1_ = panel(this, "Panel1",
                  {QStringLiteral("Il Programma..."), QStringLiteral("al momento della fornitura, è compatibile con "),
                   QStringLiteral("la maggior parte delle stampanti reperibili"),
                   QStringLiteral("in commercio. Fanno eccezione diversi "),
                   QStringLiteral("tipi Epson, a partire dal Modello 460"),
                   QStringLiteral("Se avete una stampante Epson e non riuscite "),
                   QStringLiteral("a stampare, cliccate \"%1\"").arg(epson)},
                  QStringLiteral("BBEpson"), epson, &toEpson);
  panel2_ = panel(this, "Panel2",
                  {QStringLiteral("Il Programma..."), QStringLiteral("è ora configurato per l'uso con stampanti"),
                   QStringLiteral("Epson modello 460 e successivi"),
                   QStringLiteral("Se durante la stampa riscontrate  l'uscita di un"),
                   QStringLiteral("foglio bianco prima di quello stampato, questa"),
                   QStringLiteral("correzione è superflua. Cliccate quindi sul"),
                   QStringLiteral("pulsante \"%1\"").arg(standard)},
                  QStringLiteral("BBStandard"), standard, &toStandard);
  // Both buttons call toggle; the model decides which mode follows.
  connect(toEpson, &QPushButton::clicked, this, &TFoStampa::toggle);
  connect(toStandard, &QPushButton::clicked, this, &TFoStampa::toggle);

  done_ = new QLabel(QStringLiteral("MODIFICA  ATTUATA !"), this);
  done_->setObjectName(QStringLiteral("LabModifica"));
  done_->setGeometry(14, 234, 200, 20);
  QFont bold = done_->font();
  bold.setBold(true);
  done_->setFont(bold);
  wait_ = new QLabel(QStringLiteral("attendere..."), this);
  wait_->setObjectName(QStringLiteral("LabAttendere"));
  wait_->setGeometry(14, 256, 200, 20);

  back_ = new QPushButton(QStringLiteral("Ritorna a menu"), this);
  back_->setObjectName(QStringLiteral("BBRitorna"));
  back_->setGeometry(280, 250, 128, 30);
  // Ritorna closes with reject; after a switch it is disabled and the timer accepts instead.
  connect(back_, &QPushButton::clicked, this, &QDialog::reject);

  closing_.setSingleShot(true);
  closing_.setInterval(kConfirmationDelay);
  connect(&closing_, &QTimer::timeout, this, &QDialog::accept);
}

TFoStampa::~TFoStampa() = default;

void TFoStampa::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A previous switch left the labels shown and the controls disabled, so both are reset here
  // before the mode is reloaded.
  done_->hide();
  wait_->hide();
  for (QWidget* w : {static_cast<QWidget*>(panel1_), static_cast<QWidget*>(panel2_), static_cast<QWidget*>(back_)})
    w->setEnabled(true);
  runGuarded(this, [this] { model_->load(); });
  showMode();
}

void TFoStampa::showMode() {
  // Mode 1 shows Panel2; any other value shows Panel1.
  const bool compatible = model_->mode() == 1;
  panel1_->setVisible(!compatible);
  panel2_->setVisible(compatible);
}

void TFoStampa::toggle() {
  // When the switch fails, the error is shown and the dialog stays as it was.
  if (!runGuarded(this, [this] { model_->toggle(); })) return;
  done_->show();
  wait_->show();
  showMode();
  // Nothing can be clicked while the timer runs, so a second switch or a reject cannot happen
  // before it accepts.
  panel1_->setEnabled(false);
  panel2_->setEnabled(false);
  back_->setEnabled(false);
  closing_.start();
}

}  // namespace qx
