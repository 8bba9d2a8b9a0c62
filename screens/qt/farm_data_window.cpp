/*
 * Lays out the farm career dialog on a fixed twip grid. The career lines sit on the left, the G1
 * checklist on the right, the OK button under them, and the money statement below. The statement
 * is a table of ledger kinds with this year's and last year's columns, followed by an upkeep line
 * and a loan line. TipControls and Refresh find several controls again by the object names the
 * constructor gives them, so those names must stay in step. Refresh copies each FarmDataView field
 * into its widget. A non-empty ledger note is shown in the table's place.
 */
#include "screens/qt/farm_data_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include "platform/qt/qt_texts.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

QLabel* Label(const QString& text, QWidget* parent, const QString& name = {}) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

// A label whose text follows the language.
QLabel* Caption(TextSource text, QWidget* parent, const QString& name = {}) {
  return Worded(Label({}, parent, name), text);
}

// A line of labels starting at the left edge of `area`.
void Line(QWidget* parent, QRect area, std::initializer_list<QWidget*> widgets) {
  // The holder takes over the labels once the layout adopts them. findChild still reaches them,
  // because its search is recursive by default.
  auto* holder = new QWidget(parent);
  holder->setGeometry(area);
  auto* line = new QHBoxLayout(holder);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  for (QWidget* widget : widgets) line->addWidget(widget);
  // The trailing stretch packs the labels against the left edge, whatever the width of the line.
  line->addStretch();
}

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "lblTitle",
         {QtText("FarmDataWindow", "牧場の始まりからの成績です。"), "farm-record"});
  SetTip(window, "lblYear",
         {QtText("FarmDataWindow", "牧場を始めてから何年目かです。"), "farm-record"});
  SetTip(window, "lblPrice",
         {QtText("FarmDataWindow", "牧場の馬が獲得した賞金の合計です（万円）。"), "prizes"});
  // The run count and the three placings read as one figure, so all four labels share one tip.
  for (const char* name : {"lblRace", "lblWin1", "lblWin2", "lblWin3"}) {
    SetTip(window, name,
           {QtText("FarmDataWindow",
                   "牧場の馬の出走数、１着、２着、３着の数です（出走数-１着-２着-３着）。"),
            "farm-record"});
  }
  SetTip(window, "lblWin0",
         {QtText("FarmDataWindow", "Ｇ１レースで勝った数です。"), "farm-record"});
  SetTip(window, "lblRate",
         {QtText("FarmDataWindow", "出走数のうち勝った割合です。"), "farm-record"});
  SetTip(
      window, "lblG1",
      {QtText("FarmDataWindow",
              "23のＧ１レースです。勝ったレースに印がつきます。全部勝つと難しさが１段上がります。"),
       "difficulty"});
  // These names are looked up, not kept, so TipControls has to run after the constructor has
  // created every race caption and check.
  for (int k = 0; k < kG1Races; ++k) {
    SetTips({window.findChild<QWidget*>(QStringLiteral("lblRaceName%1").arg(k)),
             window.findChild<QWidget*>(QStringLiteral("lblCheck%1").arg(k))},
            {QtText("FarmDataWindow", "Ｇ１レースです。印は、この段階でもう勝ったレースです。"),
             "difficulty"});
  }
  SetTip(window, "cmdEnter", {QtText("FarmDataWindow", "通算成績を閉じます。"), "farm-record"});
  SetTip(window, "lblMoney",
         {QtText("FarmDataWindow", "今年と昨年、牧場のお金が何に入り、何に出ていったかです。"),
          "farm-money"});
  SetTip(window, "tblMoney",
         {QtText("FarmDataWindow",
                 "収入は＋、支出は−で、万円で表します。年は週を進めて年が明けるまでです。"),
          "farm-money"});
  SetTip(window, "lblUpkeep",
         {QtText("FarmDataWindow", "毎週、牧場のすべての馬（仔馬と繁殖牝馬も）にかかる費用です。"),
          "farm-money"});
  SetTip(window, "lblLoan",
         {QtText("FarmDataWindow", "６年目から15年目の年末に、毎年5000万円ずつ返済します。"),
          "farm-money"});
  SetTip(window, "lblLedgerNote",
         {QtText("FarmDataWindow", "収支の記録について知らせます。"), "farm-money"});
  TipCaptionsLikeTheirFigures(window);
}

}  // namespace

