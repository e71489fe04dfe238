// The main window's controls: where each one lies, what it shows and which
// command it runs. The window is laid out by hand at its fixed size of
// 636 x 456.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "QtText.h"
#include "DesktopDocuments.h"
#include "ShellPictures.h"
#include "ShellState.h"
#include "StartUpSteps.h"
#include "TFoMorva.h"

namespace qx {

namespace {

// Sets the roles in every colour group, so the colours hold while the widget is inactive or
// disabled. Both the edit roles (Base, Text) and the plain roles (Window, WindowText) are covered.
QPalette coloured(QPalette palette, const QColor& background, const QColor& text) {
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  return palette;
}

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

// A picture in a label; a plain frame where the picture is missing.
QLabel* addPicture(QWidget* parent, const char* name, const QPixmap& picture, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  if (picture.isNull())
    label->setFrameShape(QFrame::Box);
  else
    label->setPixmap(picture);
  return label;
}

// The choosers: editable combo boxes over fixed items.
QComboBox* addChooser(QWidget* parent, const char* name, const QStringList& items, const QRect& geometry) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setEditable(true);
  // NoInsert keeps typed text out of the item list. The items stay fixed while the edit text can
  // hold anything.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(items);
  combo->setGeometry(geometry);
  return combo;
}

}  // namespace

// Builds each command button. It is disabled, with the not-yet-available tooltip, when its target
// is missing. On click it runs its action through runAction, so any exception ends in the general
// error box.
QPushButton* TFoMorva::addCommand(QWidget* parent, const char* name, const QString& caption,
                                  const QRect& geometry, bool available, std::function<void()> action) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setEnabled(available);
  if (!available) button->setToolTip(QString::fromLatin1(kNotYetAvailable));
  // The action is moved into the lambda, and every click runs that same stored copy.
  connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { runAction(action); });
  return button;
}

void TFoMorva::buildControls() {
  // The window's font, which every control built below inherits.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(12);
  setFont(font);

  buildTopBand();

  // The pages span y 128 to 364, just above the bottom panel, which starts at 368.
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  pages_->setGeometry(6, 128, 624, 236);
  // The pages are created without a parent; addTab reparents them into the tab widget.
  auto* subjects = new QWidget;
  subjects->setObjectName(QStringLiteral("TabSheet1"));
  auto* remedies = new QWidget;
  remedies->setObjectName(QStringLiteral("TabSheet2"));
  auto* accessories = new QWidget;
  accessories->setObjectName(QStringLiteral("TabSheet5"));
  pages_->addTab(subjects, QStringLiteral("Funzioni  Astrologiche"));
  pages_->addTab(remedies, QStringLiteral("Consultazione Rimedi"));
  pages_->addTab(accessories, QStringLiteral("Funzioni Accessorie"));
  buildSubjectPage(subjects);
  buildRemedyPage(remedies);
  buildAccessoryPage(accessories);
  pages_->setCurrentIndex(0);

  buildBottomPanel();
}

void TFoMorva::buildTopBand() {
  banner_ = addPicture(this, "Banner", applicationPicture(QStringLiteral("Banner")), QRect(0, 0, 636, 60));
  logo_ = addPicture(this, "Logo", applicationPicture(QStringLiteral("Logo")), QRect(568, 64, 60, 60));

  // The name button starts empty. Its text comes from the activation's display name, and it is set
  // again from the state as soon as placeAndShow returns.
  nameButton_ = addCommand(this, "BitBtnNomeCognome", QString(), QRect(8, 81, 172, 26),
                           windows_->isBuilt(WindowId::FoNomUte), [this] {
                             placeAndShow(WindowId::FoNomUte, 10);
                             nameButton_->setText(fromCp1252(displayName(state_.userName())));
                           });
  // Tooltips for available commands are set after addCommand, which already gave disabled buttons
  // the not-available tooltip.
  if (nameButton_->isEnabled()) nameButton_->setToolTip(QStringLiteral("Cambia Personalizzazione"));
  addCommand(this, "BBistruz", QStringLiteral("Istruzioni.pdf"), QRect(186, 81, 92, 26),
             windows_->isBuilt(WindowId::FoIstDef), [this] { placeAndShow(WindowId::FoIstDef, 10); });
  // Always enabled: it opens a document from the working folder and needs no window of the table.
  addCommand(this, "BBdispensa", QStringLiteral("Dispensa.pdf"), QRect(284, 81, 92, 26), true,
             [this] { openDocument(this, state_.folder(), "Dispensa.pdf"); });
  QPushButton* updates = addCommand(this, "EdAggiorna", QStringLiteral("Aggiornam."), QRect(382, 81, 76, 26),
                                    windows_->isBuilt(WindowId::FoAggiorna),
                                    [this] { placeAndShow(WindowId::FoAggiorna, 10); });
  if (updates->isEnabled())
    updates->setToolTip(QStringLiteral("Per aggiornare l'elenco Rimedi e relativo utilizzo "));

  usageDates_ = new QComboBox(this);
  usageDates_->setObjectName(QStringLiteral("Cbox1"));
  usageDates_->setEditable(true);
  // Editable only so that it has a line edit to receive the double click; read-only, so nothing
  // can be typed into it.
  usageDates_->lineEdit()->setReadOnly(true);
  usageDates_->setMaxVisibleItems(25);
  usageDates_->setGeometry(464, 82, 96, 24);
  // Filtered so that a double click in its edit hides the list.
  usageDates_->lineEdit()->installEventFilter(this);
}

