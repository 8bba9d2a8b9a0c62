#pragma once
// frmHorseData, the career of the selected horse.

#include "core/form.h"
#include "core/game.h"
#include "exhibition/horse_panel.h"

namespace pg {

class HorseDataForm : public Form {
 public:
  explicit HorseDataForm(Game& game) : Form(FormId::HorseData), game_(game) {}

  // Fills the labels from the selected horse.
  void Activate() override;
  // The horse shown when the window opened.
  void Retranslate() override;
  void ClickOk();  // "OK", and the close box

  HorsePanelView view;

 private:
  Game& game_;
  HorseRecord horse_;
};

}  // namespace pg
