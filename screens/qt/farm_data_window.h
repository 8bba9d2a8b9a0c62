#pragma once
// The farm career dialog frmFarmData: the totals on the left, the G1 checklist on the right.

#include <QLabel>
#include <QTableWidget>
#include <array>

#include "platform/qt/game_window.h"
#include "screens/farm_data_form.h"

namespace pg {

class FarmDataWindow : public GameWindow {
 public:
  FarmDataWindow(FarmDataForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  void CloseRequested() override { farmData_.ClickOk(); }

 private:
  FarmDataForm& farmData_;
  QLabel *year_{}, *price_{}, *races_{}, *rate_{};
  std::array<QLabel*, 4> wins_{};
  std::array<QLabel*, kG1Races> checks_{};
  // The money statement below the record.
  QTableWidget* money_{};
  QLabel *upkeep_{}, *loan_{}, *ledgerNote_{};
};

}  // namespace pg