void TFoMorva::buildSubjectPage(QWidget* page) {
  addLabel(page, QStringLiteral("Soggetto Attualmente selezionato"), QRect(12, 4, 330, 16));

  memoDati_ = new QPlainTextEdit(page);
  memoDati_->setObjectName(QStringLiteral("MemoDati"));
  memoDati_->setReadOnly(true);
  memoDati_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memoDati_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoDati_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoDati_->setPalette(coloured(memoDati_->palette(), QColor(0x00, 0x80, 0x80), Qt::white));
  memoDati_->setGeometry(10, 22, 340, 118);
  // A scroll area's mouse events arrive at its viewport, so the filter goes on the viewport rather
  // than on the memo itself.
  memoDati_->viewport()->installEventFilter(this);

  memoAnnotaz_ = new QPlainTextEdit(page);
  memoAnnotaz_->setObjectName(QStringLiteral("MemoAnnotaz"));
  memoAnnotaz_->setReadOnly(true);
  memoAnnotaz_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoAnnotaz_->setPalette(coloured(memoAnnotaz_->palette(), QColor(0xC0, 0xC0, 0xC0), Qt::black));
  // The annotation memo lies exactly over the data memo and starts hidden. Clicks on the two
  // viewports switch between them.
  memoAnnotaz_->setGeometry(memoDati_->geometry());
  memoAnnotaz_->viewport()->installEventFilter(this);
  memoAnnotaz_->hide();

  // The subject commands.
  struct Command {
    const char* name;
    QString caption;
    WindowId window;
    std::function<void()> action;
  };
  const Command commands[] = {
      {"BitBtnDati", QStringLiteral("Richiamo Nuovo Soggetto"), WindowId::FormRich,
       [this] {
         placeAndShow(WindowId::FormRich, 0);
         // The subject is reloaded as soon as placeAndShow returns; for a dialog, that means after
         // it closes.
         loadCurrentSubject();
       }},
      {"BBProped", QStringLiteral("Modello Propedeutico Interattivo"), WindowId::FgrMorva,
       [this] {
         // The wait cursor is restored on both paths. The catch restores it and then rethrows, so
         // runAction's guard still sees the error.
         QApplication::setOverrideCursor(Qt::WaitCursor);
         try {
           CurrentSubjectView view;
           model_.prepareChartWindow(view);
           showSubject(view);
           showNonModal(WindowId::FgrMorva);
         } catch (...) {
           QApplication::restoreOverrideCursor();
           throw;
         }
         QApplication::restoreOverrideCursor();
       }},
      {"BitBtnInputA", QStringLiteral("Inserim Dati Nascita"), WindowId::FoInputMorva,
       [this] {
         placeAndShow(WindowId::FoInputMorva, 10);
         loadCurrentSubject();
       }},
      {"BitBtnCancel", QStringLiteral("Eliminaz Dati Nascita"), WindowId::FoCancel,
       [this] { placeAndShow(WindowId::FoCancel, 10); }},
      {"BitBtn1", QStringLiteral("Modifica Dati Nascita / Crea Testo"), WindowId::FoModifi,
       [this] { placeAndShow(WindowId::FoModifi, 10); }},
  };
  // Five buttons stacked at x 362, 28 apart, so y runs 4, 32, 60, 88 and 116.
  int y = 4;
  for (const Command& c : commands) {
    addCommand(page, c.name, c.caption, QRect(362, y, 246, 24), windows_->isBuilt(c.window), c.action);
    y += 28;
  }

  auto* sheets = new QGroupBox(QStringLiteral("Grafici Riassuntivi Stampabili"), page);
  sheets->setObjectName(QStringLiteral("PanelGrafici"));
  sheets->setGeometry(10, 146, 598, 58);
  // Each sheet button passes its code and its orientation, 'L' or 'P', to summarySheet. The lambda
  // captures copies because the array is local to this function.
  struct Sheet {
    const char* name;
    QString caption;
    int code;
    char orientation;
  };
  // "Orizzontale 2" leaves out the mutual receptions; that step is the sheet
  // window's own.
  const Sheet sheetCommands[] = {
      {"BBOriz", QStringLiteral("Orizzontale 1 "), kHorizontal1Sheet, 'L'},
      {"BBVert", QStringLiteral("Verticale 1"), kVertical1Sheet, 'P'},
      {"BBoriz2", QStringLiteral("Orizzontale 2"), kHorizontal2Sheet, 'L'},
      {"BBvert2", QStringLiteral("Verticale 2"), kVertical2Sheet, 'P'},
  };
  const bool sheetWindow = windows_->isBuilt(WindowId::FgrNaMorva);
  int x = 12;
  for (const Sheet& s : sheetCommands) {
    addCommand(sheets, s.name, s.caption, QRect(x, 22, 136, 26), sheetWindow,
               [this, code = s.code, orientation = s.orientation] { summarySheet(code, orientation); });
    // Four buttons 136 wide and 146 apart, so x runs 12, 158, 304 and 450.
    x += 146;
  }
}

