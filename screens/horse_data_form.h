#pragma once
// frmHorseData, the career of the selected horse.

#include <array>
#include <string>

#include "core/form.h"
#include "core/game.h"

namespace pg {

struct HorseDataView {
  std::string name;                                  // lblHorseName
  std::string sp = "☆☆☆☆☆☆☆☆☆☆", st = "☆☆☆☆☆☆☆☆☆☆";  // lblSP, lblST
  std::string price;                                 // lblPrice
  std::string races;                                 // lblRace
  std::array<std::string, 4> wins;                   // lblWin(0..3): G1, 1st, 2nd, 3rd
};

class HorseDataForm : public Form {
 public:
  explicit HorseDataForm(Game& game) : Form(FormId::HorseData), game_(game) {}

  // Fills the labels from the selected horse.
  void Activate() override;
  void ClickOk();  // "OK", and the close box

  HorseDataView view;

 private:
  Game& game_;
};

}  // namespace pg
