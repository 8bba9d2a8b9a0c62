#pragma once
// The horse career dialog frmHorseData, with the horse's sheet beside its specified panel.

#include <QLabel>
#include <QTableWidget>

#include "exhibition/qt/horse_panel_widget.h"
#include "platform/qt/game_window.h"
#include "screens/horse_data_form.h"

namespace pg {

class HorseDataWindow : public GameWindow {
 public:
  HorseDataWindow(HorseDataForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  void CloseRequested() override { horseData_.ClickOk(); }

 private:
  void ShowSheet(const HorseSheetView& sheet);

  HorseDataForm& horseData_;
  HorsePanelWidget* panel_{};
  QLabel* grades_{};
  QLabel* career_{};
  QLabel* condition_{};
  QTableWidget* starts_{};
  QLabel* note_{};
};

}  // namespace pg
