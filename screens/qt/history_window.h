#pragma once
// 牧場の歩み: the farm's history as a chart. Prize money per year as bars and the funds at
// each year's end as a line on the 万円 axis, the G1 checklist as a line on an axis of its own.

#include <QChartView>
#include <QLabel>
#include <QTableWidget>
#include <vector>

#include "platform/qt/game_window.h"
#include "screens/history_form.h"

namespace pg {

class HistoryWindow : public GameWindow {
 public:
  HistoryWindow(HistoryForm& form, QWidget* owner);
  void Refresh() override;

  QChart* chart() const { return chartView_->chart(); }
  QTableWidget* figures() const { return figures_; }

 protected:
  void CloseRequested() override { history_.ClickOk(); }
  void keyPressEvent(QKeyEvent* event) override;
  // The chart holds its names itself: it is built anew in the new language.
  void Retranslate() override { built_ = false; }

 private:
  void BuildChart();
  void FillFigures();

  HistoryForm& history_;
  QChartView* chartView_{};
  QLabel* note_{};
  // The chart's figures, for reading rather than looking.
  QTableWidget* figures_{};
  // What the chart was last built from: Refresh runs at every round of events.
  std::vector<HistoryYear> shownYears_;
  std::string shownNote_;
  bool built_ = false;
};

}  // namespace pg
