#pragma once
// The horse career dialog frmHorseData.

#include "exhibition/qt/horse_panel_widget.h"
#include "platform/qt/game_window.h"
#include "screens/horse_data_form.h"

namespace pg {

class HorseDataWindow : public GameWindow {
 public:
  HorseDataWindow(HorseDataForm& form, QWidget* owner);
  void Refresh() override { panel_->Show(horseData_.view); }

 protected:
  void CloseRequested() override { horseData_.ClickOk(); }

 private:
  HorseDataForm& horseData_;
  HorsePanelWidget* panel_{};
};

}  // namespace pg
