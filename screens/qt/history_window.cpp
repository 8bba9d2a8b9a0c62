/*
 * Shows the farm's yearly history from the form's view, either as a chart with a table of the same
 * figures or as a note in their place. Refresh compares the view's years and note with what it
 * last built from, and only on a change, or after Retranslate clears built_, rebuilds the chart
 * and refills the table. The OK button, Enter, Escape and closing the window all end in the form's
 * ClickOk.
 */
#include "screens/qt/history_window.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/texts.h"
#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"
#include "screens/farm_data_form.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  // Each tip is found through the control's object name and carries a manual section, so these
  // names must match those set in the constructor.
  SetTip(window, "lblTitle",
         {QtText("HistoryWindow", "年ごとの牧場の歩みです。年が明けるたびに１年分が加わります。"),
          "farm-history"});
  SetTip(window, "chart",
         {QtText("HistoryWindow",
                 "棒は年間に獲得した賞金、線は年末の資金（左の目盛、万円）と、その年までに勝ったＧ"
                 "１の数（右の目盛）です。"),
          "farm-history"});
  SetTip(window, "tblFigures",
         {QtText("HistoryWindow",
                 "グラフの数字を年ごとに並べた表です。矢印キーで年と項目を移れます。"),
          "farm-history-table"});
  SetTip(window, "lblNote", {QtText("HistoryWindow", "記録について知らせます。"), "farm-history"});
  SetTip(window, "cmdEnter", {QtText("HistoryWindow", "牧場の歩みを閉じます。"), "farm-history"});
}

}  // namespace

HistoryWindow::HistoryWindow(HistoryForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), history_(form) {
  setFixedSize(720, 640);
  // Controls stack in one column, and the chart and the note share the spare height, since only
  // one of the two is shown at a time.
  auto* layout = new QVBoxLayout(this);

  auto* title = Worded(new QLabel(this), QtText("HistoryWindow", "牧場の歩み"));
  title->setObjectName(QStringLiteral("lblTitle"));
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  chartView_ = new QChartView(this);
  chartView_->setObjectName(QStringLiteral("chart"));
  chartView_->setRenderHint(QPainter::Antialiasing);
  // The chart is only looked at; the keys go to the window.
  chartView_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(chartView_, 1);

  // Four columns, one per figure: year, prize money, funds and G1 count, matching the headers
  // FillFigures sets.
  figures_ = new QTableWidget(0, 4, this);
  figures_->setObjectName(QStringLiteral("tblFigures"));
  // Read-only with a single selected cell, so the arrow keys step between years and figures as the
  // tip says.
  figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figures_->setSelectionMode(QAbstractItemView::SingleSelection);
  figures_->verticalHeader()->setVisible(false);
  figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  figures_->setFixedHeight(150);
  Spoken(figures_, QtText("HistoryWindow", "牧場の歩みの表（金額は万円）"));
  layout->addWidget(figures_);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("lblNote"));
  note_->setAlignment(Qt::AlignCenter);
  note_->setWordWrap(true);
  layout->addWidget(note_, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdEnter"));
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // The click goes through Forward to ClickOk, the same action that Enter, Escape and
  // CloseRequested take.
  connect(ok, &QPushButton::clicked, this, [this] { Forward([this] { history_.ClickOk(); }); });
  TipControls(*this);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  // Enter for OK and Escape, as in the game's other dialogs.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    Forward([this] { history_.ClickOk(); });
    return;
  }
  GameWindow::keyPressEvent(event);
}

void HistoryWindow::Refresh() {
  const HistoryView& view = history_.view;
  // Refresh runs at every round of events, so an unchanged view returns here instead of rebuilding
  // the chart each time; Retranslate clears built_ to force the next pass through.
  if (built_ && view.years == shownYears_ && view.note == shownNote_) return;
  built_ = true;
  shownYears_ = view.years;
  shownNote_ = view.note;
  note_->setText(QString::fromStdString(view.note));
  // A non-empty note replaces both the chart and the table; an empty note hides the label and
  // shows them.
  note_->setVisible(!view.note.empty());
  chartView_->setVisible(view.note.empty());
  figures_->setVisible(view.note.empty());
  BuildChart();
  FillFigures();
}

void HistoryWindow::FillFigures() {
  const HistoryView& view = history_.view;
  figures_->setHorizontalHeaderLabels(
      {QtTr("HistoryWindow", "年"), QtTr("HistoryWindow", "年間獲得賞金"),
       QtTr("HistoryWindow", "年末の資金"), QtTr("HistoryWindow", "獲得したＧ１")});
  // Every column from 0 to 3 is read, so each table row must hold at least four cells; the row
  // count follows the view, so a shorter table drops the old rows.
  figures_->setRowCount(static_cast<int>(view.table.size()));
  for (int row = 0; row < figures_->rowCount(); ++row) {
    const auto& cells = view.table[static_cast<std::size_t>(row)];
    for (int column = 0; column < figures_->columnCount(); ++column) {
      auto* cell =
          new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)]));
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      figures_->setItem(row, column, cell);
    }
  }
}

