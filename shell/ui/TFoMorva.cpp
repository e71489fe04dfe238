/*
 * The main window's behaviour over MainWindowModel: activation, the commands that open child
 * windows, the choosers and the exit picture. Activation hangs on two flags. needsActivation_ is
 * set at construction, on a deactivation outside an activation and when a modal child closes.
 * activateIfNeeded runs runActivation only when an activation is due, none is running and the
 * window is visible. runActivation fills a view from the model, shows it, then shows any
 * restored-file messages and either the error or the usage dates. Chooser edits go to the model at
 * once and are settled later by myIdleHandler from a zero-delay timer.
 */
#include "TFoMorva.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include "QtText.h"
#include "DesktopDocuments.h"
#include "GeneralErrorBox.h"
#include "ShellPictures.h"
#include "ShellState.h"
#include "TFoOrbMorva.h"

namespace qx {

namespace {


void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& name, const QString& text) {
  QMessageBox box(icon, QStringLiteral("QxMorva"), text, QMessageBox::Ok, parent);
  box.setObjectName(name);
  box.exec();
}

// Unpacks a 0xRRGGBB value into its three channels, for example 0x008080 gives red 0, green 128
// and blue 128. Bits above the lowest 24 are ignored.
QColor colourOf(std::uint32_t rgb) { return QColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF); }

}  // namespace

// The title bar has no close or maximise button: the program is left through
// the exit picture.
TFoMorva::TFoMorva(ShellState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      state_(state),
      model_(state) {
  setObjectName(QStringLiteral("FoMorva"));
  setWindowTitle(QString::fromLatin1(kCaption));
  // Client area 636 x 456 with a fixed border, background #DEDEDE.
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));
  setPalette(colours);

  // The other windows of the application, in their order, after this one.
  windows_ = std::make_unique<ChildWindows>(state_, this);
  // "Apri Testo" opens the subject text in the program's own editor, which
  // reads the name handed to it in "FileDum\\DatModif.dum".
  startEditor_ = [this](const QString&) {
    showChild(WindowId::FoReMaiH);
    // The default ignores the path it is given and always reports success, so with it
    // openSubjectText never shows its warning.
    return true;
  };
  // Controls are built only after windows_ exists, because each command button asks it whether its
  // window is built.
  buildControls();
  // A set adopted in the orb window is shown by the chooser at once.
  if (auto* orbWindow = windows_->as<TFoOrbMorva>(WindowId::FoOrbMorva))
    connect(orbWindow, &TFoOrbMorva::orbSetAdopted, this,
            [this](const QString& comboText) { setChooserText(comboOrb_, comboText); });
}

TFoMorva::~TFoMorva() = default;

// --- Activation ---

bool TFoMorva::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      activateIfNeeded();
      break;
    case QEvent::WindowDeactivate:
      // A window opened from here (or another program) took the activation;
      // the next activation reloads everything. Messages shown during an
      // activation do not count: their return must not start another one.
      if (!inActivation_) needsActivation_ = true;
      break;
    default:
      break;
  }
  // Every event still reaches the base class, so tracking activation never swallows the event.
  return QWidget::event(event);
}

void TFoMorva::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first activation runs once the window is shown, even where the window
  // system does not make it the active window.
  QTimer::singleShot(0, this, &TFoMorva::activateIfNeeded);
}

void TFoMorva::activateIfNeeded() {
  // All three conditions guard against re-entry. A message box shown inside runActivation runs its
  // own event loop, and activation events can arrive again while it is open.
  if (needsActivation_ && !inActivation_ && isVisible()) runActivation();
}