FarmDataWindow::FarmDataWindow(FarmDataForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), farmData_(form) {
  // The money statement is added below the record, which keeps its place and size: a table of
  // the kinds, then the upkeep and the loan each on a line of its own.
  constexpr int kWindowWidth = 7095, kRecordHeight = 3735, kTableHeight = 3150;
  // All figures are twips, as TwipRect takes them: the statement is 7095 - 480 = 6615 wide, and
  // the upkeep line starts at 3735 + 360 + 3150 = 7245.
  constexpr int kStatementWidth = kWindowWidth - 480;
  constexpr int kUpkeepTop = kRecordHeight + 360 + kTableHeight;
  constexpr int kLoanTop = kUpkeepTop + 540, kLoanHeight = 660;
  // The loan line starts at 7245 + 540 = 7785, so the window is 7785 + 660 + 180 = 8625 twips
  // high.
  setFixedSize(Px(kWindowWidth), Px(kLoanTop + kLoanHeight + 180));

  // The career lines fill the left half: a long game's record runs to four-digit figures.
  constexpr int kLinesLeft = 240, kLinesWidth = 3000;
  auto* title = Caption(QtText("FarmDataWindow", "通算成績"), this, QStringLiteral("lblTitle"));
  title->setGeometry(TwipRect(120, 240, 3000, 300));
  title->setAlignment(Qt::AlignCenter);
  year_ = Label({}, this, QStringLiteral("lblYear"));
  price_ = Label({}, this, QStringLiteral("lblPrice"));
  races_ = Label({}, this, QStringLiteral("lblRace"));
  rate_ = Label({}, this, QStringLiteral("lblRate"));
  // wins_[0] holds the G1 wins and wins_[1..3] the firsts, seconds and thirds, as the lines below
  // place them.
  for (std::size_t i = 0; i < wins_.size(); ++i) {
    wins_[i] = Label({}, this, QStringLiteral("lblWin%1").arg(i));
  }
  Line(this, TwipRect(kLinesLeft, 720, kLinesWidth, 300),
       {Caption(QtText("FarmDataWindow", "プレイ年数："), this), year_,
        Caption(QtText("FarmDataWindow", "年目"), this)});
  Line(this, TwipRect(kLinesLeft, 1080, kLinesWidth, 300),
       {Caption(QtText("FarmDataWindow", "獲得賞金："), this), price_,
        Caption(QtText("FarmDataWindow", "万円"), this)});
  Line(this, TwipRect(kLinesLeft, 1440, kLinesWidth, 300),
       {Caption(QtText("FarmDataWindow", "成績：("), this), races_,
        Label(QStringLiteral("-"), this), wins_[1], Label(QStringLiteral("-"), this), wins_[2],
        Label(QStringLiteral("-"), this), wins_[3], Caption(QtText("FarmDataWindow", "）"), this)});
  Line(this, TwipRect(kLinesLeft, 1800, kLinesWidth, 300),
       {Caption(QtText("FarmDataWindow", "（うちＧ１："), this), wins_[0],
        Caption(QtText("FarmDataWindow", "勝）"), this)});
  Line(this, TwipRect(kLinesLeft, 2160, kLinesWidth, 300),
       {Caption(QtText("FarmDataWindow", "勝率："), this), rate_});

  // The checklist: two pairs on top, then three columns of seven.
  constexpr int kLeft = 3240, kTop = 240, kColumnWidth = 1260, kLineHeight = 300;
  auto* heading = Caption(QtText("FarmDataWindow", "獲得したＧ１"), this, QStringLiteral("lblG1"));
  heading->setGeometry(TwipRect(kLeft, kTop, 3 * kColumnWidth, 300));
  heading->setAlignment(Qt::AlignCenter);
  const int firstLineLeft = kLeft + kColumnWidth / 2;
  for (int k = 0; k < kG1Races; ++k) {
    const ChecklistCell cell = ChecklistCellOf(k);
    const int x = cell.line == 0 ? firstLineLeft + cell.column * kColumnWidth
                                 : kLeft + cell.column * kColumnWidth;
    const int y = kTop + 360 + cell.line * kLineHeight;
    auto* caption = Caption({"G1", kG1Captions[k]}, this, QStringLiteral("lblRaceName%1").arg(k));
    // A caption of 960 and its check of 240 together fill 1200 of a column's 1260 twips.
    caption->setGeometry(TwipRect(x, y, 960, kLineHeight));
    // The English names are the calendar's, shortened; a long one takes a smaller size.
    KeepTextWithin(caption);
    checks_[k] = Label({}, this, QStringLiteral("lblCheck%1").arg(k));
    checks_[k]->setGeometry(TwipRect(x + 960, y, 240, kLineHeight));
  }

  // OK is both the default button and the escape button, and it ends in the same ClickOk as
  // closing the window.
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdEnter"));
  ok->setGeometry(TwipRect(3000, 3120, 1095, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Forward([this] { farmData_.ClickOk(); }); });
  SetEscapeButton(ok);

  auto* moneyTitle =
      Caption(QtText("FarmDataWindow", "収支（万円）"), this, QStringLiteral("lblMoney"));
  moneyTitle->setGeometry(TwipRect(240, kRecordHeight, kStatementWidth, 300));
  // The table has one row per ledger kind plus one, and two columns: this year and last year.
  money_ = new QTableWidget(static_cast<int>(kLedgerKinds) + 1, 2, this);
  money_->setObjectName(QStringLiteral("tblMoney"));
  money_->setGeometry(TwipRect(240, kRecordHeight + 300, kStatementWidth, kTableHeight));
  // A signed amount broken after its sign would read as two figures.
  money_->setWordWrap(false);
  // With no scroll bars, the table shows only what fits its fixed height.
  money_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  money_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  money_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  money_->setSelectionMode(QAbstractItemView::SingleSelection);
  money_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Row heights follow their captions, which Refresh sets.
  money_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Spoken(money_, QtText("FarmDataWindow", "今年と昨年の収支"));
  ledgerNote_ = Label({}, this, QStringLiteral("lblLedgerNote"));
  // The note covers exactly the table's rectangle; Refresh shows either the note or the table,
  // never both.
  ledgerNote_->setGeometry(TwipRect(240, kRecordHeight + 300, kStatementWidth, kTableHeight));
  ledgerNote_->setWordWrap(true);
  ledgerNote_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  upkeep_ = Label({}, this, QStringLiteral("lblUpkeep"));
  upkeep_->setGeometry(TwipRect(240, kUpkeepTop, kStatementWidth, 480));
  loan_ = Label({}, this, QStringLiteral("lblLoan"));
  loan_->setGeometry(TwipRect(240, kLoanTop, kStatementWidth, kLoanHeight));
  for (QLabel* line : {upkeep_, loan_}) {
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  }
  TipControls(*this);
}