void HistoryWindow::BuildChart() {
  const HistoryView& view = history_.view;
  // A new chart each time: axes taken off a chart leave their labels drawn behind the new ones.
  auto* chart = new QChart;
  chart->setFont(font());
  // The view gets the new chart before the old one is deleted, so it never holds a deleted chart.
  QChart* old = chartView_->chart();
  chartView_->setChart(chart);
  delete old;
  // With no years the window shows a blank chart with no series or axes.
  if (view.years.empty()) return;

  auto* prizes = new QBarSet(QtTr("HistoryWindow", "年間獲得賞金"));
  auto* funds = new QLineSeries;
  funds->setName(QtTr("HistoryWindow", "年末の資金"));
  auto* checklist = new QLineSeries;
  checklist->setName(QtTr("HistoryWindow", "獲得したＧ１"));
  // Bars stand at 0, 1, 2...; the axis names the labelled years at their bars.
  auto* yearAxis = new QCategoryAxis;
  yearAxis->setObjectName(QStringLiteral("yearAxis"));
  yearAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Bar i stands at x = i, so the range pads half a slot on each side: three years span -0.5 to
  // 2.5.
  yearAxis->setRange(-0.5, static_cast<qreal>(view.years.size()) - 0.5);
  yearAxis->setStartValue(-0.5);
  yearAxis->setTitleText(QtTr("HistoryWindow", "年"));
  // One grid, the money axis's: lines of the other axes would cross it without lining up.
  yearAxis->setGridLineVisible(false);
  for (std::size_t i = 0; i < view.years.size(); ++i) {
    const HistoryYear& year = view.years[i];
    // Only years listed in labelledYears get a label, placed at their bar's index; the other bars
    // stay unnamed.
    if (std::ranges::find(view.labelledYears, year.year) != view.labelledYears.end()) {
      yearAxis->append(QString::number(year.year), static_cast<qreal>(i));
    }
    // A year whose prize money is not known gets no bar rather than a wrong one.
    *prizes << ChartMoney(year.prize ? *year.prize : 0);
    funds->append(static_cast<qreal>(i), ChartMoney(year.funds));
    checklist->append(static_cast<qreal>(i), year.checklist);
  }
  auto* bars = new QBarSeries;
  bars->append(prizes);
  chart->addSeries(bars);
  chart->addSeries(funds);
  chart->addSeries(checklist);
  // Each year's funds and checklist are marked, so that a single year shows as a point.
  for (QLineSeries* line : {funds, checklist}) {
    line->setPointsVisible(true);
    line->setMarkerSize(6);
  }

  auto* moneyAxis = new QValueAxis;
  moneyAxis->setObjectName(QStringLiteral("moneyAxis"));
  moneyAxis->setRange(ChartMoney(view.money.min), ChartMoney(view.money.max));
  // One tick per step plus one for the end: min 0, max 1000 and step 250 give 1000 / 250 + 1 = 5
  // ticks.
  moneyAxis->setTickCount(static_cast<int>((view.money.max - view.money.min) / view.money.step) +
                          1);
  moneyAxis->setLabelFormat(QLatin1String(ChartMoneyFormat()));
  moneyAxis->setTitleText(QtTr("HistoryWindow", "万円"));
  auto* checklistAxis = new QValueAxis;
  checklistAxis->setObjectName(QStringLiteral("checklistAxis"));
  // The G1 line has its own scale, from none to every G1 race, with a tick every five races
  // counted from zero.
  checklistAxis->setRange(0, kG1Races);
  checklistAxis->setTickType(QValueAxis::TicksDynamic);
  checklistAxis->setTickAnchor(0);
  checklistAxis->setTickInterval(5);
  checklistAxis->setLabelFormat(QStringLiteral("%.0f"));
  checklistAxis->setTitleText(QtTr("HistoryWindow", "獲得したＧ１（レース数）"));
  checklistAxis->setGridLineVisible(false);
  // The axes are added to the chart before any series attaches to them, as attachAxis in Qt Charts
  // requires.
  chart->addAxis(yearAxis, Qt::AlignBottom);
  chart->addAxis(moneyAxis, Qt::AlignLeft);
  chart->addAxis(checklistAxis, Qt::AlignRight);
  // The bars and the funds line share the money axis; the checklist line alone uses the right-hand
  // axis.
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(funds)}) {
    series->attachAxis(yearAxis);
    series->attachAxis(moneyAxis);
  }
  checklist->attachAxis(yearAxis);
  checklist->attachAxis(checklistAxis);
  // Fonts are set only after all three axes are on the chart, so each one gets the window's font.
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsFont(font());
    axis->setTitleFont(font());
  }
  chart->legend()->setFont(font());
  chart->legend()->setAlignment(Qt::AlignBottom);
}

}  // namespace pg
