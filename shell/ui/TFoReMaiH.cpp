/*
 * A resizable modal window for editing one plain text through a TextEditorModel. Each menu command
 * is a single QAction, shared with the toolbar and the window's shortcuts. Every non-spontaneous
 * show runs `activate`, which asks the model for the handed-off text; `showText` then loads it and
 * refreshes the caption, status bar and font choosers. Saving passes the editor's plain text,
 * encoded by `toCp1252`, to the model, so font changes never reach the file. `mayLeaveText` guards
 * every path that would drop a modified text: new, open, dropped file and close.
 */
#include "TFoReMaiH.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "QtText.h"
#include "GeneralErrorBox.h"
#include "TextRuler.h"

namespace qx {

namespace {


// The drive the captions of the program's own texts name: the platform has
// no drive letters, and the program's folder stands for the first disk.
constexpr char kProgramDrive = 'C';

const QColor kEditorColour(0xE2, 0xE2, 0xE2);
const QColor kAqua(0x00, 0xFF, 0xFF);

// Runs a modal Yes/No/Cancel question with Yes as the default and returns the button pressed.
// Because a Cancel button is present, Escape answers Cancel. The object name lets tests find the
// box.
QMessageBox::StandardButton ask(QWidget* parent, const char* name, const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("QxMorva"), text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setObjectName(QString::fromLatin1(name));
  box.setDefaultButton(QMessageBox::Yes);
  return QMessageBox::StandardButton(box.exec());
}

// The platform's own overwrite prompt is turned off because `saveAs` asks its own overwrite
// question. Without this flag the user would be asked twice.
QString defaultSaveFile(QWidget* parent, const QString& startFolder) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva come"), startFolder,
                                      QStringLiteral("Testi (*.txt);;Tutti i file (*)"), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

}  // namespace

// `chooseSaveFile_` starts as the platform dialog, with this window as parent. Tests replace it
// through `setSaveFileChooser`.
TFoReMaiH::TFoReMaiH(const WorkFolder& folder, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      model_(folder),
      chooseSaveFile_([this](const QString& start) { return defaultSaveFile(this, start); }) {
  setObjectName(QStringLiteral("FoReMaiH"));
  setModal(true);
  setAcceptDrops(true);
  resize(780, 560);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  editor_ = new QTextEdit(this);
  editor_->setObjectName(QStringLiteral("Editor"));
  editor_->setAcceptRichText(false);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = editor_->palette();
  colours.setColor(QPalette::Base, kEditorColour);
  editor_->setPalette(colours);
  // The text font of a new window: a typewriter face at the platform's size.
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::TypeWriter);
  editor_->setFont(courier);
  // Drag and drop events reach the editor's viewport, not the QTextEdit itself. `eventFilter`
  // therefore has to watch the viewport to catch dropped files.
  editor_->viewport()->installEventFilter(this);

  // Widgets stack in the order they are added: the menu bar set through `setMenuBar` goes on top,
  // then the toolbar, the ruler, the editor and the status bar.
  buildMenuAndToolbar(outer);
  ruler_ = new TextRuler(editor_, this);
  outer->addWidget(ruler_);
  // A stretch of 1 gives the editor all the extra height when the window is resized.
  outer->addWidget(editor_, 1);

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar"));
  status->setSizeGripEnabled(true);
  position_ = new QLabel(status);
  position_->setObjectName(QStringLiteral("StatusPosition"));
  position_->setFixedWidth(120);
  modified_ = new QLabel(status);
  modified_->setObjectName(QStringLiteral("StatusModified"));
  modified_->setFixedWidth(60);
  modified_->setAlignment(Qt::AlignCenter);
  info_ = new QLabel(status);
  info_->setObjectName(QStringLiteral("StatusInfo"));
  info_->setFixedWidth(50);
  status->addWidget(position_);
  status->addWidget(modified_);
  status->addWidget(info_);
  outer->addWidget(status);

  connect(editor_, &QTextEdit::cursorPositionChanged, this, &TFoReMaiH::showPosition);
  connect(editor_, &QTextEdit::selectionChanged, this, &TFoReMaiH::showPosition);
  connect(editor_->document(), &QTextDocument::modificationChanged, this, &TFoReMaiH::showModified);
  // Cut, copy, undo and paste are re-enabled whenever the selection, the undo stack or the
  // clipboard changes.
  connect(editor_, &QTextEdit::copyAvailable, this, [this] { updateEditCommands(); });
  connect(editor_, &QTextEdit::undoAvailable, this, [this] { updateEditCommands(); });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateEditCommands(); });
  connect(editor_, &QTextEdit::currentCharFormatChanged, this, &TFoReMaiH::showCurrentFont);

  // Fills the caption, status bar and command states before the first show. `activate` refreshes
  // them again.
  showCaption();
  showPosition();
  showModified(false);
  updateEditCommands();
}

