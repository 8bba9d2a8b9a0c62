#pragma once
// The stud-service window frmService: the stallions, the sire's and the mare's grades, the
// funds, "種付" and "中止". As the stallion list it hides the mare's side and "種付", and
// "中止" reads "戻る". For covering it grows to the right to show the odds of the foal.

#include "market/qt/grade_panel_labels.h"
#include "market/qt/market_window.h"
#include "market/qt/odds_panel_bars.h"
#include "market/service_form.h"

namespace pg {

class ServiceWindow : public MarketWindow {
 public:
  ServiceWindow(ServiceForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  void Retranslate() override { odds_.Retranslate(); }

 private:
  ServiceForm& service_;
  GradePanelLabels sire_;
  GradePanelLabels mare_;
  OddsPanelBars odds_;
};

}  // namespace pg
