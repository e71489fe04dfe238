// The chart window's controls: what each one shows, where it lies in
// proportion to the window, and the toggles of sizes and fonts.

#include "ChartWindowModel.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "ChartWindowUi.h"
#include "TFgrMorva.h"

namespace qx {

namespace {

// Applied to each panel in buildControls. Its selectors match the "panel" and "heading" properties
// that panel() and label() set. The #Memo1 and #BBprivato rules reach those two controls through
// the objectName they get when built.
const char* const kStyle = R"(
QFrame[panel="true"] { background: #1b2129; border: 1px solid #34404e; border-radius: 4px; }
QLabel { color: #cdd6e0; background: transparent; border: none; }
QLabel[heading="true"] { color: #7fd8ff; font-weight: bold; }
QLineEdit { background: #0d1117; color: #f0f3f6; border: 1px solid #30363d; padding: 0px 3px; }
QPlainTextEdit { background: #0d1117; color: #e6edf3; border: 1px solid #30363d; }
QPlainTextEdit#Memo1 { background: #101c24; color: #ffe9a8; }
QPushButton { background: #2b3645; color: #e6edf3; border: 1px solid #3d4b5c; border-radius: 3px; padding: 1px 6px; }
QPushButton:hover { background: #364457; }
QPushButton:pressed { background: #1f6feb; }
QPushButton#BBprivato { background: #5a2630; border-color: #7a3642; }
QComboBox { background: #0d1117; color: #e6edf3; border: 1px solid #30363d; padding: 0px 4px; }
QComboBox QAbstractItemView { background: #0d1117; color: #e6edf3; selection-background-color: #1f6feb; }
QToolButton { background: #2b3645; color: #e6edf3; border: 1px solid #3d4b5c; }
QListWidget { background: #0d1117; color: #e6edf3; }
)";

// The page buttons in their order, with their numbers.
struct PageButtonEntry {
  // The button's objectName.
  const char* name;
  // Decoded with fromCp1252 when the button is built.
  const char* caption;  // Windows-1252
  // Passed to pressPage when the button is clicked.
  int number;
};
// The table's order is the buttons' order in pageButtons_. layoutPanels places them from the top,
// one per row, so reordering entries reorders the column.
constexpr PageButtonEntry kPageButtons[] = {
    {"BBcoordi", "Coordinate Planetarie", kButtonCoordinates},
    {"BBstoffa", "Costituzione (Stoffa)", kButtonConstitution},
    {"BBarchetip", "Struttura Archetipale", kButtonArchetypal},
    {"BBaspetti", "Aspetti Planetari", kButtonAspects},
    {"BBEnergi", "Affinit\xE0 Energetiche", kButtonEnergies},
    {"BBantisce", "Antisce e Contrantisce", kButtonMirrors},
    {"BBdodecate", "Dodecatemorie", kButtonDodecatemoria},
    {"BBvolguine", "Dominante Volguine", kButtonPowers},
    {"BBmaestri", "Maestri", kButtonMasters},
};

// The labels and edits of `PanelDati`.
struct DataEntry {
  // The label's objectName; `edit` is the matching line edit's objectName.
  const char* label;
  const char* caption;  // Windows-1252
  const char* edit;
};
// buildDataPanel places these entries by their position. The first one's edit becomes edNome_, the
// first three get a whole row each, the fourth and fifth share row 3, and the last two share row
// 4. Reordering the entries moves them in the grid, and a table shorter than seven entries would
// index past dataLabels_ and dataEdits_.
constexpr DataEntry kDataEntries[] = {
    {"LabNome", "Soggetto", "EdNome"},
    {"LabData", "Data Nasc", "EdData"},
    {"LabLocal", "Localit\xE0", "EdLocal"},
    {"LabCoordi", "Coordinate", "EdCoordi"},
    {"LabDomif", "Domificazione", "EdDomif"},
    {"LabNodo", "Nodo Lunare", "EdNodo"},
    {"LabJd", "Giorno astronomico JD", "EdJd"},
};

// Tooltip for the three memos whose viewports pass their events through the window's eventFilter.
const char* const kMemoHint = "doppio clic per espandere/ridurre";

// The frame is owned by `parent` through Qt's parent chain. The "panel" property is what the
// stylesheet's QFrame[panel="true"] rule selects on.
QFrame* panel(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setProperty("panel", true);
  return frame;
}

// NoFocus keeps a click from taking the keyboard focus away from the window, which handles keys in
// keyPressEvent.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Read-only memos wrap at the widget's width, at word boundaries where possible and anywhere
// inside a word longer than a line.
QPlainTextEdit* memo(QWidget* parent, const char* name) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(QString::fromLatin1(name));
  m->setReadOnly(true);
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return m;
}

// Only headings get the "heading" property, so only they take the stylesheet's
// QLabel[heading="true"] look.
QLabel* label(QWidget* parent, const char* name, const QString& text, bool heading = false) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  if (heading) l->setProperty("heading", true);
  return l;
}

// The size is passed explicitly because a string_view need not end in a null. The name is also
// kept in the "glyph" property next to the icon.
void setGlyph(QPushButton* b, std::string_view glyph) {
  b->setIcon(buttonGlyph(glyph));
  b->setProperty("glyph", QString::fromLatin1(glyph.data(), qsizetype(glyph.size())));
}

}  // namespace

// The black palette with autoFill paints black every area the canvas and panels leave uncovered.
// buildAssociatedPanel reads model_->panels(), so model_ must exist before this runs.
void TFgrMorva::buildControls() {
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  buildDataPanel();
  buildButtonPanel();
  buildInfoPanel();
  buildTextPanels();
  buildAssociatedPanel();
  buildHiddenControls();
  // The panels' own look, set on each panel so that the message boxes over
  // the window keep the desktop's.
  for (QWidget* p : {panelDati_, panelPulsanti_, panelInfo_, panelBase_, panel3_, panelIlvo_})
    p->setStyleSheet(QString::fromLatin1(kStyle));
  // Last, because applyFonts dereferences controls from every builder: page buttons, data edits,
  // memos, headings, the combo and the panel buttons.
  applyFonts();
}

// Labels in columns 0 and 2, read-only edits in columns 1 and 3. None of them takes focus.
void TFgrMorva::buildDataPanel() {
  panelDati_ = panel(this, "PanelDati");
  auto* grid = new QGridLayout(panelDati_);
  grid->setContentsMargins(6, 5, 6, 5);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  // Pushing in table order keeps index k of dataLabels_ and dataEdits_ matched to kDataEntries[k].
  for (const DataEntry& entry : kDataEntries) {
    auto* l = label(panelDati_, entry.label, fromCp1252(entry.caption));
    auto* edit = new QLineEdit(panelDati_);
    edit->setObjectName(QString::fromLatin1(entry.edit));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    dataLabels_.push_back(l);
    dataEdits_.push_back(edit);
  }
  // The subject's edit; applyFonts gives it a bold font of its own.
  edNome_ = dataEdits_[0];
  // Name, date and place on a line each; coordinates and houses, node and
  // Julian day two to a line.
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(dataLabels_[std::size_t(row)], row, 0);
    // The edit spans one row and three columns, 1 to 3, so these lines reach the panel's right
    // edge.
    grid->addWidget(dataEdits_[std::size_t(row)], row, 1, 1, 3);
  }
  grid->addWidget(dataLabels_[3], 3, 0);
  grid->addWidget(dataEdits_[3], 3, 1);
  grid->addWidget(dataLabels_[4], 3, 2);
  grid->addWidget(dataEdits_[4], 3, 3);
  grid->addWidget(dataLabels_[5], 4, 0);
  grid->addWidget(dataEdits_[5], 4, 1);
  grid->addWidget(dataLabels_[6], 4, 2);
  grid->addWidget(dataEdits_[6], 4, 3);
  // Only the edit columns stretch, and equally, so the label columns keep their hinted width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
}

// The buttons are not put in a layout; layoutPanels gives each one its geometry.
void TFgrMorva::buildButtonPanel() {
  panelPulsanti_ = panel(this, "PanelPulsanti");
  for (const PageButtonEntry& entry : kPageButtons) {
    QPushButton* b = button(panelPulsanti_, entry.name, fromCp1252(entry.caption));
    // The number is copied into each lambda so each button calls pressPage with its own entry's
    // value.
    const int number = entry.number;
    connect(b, &QPushButton::clicked, this, [this, number] { pressPage(number); });
    pageButtons_.push_back(b);
  }
  // Icon only: the caption stays empty and setGlyph supplies the picture, swapped by
  // toggleSizeFont.
  sizeFontButton_ = button(panelPulsanti_, "BBsizeFont", QString());
  sizeFontButton_->setToolTip(QStringLiteral("Ingrandisci/Riduci Caratteri"));
  setGlyph(sizeFontButton_, "AumentaFont");
  connect(sizeFontButton_, &QPushButton::clicked, this, [this] { toggleSizeFont(); });
  returnButton_ = button(panelPulsanti_, "BBprivato", QStringLiteral("Ritorna"));
  returnButton_->setToolTip(QStringLiteral("Ritorna ad AstroMorva"));
  connect(returnButton_, &QPushButton::clicked, this, [this] { close(); });
}

// The message's panel. It shares the band beside the page buttons, and layoutPanels can stretch it
// down over the texts.
void TFgrMorva::buildInfoPanel() {
  panelInfo_ = panel(this, "PanelInfo");
  memo1_ = memo(panelInfo_, "Memo1");
  memo1_->setToolTip(QString::fromLatin1(kMemoHint));
  memo1_->setPlainText(QStringLiteral("INFORMAZIONI:\nLa parte interna dei simboli\nastrologici (cerchietto "
                                      "rosso)\n\u00E8 sensibile al clic del mouse"));
  // Mouse events of a QPlainTextEdit arrive at its viewport, not at the editor itself, so the
  // filter is installed there. This applies to all three filtered memos.
  memo1_->viewport()->installEventFilter(this);
}

// panel3_ takes the same rectangle as panelBase_ and is hidden until needed. When shown, it covers
// the two attribution memos.
void TFgrMorva::buildTextPanels() {
  panelBase_ = panel(this, "PanelBase");
  labSpecific_ = label(panelBase_, "LabSpecific", QStringLiteral("ATTRIBUZIONI SPECIFICHE"), true);
  memoL1_ = memo(panelBase_, "MemoL1");
  labGeneral_ = label(panelBase_, "LabGeneral", QStringLiteral("ATTRIBUZIONI GENERALI"), true);
  memoL2_ = memo(panelBase_, "MemoL2");
  // A fixed square in the panel's top-right corner, beside MemoL1, kept hidden until showPicture
  // shows it.
  image2_ = label(panelBase_, "Image2", QString());
  image2_->setAlignment(Qt::AlignCenter);
  image2_->hide();

  panel3_ = panel(this, "Panel3");
  memoAspetti_ = memo(panel3_, "MemoAspetti");
  memoAspetti_->viewport()->installEventFilter(this);
  memoAspetti_->setToolTip(QString::fromLatin1(kMemoHint));
  closeAspectButton_ = button(panel3_, "BBchiudiAsp", QStringLiteral("Chiudi"));
  aspectFontButton_ = button(panel3_, "BBFont", QStringLiteral("Font +"));
  // Chiudi only hides the panel; aspectExpanded_ keeps its value for the next time the panel is
  // shown.
  connect(closeAspectButton_, &QPushButton::clicked, this, [this] { panel3_->hide(); });
  connect(aspectFontButton_, &QPushButton::clicked, this, [this] { toggleAspectFont(); });
  panel3_->hide();
}

// labPianta_'s heading comes from the model's panel texts, so the caption follows what the model
// holds at build time.
void TFgrMorva::buildAssociatedPanel() {
  panelIlvo_ = panel(this, "PanelIlvo");
  labPianta_ = label(panelIlvo_, "LabPianta", fromCp1252(model_->panels().labPianta), true);
  image1_ = label(panelIlvo_, "Image1", QString());
  image1_->setAlignment(Qt::AlignCenter);
  image1_->hide();
  comboPiante_ = new QComboBox(panelIlvo_);
  comboPiante_->setObjectName(QStringLiteral("ComboBoxPiante"));
  // Editable with a read-only line edit and NoInsert, the combo can display any text put into it,
  // but the user can neither type nor add entries.
  comboPiante_->setEditable(true);
  comboPiante_->setInsertPolicy(QComboBox::NoInsert);
  comboPiante_->lineEdit()->setReadOnly(true);
  comboPiante_->setMaxVisibleItems(20);
  // `activated` is emitted only for the user's choice, not when the code sets the index, so
  // filling or selecting programmatically does not call comboBoxPianteClick.
  connect(comboPiante_, &QComboBox::activated, this, [this](int index) { comboBoxPianteClick(index); });

  // A plain container for two arrow buttons. layoutPanels finds them with findChildren and stacks
  // them, up above down, in one row's height.
  spinButton_ = new QWidget(panelIlvo_);
  spinButton_->setObjectName(QStringLiteral("SpinButton1"));
  auto* up = new QToolButton(spinButton_);
  up->setObjectName(QStringLiteral("SpinButton1Up"));
  up->setArrowType(Qt::UpArrow);
  auto* down = new QToolButton(spinButton_);
  down->setObjectName(QStringLiteral("SpinButton1Down"));
  down->setArrowType(Qt::DownArrow);
  // Up steps back (−1), down steps forward (+1).
  connect(up, &QToolButton::clicked, this, [this] { spin(-1); });
  connect(down, &QToolButton::clicked, this, [this] { spin(1); });

  // currentRowChanged is also emitted on programmatic changes and with −1 when the list is cleared
  // or has no current row. The row ≥ 0 check drops the −1 case only.
  listPiante_ = new QListWidget(panelIlvo_);
  listPiante_->setObjectName(QStringLiteral("ListBoxPiante"));
  listPiante_->hide();
  connect(listPiante_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) comboBoxPianteClick(row);
  });

  memo4_ = memo(panelIlvo_, "Memo4");
  memo3_ = memo(panelIlvo_, "Memo3");
  memo3_->setToolTip(QString::fromLatin1(kMemoHint));
  memo3_->viewport()->installEventFilter(this);
  closeIlvoButton_ = button(panelIlvo_, "BBchiudiIlvo", QStringLiteral("Chiudi"));
  ilvoFontButton_ = button(panelIlvo_, "BBFontIlvo", QStringLiteral("Font +"));
  setGlyph(ilvoFontButton_, "AumentaFont");
  upDownButton_ = button(panelIlvo_, "BBsuGiu", QStringLiteral("Espandi"));
  setGlyph(upDownButton_, "FrecciaGiu");
  // Like panel3_'s Chiudi, this hides the panel without resetting ilvoExpanded_.
  connect(closeIlvoButton_, &QPushButton::clicked, this, [this] { panelIlvo_->hide(); });
  connect(ilvoFontButton_, &QPushButton::clicked, this, [this] { toggleIlvoFont(); });
  connect(upDownButton_, &QPushButton::clicked, this, [this] { toggleIlvoExpansion(); });
  panelIlvo_->hide();
}

// These controls get no signals and exist to be found by objectName. resetToggles finds
// LbExtraPia, LbExtraSeg, ListExtra1 and ListExtra2 with findChild and resets them.
void TFgrMorva::buildHiddenControls() {
  // The search panel and the pathology panel of the window stay hidden in
  // this program; they keep their names and their first texts.
  QFrame* extra = panel(this, "PanelExtra");
  label(extra, "LbExtraPia", QStringLiteral("Qualsiasi"));
  label(extra, "LbExtraSeg", QStringLiteral("Qualsiasi"));
  button(extra, "BBextraOk", QStringLiteral("cerca"));
  extra->hide();
  QFrame* pathologies = panel(this, "PanelSegnaPato");
  label(pathologies, "LabExtra1", QString());
  label(pathologies, "LabExtra2", QString());
  (new QListWidget(pathologies))->setObjectName(QStringLiteral("ListExtra1"));
  (new QListWidget(pathologies))->setObjectName(QStringLiteral("ListExtra2"));
  memo(pathologies, "MemoExtra");
  button(pathologies, "BBchiudiExtra", QStringLiteral("Chiudi"));
  pathologies->hide();
  panel(this, "Panel1")->hide();
  for (const char* name : {"Edit1", "Edit2"}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->hide();
  }
  // Kept in a member so resetToggles can clear it directly.
  listAppoggio_ = new QListWidget(this);
  listAppoggio_->setObjectName(QStringLiteral("ListBoxAppoggio"));
  listAppoggio_->hide();
}

// Pixel sizes, not point sizes, so the result does not follow the screen's DPI. Called again by
// layoutPanels on each layout, since `grow` depends on the height.
void TFgrMorva::applyFonts() {
  // Points as the window's texts are given, grown a little on tall screens.
  const double grow = std::clamp(height() / 900.0, 1.0, 1.4);
  const auto font = [grow](double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    // Example at 1080 high: 8 points × 96/72 × 1.2 = 12.8, rounded to 13 px. At 700 high the same
    // 8 points give 10.67, rounded to 11 px.
    f.setPixelSize(int(std::lround(points * 96 / 72 * grow)));
    f.setBold(bold);
    return f;
  };
  const double buttonsAndData = largeFonts_ ? 10 : 8;
  for (QPushButton* b : pageButtons_) b->setFont(font(buttonsAndData));
  returnButton_->setFont(font(buttonsAndData));
  for (QLabel* l : dataLabels_) l->setFont(font(buttonsAndData));
  for (QLineEdit* e : dataEdits_) e->setFont(font(buttonsAndData));
  // edNome_ is also in dataEdits_; set after the loop, its bold font replaces the one just given.
  // With large fonts it grows to 12, not 10.
  edNome_->setFont(font(largeFonts_ ? 12 : buttonsAndData, true));
  memo1_->setFont(font(9));
  memoL1_->setFont(font(9));
  memoL2_->setFont(font(9));
  for (QLabel* l : {labSpecific_, labGeneral_, labPianta_}) l->setFont(font(8.5, true));
  memoAspetti_->setFont(font(largeAspectFont_ ? 10 : 8));
  memo3_->setFont(font(largeIlvoFont_ ? 10 : 8));
  memo4_->setFont(font(largeIlvoFont_ ? 10 : 8));
  comboPiante_->setFont(font(9));
  for (QPushButton* b : {closeAspectButton_, aspectFontButton_, closeIlvoButton_, ilvoFontButton_, upDownButton_})
    b->setFont(font(8));
}

// The canvas fills the whole window and the panels are placed over it. Fonts go first because the
// sizeHint heights read below depend on them.
void TFgrMorva::layoutPanels() {
  const int w = width(), h = height();
  canvasWidget_->setGeometry(0, 0, w, h);
  applyFonts();
  // Example: a height of 1080 gives 5.14 px per unit, and a gap of round(5.14) = 5 px, never less
  // than 4.
  const double unit = h / 210.0;  // the drawing's logical unit, in pixels
  const int gap = std::max(4, int(std::lround(unit)));
  // The column right of the wheel's square; on a narrow screen it covers the
  // wheel's right edge rather than becoming too narrow to read.
  constexpr int kNarrowest = 330;
  // Example at 1920×1080: left = round(200 × 5.14) + 5 = 1034, and the column is 1920 − 1034 − 5 =
  // 881 px. At 1280×1024 the column would be 295 < 330, so left moves to 1280 − 5 − 330 = 945. The
  // max(0) holds for windows narrower than 335 px.
  int left = int(std::lround(200 * unit)) + gap;
  if (w - left - gap < kNarrowest) left = std::max(0, w - gap - kNarrowest);
  const int columnWidth = std::max(0, w - left - gap);

  const int dataHeight = panelDati_->sizeHint().height();
  panelDati_->setGeometry(left, gap, columnWidth, dataHeight);

  // The page buttons and the help message side by side.
  const int bandTop = gap + dataHeight + gap;
  // 34% of the height for the band; at 1080 that is 367 px. The buttons take 38% of the column's
  // width, 335 of 881 px.
  const int bandHeight = int(std::lround(h * 0.34));
  const int buttonsWidth = int(std::lround(columnWidth * 0.38));
  panelPulsanti_->setGeometry(left, bandTop, buttonsWidth, bandHeight);
  {
    // One row per page button plus a last row for the font and return buttons.
    const int inner = 5, rows = kPageButtonCount + 1;
    // Example with ten rows in a 367 px band: (367 − 10 + 2) / 10 = 35 px. Each button is 2 px
    // shorter than its row, which leaves the gap between buttons.
    const int rowHeight = (bandHeight - 2 * inner + 2) / rows;
    const int bw = buttonsWidth - 2 * inner;
    for (int k = 0; k < kPageButtonCount; ++k)
      pageButtons_[std::size_t(k)]->setGeometry(inner, inner + k * rowHeight, bw, rowHeight - 2);
    const int lastRow = inner + kPageButtonCount * rowHeight;
    // The font button is rowHeight + 6 wide, with its icon 8 px smaller than the row. The return
    // button starts 4 px to its right, and its width keeps its right edge flush with the page
    // buttons above, at inner + bw.
    sizeFontButton_->setGeometry(inner, lastRow, rowHeight + 6, rowHeight - 2);
    sizeFontButton_->setIconSize(QSize(rowHeight - 8, rowHeight - 8));
    returnButton_->setGeometry(inner + rowHeight + 10, lastRow, bw - rowHeight - 10, rowHeight - 2);
  }
  const int infoLeft = left + buttonsWidth + gap;
  const int bottomTop = bandTop + bandHeight + gap;
  // From the band's top to the window's bottom margin. Expanded panels use this height and so
  // cover the texts below the band.
  const int expandedHeight = h - bandTop - gap;
  const int infoHeight = infoExpanded_ ? expandedHeight : bandHeight;
  // The message takes the band's remaining width, right of the buttons after a gap.
  panelInfo_->setGeometry(infoLeft, bandTop, columnWidth - buttonsWidth - gap, infoHeight);
  memo1_->setGeometry(4, 4, panelInfo_->width() - 8, infoHeight - 8);

  // The texts below.
  const int bottomHeight = h - bottomTop - gap;
  panelBase_->setGeometry(left, bottomTop, columnWidth, bottomHeight);
  {
    const int inner = 5;
    const int labelHeight = labSpecific_->sizeHint().height() + 2;
    const int imageSide = std::min(2 * labelHeight + 8, 64);
    // After the margins, two labels and a 4 px gap between the halves, MemoL1 gets half of what
    // remains. MemoL2 takes whatever is left, so an odd pixel goes to the second memo.
    const int usable = bottomHeight - 2 * inner - 2 * labelHeight - 4;
    const int firstHeight = usable / 2;
    labSpecific_->setGeometry(inner, inner, columnWidth - 2 * inner - imageSide - 6, labelHeight);
    image2_->setGeometry(columnWidth - inner - imageSide, inner, imageSide, imageSide);
    // Narrowed by the picture's side plus one margin, so MemoL1 ends `inner` pixels short of
    // image2_ at the panel's right.
    memoL1_->setGeometry(inner, inner + labelHeight, columnWidth - 3 * inner - imageSide, firstHeight);
    const int secondTop = inner + labelHeight + firstHeight + 4;
    labGeneral_->setGeometry(inner, secondTop, columnWidth - 2 * inner, labelHeight);
    memoL2_->setGeometry(inner, secondTop + labelHeight, columnWidth - 2 * inner,
                         bottomHeight - secondTop - labelHeight - inner);
  }

  // The aspect and division texts over them, reduced or expanded upwards.
  {
    // Reduced, panel3_ lies exactly over panelBase_. Expanded, it starts at the band's top and
    // also covers the buttons and the message.
    const int top = aspectExpanded_ ? bandTop : bottomTop;
    const int height = aspectExpanded_ ? expandedHeight : bottomHeight;
    panel3_->setGeometry(left, top, columnWidth, height);
    const int inner = 5, buttonHeight = closeAspectButton_->sizeHint().height();
    // Right-aligned buttons: Chiudi at the far right, and the font button 80 px wide just left of
    // it, with one margin between them.
    closeAspectButton_->setGeometry(columnWidth - inner - 80, inner, 80, buttonHeight);
    aspectFontButton_->setGeometry(columnWidth - 2 * inner - 160, inner, 80, buttonHeight);
    memoAspetti_->setGeometry(inner, 2 * inner + buttonHeight, columnWidth - 2 * inner,
                              height - 3 * inner - buttonHeight);
  }

  // The associated panel, reduced or expanded upwards.
  {
    const int top = ilvoExpanded_ ? bandTop : bottomTop;
    const int height = ilvoExpanded_ ? expandedHeight : bottomHeight;
    panelIlvo_->setGeometry(left, top, columnWidth, height);
    // One row height for the taller of the button and the combo, so the first row's controls line
    // up.
    const int inner = 5, rowHeight = std::max(closeIlvoButton_->sizeHint().height(), comboPiante_->sizeHint().height());
    // Right to left: Chiudi (80 px), Espandi/Riduci (100 px), the font button (90 px), each
    // separated by one margin. The heading takes what is left, never a negative width.
    closeIlvoButton_->setGeometry(columnWidth - inner - 80, inner, 80, rowHeight);
    upDownButton_->setGeometry(columnWidth - 2 * inner - 180, inner, 100, rowHeight);
    ilvoFontButton_->setGeometry(columnWidth - 3 * inner - 270, inner, 90, rowHeight);
    labPianta_->setGeometry(inner, inner, std::max(0, columnWidth - 4 * inner - 270), rowHeight);
    const int secondRow = 2 * inner + rowHeight;
    // On the left the list, 55 units wide, with the spin button 56 units from
    // the panel's edge and the picture under them; on the right the
    // signatures; below, the symptoms.
    // At least 55 units, wider when the column has room, for the long names.
    const int comboWidth = std::min(std::max(int(std::lround(55 * unit)), columnWidth * 2 / 5), columnWidth / 2);
    comboPiante_->setGeometry(inner, secondRow, comboWidth, rowHeight);
    // At least 56 units from the edge, and never over the combo: with a wide combo the spin button
    // moves right, 2 px past it.
    const int spinLeft = std::max(inner + comboWidth + 2, int(std::lround(56 * unit)));
    spinButton_->setGeometry(spinLeft, secondRow, 22, rowHeight);
    // Made by buildAssociatedPanel in the order up then down, so the first child takes the top
    // half and the second the bottom half.
    const auto spinButtons = spinButton_->findChildren<QToolButton*>();
    for (int k = 0; k < spinButtons.size(); ++k)
      spinButtons[k]->setGeometry(0, k * rowHeight / 2, 22, rowHeight / 2);
    // The symptoms memo gets 45 units reduced and 120 expanded, but no more than the panel leaves
    // after three rows (and not below 40 in that bound). Example with a 5.14 px unit reduced: 231
    // px, unless the panel's room is smaller.
    const int memo3Height = std::min(int(std::lround((ilvoExpanded_ ? 120 : 45) * unit)),
                                     std::max(40, height - secondRow - inner - 3 * rowHeight));
    // The signatures memo takes the height left above the symptoms, at least two rows.
    const int memo4Height = std::max(2 * rowHeight, height - secondRow - memo3Height - 2 * inner);
    const int memo4Left = spinLeft + 22 + inner;
    memo4_->setGeometry(memo4Left, secondRow, columnWidth - memo4Left - inner, memo4Height);
    const int imageTop = secondRow + rowHeight + inner;
    // The picture is square, fits below the combo within the signatures memo's height and in the
    // strip left of it, is at most 96 px, and is never negative.
    const int imageSide = std::max(0, std::min({memo4Height - rowHeight - inner, spinLeft + 22 - inner, 96}));
    // Centred horizontally in the strip from `inner` to the spin button's right edge.
    image1_->setGeometry(inner + (spinLeft + 22 - inner - imageSide) / 2, imageTop, imageSide, imageSide);
    memo3_->setGeometry(inner, secondRow + memo4Height + inner, columnWidth - 2 * inner, memo3Height);
  }
}

// Clears only the three expansion flags; the font toggles keep their state. The hidden filter
// labels and lists are found by name and reset, then the layout is recomputed for the reduced
// panels.
void TFgrMorva::resetToggles() {
  ilvoExpanded_ = aspectExpanded_ = infoExpanded_ = false;
  upDownButton_->setText(QStringLiteral("Espandi"));
  setGlyph(upDownButton_, "FrecciaGiu");
  for (const char* name : {"LbExtraPia", "LbExtraSeg"})
    if (auto* filter = findChild<QLabel*>(QString::fromLatin1(name))) filter->setText(QStringLiteral("Qualsiasi"));
  for (const char* name : {"ListExtra1", "ListExtra2"})
    if (auto* list = findChild<QListWidget*>(QString::fromLatin1(name))) list->clear();
  listAppoggio_->clear();
  layoutPanels();
}

// Needs a whole layout, not just applyFonts, because the data panel's hinted height changes with
// the font and every panel below it moves.
void TFgrMorva::toggleSizeFont() {
  largeFonts_ = !largeFonts_;
  setGlyph(sizeFontButton_, largeFonts_ ? "RiduciFont" : "AumentaFont");
  layoutPanels();
}

// applyFonts is enough here: the aspect memo's font is the only change, and no geometry is derived
// from it.
void TFgrMorva::toggleAspectFont() {
  largeAspectFont_ = !largeAspectFont_;
  aspectFontButton_->setText(largeAspectFont_ ? QStringLiteral("Font -") : QStringLiteral("Font +"));
  applyFonts();
}

void TFgrMorva::toggleIlvoFont() {
  largeIlvoFont_ = !largeIlvoFont_;
  ilvoFontButton_->setText(largeIlvoFont_ ? QStringLiteral("Font -") : QStringLiteral("Font +"));
  setGlyph(ilvoFontButton_, largeIlvoFont_ ? "RiduciFont" : "AumentaFont");
  applyFonts();
}

// After the relayout, showPicture gets image1_'s current visibility, since the picture's square
// may have changed with the memos' heights.
void TFgrMorva::toggleIlvoExpansion() {
  ilvoExpanded_ = !ilvoExpanded_;
  upDownButton_->setText(ilvoExpanded_ ? QStringLiteral("Riduci") : QStringLiteral("Espandi"));
  setGlyph(upDownButton_, ilvoExpanded_ ? "FrecciaSu" : "FrecciaGiu");
  layoutPanels();
  showPicture(image1_, image1_->isVisible());
  // Raised only when visible, so the expanded panel lies over panelBase_, the buttons and the
  // message that it now overlaps.
  if (panelIlvo_->isVisible()) panelIlvo_->raise();
}

void TFgrMorva::toggleAspectExpansion() {
  aspectExpanded_ = !aspectExpanded_;
  layoutPanels();
  if (panel3_->isVisible()) panel3_->raise();
}

// Raised only on expanding; reducing leaves the stacking as it is, since the smaller rectangle
// overlaps nothing.
void TFgrMorva::toggleInfoExpansion() {
  infoExpanded_ = !infoExpanded_;
  layoutPanels();
  if (infoExpanded_) panelInfo_->raise();
}

}  // namespace qx