// Each action is added both to its menu and to the window itself, so its shortcut works anywhere
// in the window.
QAction* TFoReMaiH::menuAction(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  menu->addAction(action);
  QWidget::addAction(action);
  return action;
}

void TFoReMaiH::buildMenuAndToolbar(QLayout* layout) {
  auto* menus = new QMenuBar(this);
  menus->setObjectName(QStringLiteral("MainMenu"));
  layout->setMenuBar(menus);

  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  QAction* fresh = menuAction(file, "ActionNuovo", QStringLiteral("&Nuovo"), QKeySequence(Qt::CTRL | Qt::Key_N));
  QAction* open = menuAction(file, "ActionApri", QStringLiteral("&Apri..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* save = menuAction(file, "ActionSalva", QStringLiteral("&Salva"), QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* saveAs = menuAction(file, "ActionSalvaCome", QStringLiteral("salva come"), {});
  QAction* print = menuAction(file, "ActionStampa", QStringLiteral("Stam&Pa"), QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  QAction* exit = menuAction(file, "ActionFine", QStringLiteral("Fine E&Xit"), QKeySequence(Qt::ALT | Qt::Key_X));
  // These three stay in the menu hidden, and the toolbar table below skips them too.
  for (QAction* hidden : {fresh, open, saveAs}) hidden->setVisible(false);

  QMenu* edit = menus->addMenu(QStringLiteral("&Modifica"));
  undo_ = menuAction(edit, "ActionAnnulla", QStringLiteral("&Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  edit->addSeparator();
  cut_ = menuAction(edit, "ActionTaglia", QStringLiteral("&Taglia"), QKeySequence(Qt::CTRL | Qt::Key_X));
  copy_ = menuAction(edit, "ActionCopia", QStringLiteral("&Copia"), QKeySequence(Qt::CTRL | Qt::Key_C));
  paste_ = menuAction(edit, "ActionIncolla", QStringLiteral("&Incolla"), QKeySequence(Qt::CTRL | Qt::Key_V));
  edit->addSeparator();
  QAction* font = menuAction(edit, "ActionFont", QStringLiteral("&Font..."), {});

  // The question comes first, and answering Cancel leaves everything as it was. `clear` marks the
  // document modified, so the flag is reset afterwards.
  connect(fresh, &QAction::triggered, this, [this] {
    if (!mayLeaveText()) return;
    model_.setUntitled();
    editor_->clear();
    editor_->document()->setModified(false);
    showCaption();
  });
  connect(open, &QAction::triggered, this, [this] {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Apri"),
        QString::fromStdString(model_.folder().resolve(kEditorTextsFolder).string()),
        QStringLiteral("Testi (*.txt);;Tutti i file (*)"));
    if (!path.isEmpty()) openFile(path);
  });
  // The local QAction named `save` hides the member function here, so the call needs `this->`.
  connect(save, &QAction::triggered, this, [this] { this->save(); });
  connect(saveAs, &QAction::triggered, this, [this] { this->saveAs(); });
  connect(print, &QAction::triggered, this, &TFoReMaiH::print);
  connect(exit, &QAction::triggered, this, &TFoReMaiH::close);
  // The edit commands act directly on the editor. `updateEditCommands` decides when each one is
  // enabled.
  connect(undo_, &QAction::triggered, editor_, &QTextEdit::undo);
  connect(cut_, &QAction::triggered, editor_, &QTextEdit::cut);
  connect(copy_, &QAction::triggered, editor_, &QTextEdit::copy);
  connect(paste_, &QAction::triggered, editor_, &QTextEdit::paste);
  connect(font, &QAction::triggered, this, &TFoReMaiH::chooseFont);

  // The toolbar: the same commands, with their hints.
  auto* tools = new QToolBar(this);
  tools->setObjectName(QStringLiteral("ToolBar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(tools);
  // Every entry gets its toolbar text and tooltip even when hidden. Only visible entries are put
  // on the toolbar, with a separator after "Stampa" and after "Copia".
  const struct {
    QAction* action;
    QString text;
    QString hint;
    bool visible;
  } buttons[] = {
      {fresh, QStringLiteral("Nuovo"), QStringLiteral("Crea Nuovo File"), false},
      {open, QStringLiteral("Apri"), QStringLiteral("Apri un File Esistente"), false},
      {save, QStringLiteral("Salva"), QStringLiteral("Salva il File Attuale"), true},
      {print, QStringLiteral("Stampa"), QStringLiteral("Stampa il File Attuale"), true},
      {cut_, QStringLiteral("Taglia"), QStringLiteral("Elimina Parte Selezionata"), true},
      {copy_, QStringLiteral("Copia"), QStringLiteral("Copia Parte Selezionata"), true},
      {paste_, QStringLiteral("Incolla"), QStringLiteral("Incolla"), true},
      {undo_, QStringLiteral("Annulla"), QStringLiteral("Annulla Ultima Operazione"), true},
  };
  for (const auto& b : buttons) {
    b.action->setIconText(b.text);
    b.action->setToolTip(b.hint);
    if (!b.visible) continue;
    tools->addAction(b.action);
    if (b.action == print || b.action == copy_) tools->addSeparator();
  }
  tools->addSeparator();
  fontName_ = new QFontComboBox(tools);
  fontName_->setObjectName(QStringLiteral("FontName"));
  fontName_->setToolTip(QStringLiteral("Nome del Font"));
  fontName_->setMaxVisibleItems(10);
  fontName_->setFixedWidth(200);
  fontSize_ = new QSpinBox(tools);
  fontSize_->setObjectName(QStringLiteral("FontSize"));
  fontSize_->setToolTip(QStringLiteral("Grandezza Font"));
  // Sizes are whole points from 4 to 96.
  fontSize_->setRange(4, 96);
  for (QWidget* chooser : {static_cast<QWidget*>(fontName_), static_cast<QWidget*>(fontSize_)}) {
    QPalette aqua = chooser->palette();
    aqua.setColor(QPalette::Base, kAqua);
    aqua.setColor(QPalette::Text, Qt::black);
    chooser->setPalette(aqua);
  }
  tools->addWidget(fontName_);
  tools->addWidget(fontSize_);
  // `textActivated` fires only when the user picks a family. `valueChanged` fires on any change,
  // which is why `showCurrentFont` blocks it while syncing.
  connect(fontName_, &QFontComboBox::textActivated, this, &TFoReMaiH::fontNameChosen);
  connect(fontSize_, &QSpinBox::valueChanged, this, &TFoReMaiH::fontSizeChosen);
}

// --- Opening ---

void TFoReMaiH::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore. Only shows requested by the
  // program reload the text.
  if (event->spontaneous()) return;  // back from being minimised
  activate();
}

void TFoReMaiH::activate() {
  // This replaces the constructor's typewriter font for every activation. Setting it as the
  // document default means the text loaded next is drawn in it.
  QFont face(QStringLiteral("Arial Narrow"));
  face.setPointSize(12);
  editor_->setFont(face);
  editor_->document()->setDefaultFont(face);
  TextEditorModel::Opened opened;
  // If the model throws, `runGuarded` reports the error and the editor is emptied. `opened` keeps
  // its constructed state and is still passed to `showText`.
  if (!runGuarded(this, [&] { opened = model_.openHandedOff(); })) {
    editor_->clear();
    editor_->document()->setModified(false);
  }
  showText(opened);
  editor_->setFocus();
}

// Three cases: with a text, the editor is replaced and the cursor goes to the start; with only a
// message, the editor is emptied; with neither, the editor keeps what it has. In every case the
// modified flag is cleared, so loading never counts as an edit. The warning appears only after the
// window is refreshed.
void TFoReMaiH::showText(const TextEditorModel::Opened& opened) {
  if (opened.text) {
    editor_->setPlainText(fromCp1252(*opened.text));
    editor_->moveCursor(QTextCursor::Start);
  } else if (opened.message) {
    editor_->clear();
  }
  editor_->document()->setModified(false);
  showCaption();
  showPosition();
  showCurrentFont();
  ruler_->showParagraph();
  if (opened.message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("QxMorva"), fromCp1252(*opened.message), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("MessaggioTesto"));
    box.exec();
  }
}

// Returns false when the user keeps the current text, when the model throws, or when the model
// gives no text.
bool TFoReMaiH::openFile(const QString& path) {
  if (!mayLeaveText()) return false;
  TextEditorModel::Opened opened;
  if (!runGuarded(this, [&] { opened = model_.openPath(std::filesystem::path(path.toStdString())); })) return false;
  showText(opened);
  return opened.text.has_value();
}

// --- What the window shows ---

void TFoReMaiH::showCaption() { setWindowTitle(fromCp1252(editorCaption(model_.fileName(), kProgramDrive))); }

void TFoReMaiH::showPosition() {
  const QTextCursor cursor = editor_->textCursor();
  position_->setText(
      QString::fromStdString(cursorPositionText(cursor.blockNumber() + 1, cursor.positionInBlock() + 1)));
  updateEditCommands();
}

void TFoReMaiH::showModified(bool modified) {
  modified_->setText(modified ? QString::fromLatin1(kModifiedMark) : QString());
}

// The blockers stop `setCurrentFont` and `setValue` from emitting signals. Without them, showing
// the font would merge it back into the text as a new format.
void TFoReMaiH::showCurrentFont() {
  // The font at the cursor, the text's own where the text sets none.
  const QFont font = editor_->currentFont();
  const QSignalBlocker quietName(fontName_);
  const QSignalBlocker quietSize(fontSize_);
  fontName_->setCurrentFont(font);
  // A font set in pixels reports a point size of -1, which leaves the spin box unchanged. A point
  // size of 11.6 shows as 12.
  if (font.pointSizeF() > 0) fontSize_->setValue(qRound(font.pointSizeF()));
}

void TFoReMaiH::updateEditCommands() {
  const bool selected = editor_->textCursor().hasSelection();
  cut_->setEnabled(selected);
  copy_->setEnabled(selected);
  undo_->setEnabled(editor_->document()->isUndoAvailable());
  paste_->setEnabled(editor_->canPaste());
}

// --- Saving, printing, fonts ---

bool TFoReMaiH::save() {
  // An untitled text goes through "salva come" instead.
  if (model_.untitled()) return saveAs();
  // If the write fails, the modified flag stays set, so leaving will still ask about the text.
  if (!runGuarded(this, [this] { model_.save(toCp1252(editor_->toPlainText())); })) return false;
  editor_->document()->setModified(false);
  return true;
}

bool TFoReMaiH::saveAs() {
  const QString start = QString::fromStdString(model_.folder().resolve(kEditorTextsFolder).string());
  const QString path = chooseSaveFile_(start);
  if (path.isEmpty()) return false;
  // Only Yes overwrites an existing file. No or Cancel abandon the save, and the text stays
  // modified.
  if (QFileInfo::exists(path) &&
      ask(this, "DomandaSovrascrivi", fromCp1252(overwriteQuestion(toCp1252(path)))) != QMessageBox::Yes)
    return false;
  if (!runGuarded(this, [&] { model_.saveAs(std::filesystem::path(path.toStdString()), toCp1252(editor_->toPlainText())); }))
    return false;
  editor_->document()->setModified(false);
  showCaption();
  return true;
}

// The job is named after the current file. The result is false only when the printer ends in its
// error state.
bool TFoReMaiH::printTo(QPrinter& printer) {
  printer.setDocName(fromCp1252(model_.fileName()));
  editor_->document()->print(&printer);
  return printer.printerState() != QPrinter::Error;
}

void TFoReMaiH::print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("DialogoStampa"));
  // A cancelled print dialog prints nothing. The result of `printTo` is not used here.
  if (dialog.exec() != QDialog::Accepted) return;
  runGuarded(this, [&] { printTo(printer); });
}

void TFoReMaiH::chooseFont() {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, editor_->currentFont(), this, QStringLiteral("Font"));
  if (!chosen) return;
  QTextCharFormat format;
  format.setFont(font);
  // Merging applies the font to the selection or, with no selection, to the text typed next at the
  // cursor. It never reaches the saved file.
  editor_->mergeCurrentCharFormat(format);
}

void TFoReMaiH::fontNameChosen(const QString& family) {
  QTextCharFormat format;
  format.setFontFamilies({family});
  editor_->mergeCurrentCharFormat(format);
  // Focus goes back to the text after a pick in the combo box.
  editor_->setFocus();
}

void TFoReMaiH::fontSizeChosen(int size) {
  QTextCharFormat format;
  format.setFontPointSize(size);
  editor_->mergeCurrentCharFormat(format);
}

// --- Leaving ---

bool TFoReMaiH::mayLeaveText() {
  if (!editor_->document()->isModified()) return true;
  switch (ask(this, "DomandaSalva", fromCp1252(saveChangesQuestion(model_.fileName())))) {
    case QMessageBox::Yes: return save();
    case QMessageBox::No: return true;
    default: return false;
  }
}

// The title bar's close, Esc and "Fine E&Xit" all come here (a dialog's close
// rejects it); the question may keep the window open.
void TFoReMaiH::reject() {
  if (!mayLeaveText()) return;
  QDialog::reject();
}

bool TFoReMaiH::eventFilter(QObject* watched, QEvent* event) {
  // A file dropped on the text opens it; other drops are the editor's.
  if (watched == editor_->viewport()) {
    if (event->type() == QEvent::DragEnter) {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      if (drag->mimeData()->hasUrls()) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData()->hasUrls()) {
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (!urls.isEmpty() && urls.front().isLocalFile()) openFile(urls.front().toLocalFile());
        drop->acceptProposedAction();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qx