void TFoMorva::runActivation() {
  // The due flag is cleared before the work starts. The event handler ignores deactivations while
  // inActivation_ is set, so nothing met inside can queue a second run.
  inActivation_ = true;
  needsActivation_ = false;
  ActivationView view;
  // The failure is held rather than thrown, so the partial view is still shown and inActivation_
  // is reset at the end.
  std::exception_ptr failure;
  try {
    // Full-screen children are resized to the current screen before the model reads the main
    // frame's size.
    sizeFullScreenWindows();
    model_.activate(frameGeometry().width(), frameGeometry().height(), view);
  } catch (...) {
    failure = std::current_exception();
  }
  // Whatever the model filled in before a failure is still shown. A view field left unset leaves
  // its control as it was.
  showActivation(view);
  if (!view.restoredMessages.empty()) {
    QStringList lines;
    for (const std::string& message : view.restoredMessages) lines << fromCp1252(message);
    showMessage(this, QMessageBox::Information, QStringLiteral("MessaggioRipristino"), lines.join('\n'));
  }
  // The model decides whether this error is shown; a false answer leaves it silent.
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      if (model_.activationErrorToShow(error)) showGeneralError(error, this);
    } catch (...) {
      // A non-standard exception becomes a runtime_error, so the model and the box treat it like
      // any other.
      const std::runtime_error unknown("errore sconosciuto");
      if (model_.activationErrorToShow(unknown)) showGeneralError(unknown, this);
    }
  } else {
    // Once per run, after the first activation.
    runGuarded(this, [this] { showUsageDates(); });
  }
  // The counter and the flag are updated whether or not the activation failed. activationDone is
  // emitted last, after every message box has closed.
  ++activationCount_;
  inActivation_ = false;
  emit activationDone();
}

void TFoMorva::sizeFullScreenWindows() {
  // The window's own screen is preferred, then the primary screen. With neither, nothing is
  // resized.
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QSize size = where->geometry().size();
  for (WindowId id : ChildWindows::kFullScreen) {
    QWidget* window = windows_->window(id);
    // Each full-screen window covers the whole screen geometry from its top-left corner, not just
    // the available area.
    window->setGeometry(0, 0, size.width(), size.height());
    // The tool panel lies along the bottom of the screen.
    if (auto* panel = window->findChild<QWidget*>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly))
      panel->setGeometry(0, size.height() - panel->height(), size.width(), panel->height());
  }
}

void TFoMorva::showActivation(const ActivationView& view) {
  if (view.userDisplayName) nameButton_->setText(fromCp1252(*view.userDisplayName));
  if (view.nodeChoice) setChooserText(comboNodo_, fromCp1252(*view.nodeChoice));
  if (view.subject) showSubject(*view.subject);
  // The orb text is followed by the lock look, so both choosers' enabled state and colours match
  // the model's lock.
  if (view.orbComboText) {
    setChooserText(comboOrb_, fromCp1252(*view.orbComboText));
    showChooserLock();
  }
}

void TFoMorva::showSubject(const CurrentSubjectView& view) {
  QStringList lines;
  for (const std::string& line : view.lines) lines << fromCp1252(line);
  memoDati_->setPlainText(lines.join('\n'));
  memoAnnotaz_->setPlainText(fromCp1252(view.annotation));
  // Apri Testo is offered only when the subject has a text name.
  openTextButton_->setVisible(view.textName.has_value());
}

void TFoMorva::showUsageDates() {
  // An empty result means there is nothing to update this time, and the list keeps its items.
  const auto dates = model_.updateUsageLogOnce();
  if (!dates) return;
  usageDates_->clear();
  // Only the first 10 characters of each entry are listed; an entry shorter than that is kept
  // whole.
  for (const std::string& date : *dates) usageDates_->addItem(fromCp1252(date.substr(0, 10)));
  // The last entry is selected. On an empty list this index is -1, which leaves the combo with no
  // current item.
  usageDates_->setCurrentIndex(usageDates_->count() - 1);
}

void TFoMorva::loadCurrentSubject() {
  CurrentSubjectView view;
  try {
    // What the model filled in before failing is still shown, and then the error goes on to the
    // caller's guard.
    model_.loadCurrentSubject(view);
  } catch (...) {
    showSubject(view);
    throw;
  }
  showSubject(view);
}

// --- Commands ---

void TFoMorva::runAction(const std::function<void()>& action) { runGuarded(this, action); }

void TFoMorva::placeAndShow(WindowId id, int margin) { placeAndShow(windows_->window(id), margin); }