void FarmDataWindow::Refresh() {
  const FarmDataView& view = farmData_.view;
  year_->setText(QString::fromStdString(view.year));
  price_->setText(QString::fromStdString(view.price));
  races_->setText(QString::fromStdString(view.races));
  rate_->setText(QString::fromStdString(view.rate));
  for (std::size_t i = 0; i < wins_.size(); ++i)
    wins_[i]->setText(QString::fromStdString(view.wins[i]));
  for (int k = 0; k < kG1Races; ++k) {
    checks_[k]->setText(QString::fromStdString(view.checks[k]));
    const QString name = QString::fromStdString(view.raceNames[k]);
    // The race's name from the view goes on the tips of both the check and its caption.
    SetTipDetail(*checks_[k], name);
    SetTipDetail(*findChild<QWidget*>(QStringLiteral("lblRaceName%1").arg(k)), name);
  }
  money_->setVisible(view.ledgerNote.empty());
  ledgerNote_->setVisible(!view.ledgerNote.empty());
  ledgerNote_->setText(QString::fromStdString(view.ledgerNote));
  const QStringList columns = {QtTr("FarmDataWindow", "今年"), QtTr("FarmDataWindow", "昨年")};
  // Only the first header is compared. The labels are set again when it is missing or no longer
  // matches the current language's text, as after a language change.
  if (money_->horizontalHeaderItem(0) == nullptr ||
      money_->horizontalHeaderItem(0)->text() != columns[0])
    money_->setHorizontalHeaderLabels(columns);
  // Rows run to whichever is shorter, the view's lines or the table's rows. Extra view lines are
  // dropped, and rows without a line keep their old text.
  for (int row = 0; row < static_cast<int>(view.money.size()) && row < money_->rowCount(); ++row) {
    const MoneyLine& line = view.money[static_cast<std::size_t>(row)];
    QTableWidgetItem* header = money_->verticalHeaderItem(row);
    // Header items and cells are made on the first Refresh that reaches them. The right alignment
    // is set only at that point and then stays.
    if (header == nullptr) money_->setVerticalHeaderItem(row, header = new QTableWidgetItem);
    header->setText(QString::fromStdString(line.caption));
    for (const auto& [column, text] :
         {std::pair(0, &line.thisYear), std::pair(1, &line.lastYear)}) {
      QTableWidgetItem* cell = money_->item(row, column);
      if (cell == nullptr) {
        money_->setItem(row, column, cell = new QTableWidgetItem);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      cell->setText(QString::fromStdString(*text));
    }
  }
  upkeep_->setText(QString::fromStdString(view.upkeep));
  loan_->setText(QString::fromStdString(view.loan));
}

}  // namespace pg
