#pragma once
// frmHorseData, the career of the selected horse.

#include "core/form.h"
#include "core/game.h"
#include "core/race_starts.h"
#include "exhibition/horse_panel.h"
#include "screens/horse_sheet.h"

namespace pg {

class HorseDataForm : public Form {
 public:
  explicit HorseDataForm(Game& game) : Form(FormId::HorseData), game_(game) {}

  // Fills the labels from the selected horse, and its sheet with the starts file as it is now.
  void Activate() override;
  // The horse shown when the window opened.
  void Retranslate() override;
  void ClickOk();  // "OK", and the close box

  HorsePanelView view;
  HorseSheetView sheet;

 private:
  Game& game_;
  HorseRecord horse_;
  StartsContent starts_;
};

}  // namespace pg