void TFoMorva::placeAndShow(QWidget* child, int margin) {
  // Pending window messages first, then the main window's place as it is now.
  QCoreApplication::processEvents();
  const QRect frame = frameGeometry();
  // The position is stored in the state because placeChildWindow works from the state's main
  // geometry.
  state_.setMainWindowPosition(frame.left(), frame.top());
  // A window not shown yet has no frame: take the main window's.
  const QSize childSize = child->testAttribute(Qt::WA_WState_Created)
                              ? child->frameGeometry().size()
                              : child->size() + (frame.size() - size());
  // The child's outer size goes to placeChildWindow together with the margin, and it returns the
  // top-left corner. For example, a 300 x 200 window not yet created, under a main frame 8 wider
  // and 30 taller than its client area, counts as 308 x 230.
  const WindowPosition at = placeChildWindow(state_.mainGeometry(), childSize.width(), childSize.height(), margin);
  child->move(at.left, at.top);
  showChild(child);
}

void TFoMorva::showChild(WindowId id) { showChild(windows_->window(id)); }

void TFoMorva::showChild(QWidget* child) {
  // A dialog runs modally in its own loop and is followed at once by childClosed. Any other window
  // is shown application-modal and this call returns straight away.
  if (auto* dialog = qobject_cast<QDialog*>(child)) {
    dialog->exec();
    childClosed();
  } else {
    child->setWindowModality(Qt::ApplicationModal);
    child->show();
  }
}

void TFoMorva::childClosed() {
  // Whatever the child changed on disk is shown by the activation that its
  // closing brings, or by this one where the window system brings none.
  needsActivation_ = true;
  QTimer::singleShot(0, this, &TFoMorva::activateIfNeeded);
}

void TFoMorva::showNonModal(WindowId id) {
  QWidget* window = windows_->window(id);
  // The modality is set at every opening, so the window is non-modal whatever it was given before.
  window->setWindowModality(Qt::NonModal);
  window->show();
  window->raise();
  window->activateWindow();
}

void TFoMorva::summarySheet(int sheetCode, char orientation) {
  CurrentSubjectView view;
  // The model prepares the sheet and fills the subject view, which is shown before the sheet
  // window opens.
  model_.prepareSummarySheet(sheetCode, orientation, view);
  showSubject(view);
  showNonModal(WindowId::FgrNaMorva);
}

void TFoMorva::openSubjectText() {
  // An exception from the hand-off stops the command before any editor is started, and the
  // caller's guard shows it.
  const std::filesystem::path path = model_.handOffTextForEditing();
  const QString file = QString::fromStdString(path.string());
  if (!startEditor_(file))
    showMessage(this, QMessageBox::Warning, QStringLiteral("MessaggioTesto"),
                QStringLiteral("Nessun editor disponibile per aprire il testo \"%1\".").arg(file));
}

void TFoMorva::showChooserLock() {
  // The lock state picks one look. It is applied to both choosers in all three colour groups, so
  // it holds whether the window is active or inactive and whether the chooser is enabled or
  // disabled.
  const ChooserLook look = chooserLook(model_.choosers().locked());
  for (QComboBox* combo : {comboNodo_, comboOrb_}) {
    combo->setEnabled(look.enabled);
    QPalette colours = combo->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        colours.setColor(group, role, colourOf(look.background));
      for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        colours.setColor(group, role, colourOf(look.text));
    }
    combo->setPalette(colours);
    // An editable combo's line edit has its own palette, so it is coloured as well.
    if (combo->lineEdit()) combo->lineEdit()->setPalette(colours);
  }
  // The glyph is stored as a property as well as drawn as the icon, so the current lock glyph can
  // be read from the button.
  const QString glyph = QString::fromLatin1(look.glyph.data(), qsizetype(look.glyph.size()));
  lockButton_->setIcon(glyphIcon(glyph));
  lockButton_->setProperty("glyph", glyph);
}

