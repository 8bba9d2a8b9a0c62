#pragma once
// The auction frmSelling: the ten lots, the grades of the chosen one, the funds, "購入" and
// "中止".

#include "market/qt/grade_panel_labels.h"
#include "market/qt/market_window.h"
#include "market/selling_form.h"

namespace pg {

class SellingWindow : public MarketWindow {
 public:
  SellingWindow(SellingForm& form, QWidget* owner);
  void Refresh() override;

 private:
  SellingForm& selling_;
  GradePanelLabels panel_;
};

}  // namespace pg
