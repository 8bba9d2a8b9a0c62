#pragma once
// frmSelling, the auction: ten lots drawn at every opening, one purchase per opening. The Qt
// window paints `view` and forwards the player's clicks to the handlers below.

#include <array>
#include <string>

#include "core/form.h"
#include "core/game.h"
#include "market/auction.h"
#include "market/grade_panel.h"
#include "market/stable_rows.h"

namespace pg {

struct SellingView {
  std::array<std::string, kLotCount> lines;  // lstHorse, lines 0..9
  std::array<SpokenLine, kLotCount> spoken;  // the same lines for a screen reader
  int selectedLine = -1;                     // -1: no line selected
  GradePanel panel;                          // the grades of the lot on the selected line
  std::string money;                         // lblMoney
};

class SellingForm : public Form {
 public:
  SellingForm(Game& game, StableRows& rows) : Form(FormId::Selling), game_(game), rows_(rows) {}

  // Draws ten new lots and shows them with the farm's funds, no lot selected.
  void Activate() override;
  // The lots stay; their lines, the panel and the funds read in the new language.
  void Retranslate() override;

  // Selecting a line of lstHorse, or clearing the selection with -1, shows that lot's grades.
  void SelectLine(int line);
  // "購入": buys the lot on the selected line.
  void ClickBuy();
  // "中止": leaves, unless a new farm still has no horse.
  void ClickCancel();

  // Lots[1..10]; row 0 is unused.
  const std::array<AuctionLot, kLotCount + 1>& Lots() const { return lots_; }

  SellingView view;

 private:
  Game& game_;
  StableRows& rows_;
  std::array<AuctionLot, kLotCount + 1> lots_{};
};

}  // namespace pg