void TFoMorva::setChooserText(QComboBox* combo, const QString& text) {
  // Signals are blocked so that setting the text does not call the chooser-edited handlers back
  // into the model.
  const QSignalBlocker quiet(combo);
  const int index = combo->findText(text);
  // A matching item is selected first; setEditText then shows the text even when it matches no
  // item.
  if (index >= 0) combo->setCurrentIndex(index);
  combo->setEditText(text);
}

void TFoMorva::orbChooserEdited(const QString& text) {
  model_.choosers().orbChooserChanged(toCp1252(text));
  // The idle step runs once control returns to the event loop. Several quick edits each queue a
  // timer, and the pending-work check lets only real work run.
  QTimer::singleShot(0, this, &TFoMorva::myIdleHandler);
}

void TFoMorva::nodeChooserEdited(const QString& text) {
  model_.choosers().nodeChooserChanged(toCp1252(text));
  QTimer::singleShot(0, this, &TFoMorva::myIdleHandler);
}

void TFoMorva::nodeChooserDoubleClicked() {
  // The model decides the text after a double click. Because the text is set with signals blocked,
  // the idle handler has to be queued here by hand.
  setChooserText(comboNodo_, fromCp1252(model_.choosers().nodeChooserDoubleClicked()));
  QTimer::singleShot(0, this, &TFoMorva::myIdleHandler);
}

void TFoMorva::myIdleHandler() {
  // A queued timer that finds no pending work returns without doing anything.
  if (!model_.choosers().idleWorkPending()) return;
  runAction([this] {
    // Both choosers' current texts are handed over together, converted to the model's code page.
    const IdleOutcome outcome =
        model_.choosers().runIdleHandler(toCp1252(comboNodo_->currentText()), toCp1252(comboOrb_->currentText()));
    if (outcome.nodeChooserText) setChooserText(comboNodo_, fromCp1252(*outcome.nodeChooserText));
    if (outcome.orbChooserText) setChooserText(comboOrb_, fromCp1252(*outcome.orbChooserText));
    if (outcome.errorMessage)
      showMessage(this, QMessageBox::Critical, QStringLiteral("MessaggioOrbite"), fromCp1252(*outcome.errorMessage));
  });
}

void TFoMorva::showExitPicture(bool pressed) {
  const QPixmap picture = exitPicture(state_.folder(), pressed);
  exitPicture_->setPixmap(picture);
  // A missing picture leaves a boxed frame, so the exit area stays visible and clickable.
  exitPicture_->setFrameShape(picture.isNull() ? QFrame::Box : QFrame::NoFrame);
}

bool TFoMorva::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == exitPicture_) {
    if (type == QEvent::MouseButtonPress) {
      // The press only shows the pressed picture and is consumed, so the label never sees it.
      showExitPicture(true);
      return true;
    }
    if (type == QEvent::MouseButtonRelease) {
      showExitPicture(false);
      // The window is closed before programEnded is emitted.
      close();
      emit programEnded();
      return true;
    }
  } else if (watched == memoDati_->viewport() && type == QEvent::MouseButtonRelease) {
    // A click on the data memo shows the annotation memo over it, in the same place. A click on
    // the annotation memo hides it again. Neither click is consumed.
    memoAnnotaz_->show();
    memoAnnotaz_->raise();
  } else if (watched == memoAnnotaz_->viewport() && type == QEvent::MouseButtonRelease) {
    memoAnnotaz_->hide();
  } else if (watched == comboNodo_->lineEdit() && type == QEvent::MouseButtonDblClick) {
    nodeChooserDoubleClicked();
    return true;
  } else if (watched == usageDates_->lineEdit() && type == QEvent::MouseButtonDblClick) {
    // A double click hides the date list; showUsageDates refills the list but never shows it
    // again.
    usageDates_->hide();
    return true;
  } else if ((watched == printerTypeLabel1_ || watched == printerTypeLabel2_) &&
             type == QEvent::MouseButtonRelease) {
    // A click on either label acts as a click on the button.
    if (printerTypeButton_->isEnabled()) printerTypeButton_->click();
    // The label click is consumed even when the button is disabled.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qx