void TFoMorva::buildRemedyPage(QWidget* page) {
  struct Command {
    const char* name;
    QString caption;
    std::optional<WindowId> window;
    // When a command has a FreshWindow, the click handler uses it in preference to the WindowId.
    std::optional<FreshWindow> fresh = std::nullopt;  // a window created anew at each opening
  };
  const Command commands[] = {
      {"BBSintomi", QStringLiteral("Sintomi"), std::nullopt, FreshWindow::FoSintom1},
      {"BitBtn2", QStringLiteral("Rimedi"), std::nullopt, FreshWindow::FoRimed},
      {"BitBtn3", QStringLiteral("Terapie"), WindowId::FoTerapi},
      {"BitBtn4", QStringLiteral("Database Primario"), WindowId::FoMainArc},
      {"BBaggRep", QStringLiteral("Repertorio Terapie"), WindowId::FoAggRep},
      {"BitBtn5", QStringLiteral("Segnature Astrologiche / S"), WindowId::FoSegnat},
      {"BitBtn6", QStringLiteral("Debilità Astrologiche / T"), WindowId::FoMali},
      {"BitBtn7", QStringLiteral("Piante e Principi Attivi"), WindowId::FoPiante},
      {"BitBtn9", QStringLiteral("Sintesi Psichica"), WindowId::FoSintesi},
      {"BIlvo1", QStringLiteral("Ilvo-1"), WindowId::FoSintom3},
      {"BIlvo2", QStringLiteral("Ilvo-2"), WindowId::FoSintom2},
  };
  int index = 0;
  for (const Command& c : commands) {
    // Three columns 200 apart and rows 47 apart. For example, the eleventh command (index 10) sits
    // in column 1, row 3, at (214, 155).
    const int column = index % 3, row = index / 3;
    // A fresh window always counts as available; a table window counts only when it was built.
    const bool available = c.fresh || (c.window && windows_->isBuilt(*c.window));
    addCommand(page, c.name, c.caption, QRect(14 + column * 200, 14 + row * 47, 188, 34), available,
               [this, window = c.window, fresh = c.fresh] {
                 if (fresh)
                   showChild(windows_->createAnew(*fresh, state_, this));
                 else if (window)
                   showChild(*window);
               });
    ++index;
  }
}

void TFoMorva::buildAccessoryPage(QWidget* page) {
  struct Command {
    const char* name;
    QString caption;
    std::optional<WindowId> window;
    std::function<void()> action;
  };
  const Command commands[] = {
      {"BitBtnVarOrbAsp", QStringLiteral("Variaz Orbite Aspetti"), WindowId::FoOrbMorva,
       [this] { placeAndShow(WindowId::FoOrbMorva, 10); }},
      {"BBCerchio", QStringLiteral("Rotondità Cerchi e Ridimensionamento Schermo"), WindowId::FgrTxtMorva,
       [this] {
         // The state's sheet is set to the calibration sheet before the window is shown.
         state_.selectSheet(kCalibrationSheet);
         showChild(WindowId::FgrTxtMorva);
       }},
      {"BitBtn22", QStringLiteral("Spessore Linee"), WindowId::FoSpeLin,
       [this] { placeAndShow(WindowId::FoSpeLin, 10); }},
      {"BButility", QStringLiteral("Utility Ricerca"), WindowId::FoUtilit,
       [this] { placeAndShow(WindowId::FoUtilit, 10); }},
      {"BBSalva", QStringLiteral("Backup/Ripristino  Dati di Nascita e Testi "), std::nullopt,
       [this] { placeAndShow(windows_->createAnew(FreshWindow::FoBakMod1, state_, this), 10); }},
  };
  int index = 0;
  for (const Command& c : commands) {
    // Two columns 300 apart and rows 60 apart. For example, the fifth command (index 4) sits in
    // column 0, row 2, at (14, 138).
    const int column = index % 2, row = index / 2;
    // A command without a window of the table opens one created anew.
    const bool available = !c.window || windows_->isBuilt(*c.window);
    addCommand(page, c.name, c.caption, QRect(14 + column * 300, 18 + row * 60, 290, 40), available, c.action);
    ++index;
  }
}

