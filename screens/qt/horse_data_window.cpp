/*
 * Shows a horse's record as a dialog. The horse panel is drawn from the form's view on the left,
 * and to its right a sheet holds three text lines, a table of the horse's starts and a note, all
 * taken from the form's sheet. Refresh redraws both parts each time it runs. The OK button, Escape
 * through SetEscapeButton, and closing the window all call ClickOk.
 */
#include "screens/qt/horse_data_window.h"

#include <QHeaderView>
#include <QPushButton>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {

namespace {

// The specified window; the sheet stands to its right.
constexpr int kPanelSide = 3015;  // twips
// The sheet is placed in pixels, while the panel and the OK button are placed in twips through
// TwipRect.
constexpr int kSheetLeft = 208;   // pixels
constexpr int kSheetWidth = 600;
// The lowest the window may be: the note ends at 276 + 48 = 324 pixels.
constexpr int kWindowHeight = 330;
// One column per StartLine field shown: date, race, distance, class, place and prize.
constexpr int kStartColumns = 6;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* SheetLabel(const char* name, QRect where, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(where);
  return label;
}

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "cmdEnter", {QtText("HorseDataWindow", "成績を閉じます。"), "horse-record"});
  SetTip(window, "lblSheetGrades",
         {QtText("HorseDataWindow",
                 "生まれ持った素質（セリ市や種付で見たもの）と成長型です。一生変わりません。"),
          "grades"});
  SetTip(window, "lblSheetCareer",
         {QtText("HorseDataWindow", "年齢と、成長の途中か、成長が終わって衰えていく時期かです。"),
          "growth"});
  SetTip(window, "lblSheetCondition",
         {QtText("HorseDataWindow", "理想の体重との差と、疲れのたまり具合です。"), "fatigue"});
  SetTip(
      window, "lstSheetStarts",
      {QtText("HorseDataWindow", "この馬の出走の一覧です。一行が一回の出走です。"), "horse-sheet"});
  SetTip(window, "lblSheetNote",
         {QtText("HorseDataWindow", "出走の一覧に出ていないことの説明です。"), "horse-sheet"});
}

}  // namespace

HorseDataWindow::HorseDataWindow(HorseDataForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), horseData_(form) {
  // The width is 208 + 600 + 8 = 816 pixels; the height is the panel's side converted to pixels or
  // 330, whichever is larger.
  setFixedSize(kSheetLeft + kSheetWidth + 8, std::max(Px(kPanelSide), kWindowHeight));
  panel_ = new HorsePanelWidget(this);
  panel_->setGeometry(TwipRect(0, 60, kPanelSide, 2280));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdEnter"));
  ok->setGeometry(TwipRect(960, 2460, 1095, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Forward([this] { horseData_.ClickOk(); }); });
  SetEscapeButton(ok);

  // The three text lines stack 22 pixels apart, each 20 tall, above the table, which starts at y
  // 76.
  grades_ = SheetLabel("lblSheetGrades", QRect(kSheetLeft, 8, kSheetWidth, 20), this);
  career_ = SheetLabel("lblSheetCareer", QRect(kSheetLeft, 30, kSheetWidth, 20), this);
  condition_ = SheetLabel("lblSheetCondition", QRect(kSheetLeft, 52, kSheetWidth, 20), this);
  starts_ = new QTableWidget(0, kStartColumns, this);
  starts_->setObjectName(QStringLiteral("lstSheetStarts"));
  starts_->setGeometry(kSheetLeft, 76, kSheetWidth, 196);
  starts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  starts_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table instead of moving between its cells, so the tab order set below runs from
  // OK to the table and on.
  starts_->setTabKeyNavigation(false);
  starts_->verticalHeader()->hide();
  starts_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  starts_->horizontalHeader()->setStretchLastSection(true);
  note_ = SheetLabel("lblSheetNote", QRect(kSheetLeft, 276, kSheetWidth, 48), this);
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTabOrder(ok, starts_);
  TipControls(*this);
}

void HorseDataWindow::Refresh() {
  panel_->Show(horseData_.view);
  ShowSheet(horseData_.sheet);
}

void HorseDataWindow::ShowSheet(const HorseSheetView& sheet) {
  const std::array<std::string, 5>& letters = sheet.grades.letters;
  // The five grade letters fill the format in array order, with the growth type last.
  grades_->setText(
      QtTr("HorseDataWindow", "素質　ＳＰ：%1　ＳＴ：%2　気性：%3　根性：%4　健康：%5　%6")
          .arg(Q(letters[0]), Q(letters[1]), Q(letters[2]), Q(letters[3]), Q(letters[4]),
               Q(sheet.grades.growth)));
  career_->setText(QtTr("HorseDataWindow", "年齢：%1　%2").arg(Q(sheet.age), Q(sheet.stage)));
  condition_->setText(
      QtTr("HorseDataWindow", "体重：理想より%1　疲れ：%2").arg(Q(sheet.weight), Q(sheet.fatigue)));
  starts_->setAccessibleName(QtTr("HorseDataWindow", "出走の一覧"));
  // The headers and the accessible name are set again on every call, so they follow the running
  // language.
  starts_->setHorizontalHeaderLabels(
      {QtTr("HorseDataWindow", "日付"), QtTr("HorseDataWindow", "レース"),
       QtTr("HorseDataWindow", "距離"), QtTr("HorseDataWindow", "格"),
       QtTr("HorseDataWindow", "着順"), QtTr("HorseDataWindow", "賞金（万円）")});
  starts_->setRowCount(static_cast<int>(sheet.starts.size()));
  for (int row = 0; row < starts_->rowCount(); ++row) {
    const StartLine& line = sheet.starts[static_cast<std::size_t>(row)];
    // The pointers list the line's fields in column order, so the column index picks the field
    // directly.
    const std::array<const std::string*, kStartColumns> cells = {
        &line.date, &line.race, &line.distance, &line.raceClass, &line.place, &line.prize};
    for (int column = 0; column < kStartColumns; ++column) {
      auto* item = new QTableWidgetItem(Q(*cells[static_cast<std::size_t>(column)]));
      // Distance, place and prize (columns 2, 4 and 5) align right as figures; date, race and
      // class stay left.
      if (column >= 2 && column != 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      starts_->setItem(row, column, item);
    }
  }
  note_->setText(Q(sheet.note));
}

}  // namespace pg