void TFoMorva::buildBottomPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel9"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The panel fills the band below the pages, from y 368 to 450 inside the window's 456 pixels of
  // height.
  panel->setGeometry(6, 368, 624, 82);
  panel->setAutoFillBackground(true);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, QColor(0xFE, 0xE2, 0xBA));
  panel->setPalette(colours);

  addLabel(panel, QStringLiteral("Nodo Lunare"), QRect(12, 19, 92, 16));
  comboNodo_ = addChooser(panel, "ComboNodo", {QStringLiteral("VERO"), QStringLiteral("MEDIO")},
                          QRect(12, 37, 92, 26));
  addLabel(panel, QStringLiteral("Orbite Aspetti"), QRect(114, 19, 132, 16));
  QStringList orbItems;
  for (std::string_view item : kOrbComboItems) orbItems << QString::fromLatin1(item.data(), qsizetype(item.size()));
  comboOrb_ = addChooser(panel, "ComboOrb", orbItems, QRect(114, 37, 132, 26));
  // Every edit, typed or chosen from the list, reaches the model through editTextChanged;
  // setChooserText blocks these signals.
  connect(comboNodo_, &QComboBox::editTextChanged, this, &TFoMorva::nodeChooserEdited);
  connect(comboOrb_, &QComboBox::editTextChanged, this, &TFoMorva::orbChooserEdited);
  // Only the node chooser's edit is filtered, for its double click.
  comboNodo_->lineEdit()->installEventFilter(this);

  // Toggles the model's chooser lock, then repaints both choosers and this button's glyph.
  lockButton_ = addCommand(panel, "BBlk", QString(), QRect(254, 36, 28, 28), true, [this] {
    model_.choosers().toggleLock();
    showChooserLock();
  });
  lockButton_->setIconSize(QSize(24, 24));
  lockButton_->setToolTip(QStringLiteral("Sblocca/Blocca"));

  // A tool button rather than a command, but its click still goes through runAction. The two
  // labels beside it forward their clicks to it.
  printerTypeButton_ = new QToolButton(panel);
  printerTypeButton_->setObjectName(QStringLiteral("SBtipoStamp"));
  printerTypeButton_->setGeometry(300, 33, 34, 34);
  printerTypeButton_->setIcon(printerTypeGlyph());
  printerTypeButton_->setIconSize(QSize(24, 24));
  printerTypeButton_->setAutoRaise(true);
  const bool printerWindow = windows_->isBuilt(WindowId::FoStampa);
  printerTypeButton_->setEnabled(printerWindow);
  if (!printerWindow) printerTypeButton_->setToolTip(QString::fromLatin1(kNotYetAvailable));
  connect(printerTypeButton_, &QToolButton::clicked, this,
          [this] { runAction([this] { placeAndShow(WindowId::FoStampa, 10); }); });
  printerTypeLabel1_ = addLabel(panel, QStringLiteral("Tipo"), QRect(338, 34, 80, 16));
  printerTypeLabel2_ = addLabel(panel, QStringLiteral("Stampante"), QRect(338, 50, 80, 16));
  printerTypeLabel1_->installEventFilter(this);
  printerTypeLabel2_->installEventFilter(this);

  openTextButton_ = addCommand(panel, "BBApriTesto", QStringLiteral("Apri Testo"), QRect(440, 36, 100, 28), true,
                               [this] { openSubjectText(); });
  // Stays hidden until a subject with a text name is shown.
  openTextButton_->hide();

  // Created with an empty picture, so it starts framed; showExitPicture then loads the released
  // picture from the working folder.
  exitPicture_ = addPicture(panel, "Image9", QPixmap(), QRect(572, 30, 40, 40));
  exitPicture_->setToolTip(QStringLiteral("Chiudi il Programma"));
  exitPicture_->installEventFilter(this);
  showExitPicture(false);

  // Called last, once both choosers and the lock button exist, so that the first lock look can be
  // applied to them.
  showChooserLock();
}

}  // namespace qx
