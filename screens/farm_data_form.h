#pragma once
// frmFarmData, the career of the farm with the checklist of the 23 G1 races.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"

namespace pg {

inline constexpr int kG1Races = 23;

// Checklist captions, by bit of G1Flags.
extern const std::array<const char*, kG1Races> kG1Captions;

// Where pair k of the checklist stands: pairs 0 and 1 side by side on line 0, then three
// columns of seven lines (pairs 2..8, 9..15, 16..22) on lines 1..7.
struct ChecklistCell {
  int line;
  int column;
  bool operator==(const ChecklistCell&) const = default;
};
ChecklistCell ChecklistCellOf(int k);

// ".250" for one win in four starts, ".0" without a win, ".1000" when every start was won,
// "----" before the first start.
std::string WinRateText(std::int16_t wins, std::int16_t races);

// One line of the money statement: what the money was for, then this year's and last year's
// amounts, income above zero and costs below.
struct MoneyLine {
  std::string caption, thisYear, lastYear;
  bool operator==(const MoneyLine&) const = default;
};

struct FarmDataView {
  std::string year, price, races;            // lblYear, lblPrice, lblRace
  std::array<std::string, 4> wins;           // lblWin(0..3): G1, 1st, 2nd, 3rd
  std::string rate;                          // lblRate
  std::array<std::string, kG1Races> checks;  // lblCheck(0..22): "★" won, "☆" not yet
  // Each checklist race by its name in the calendar, on its tooltip.
  std::array<std::string, kG1Races> raceNames;

  // The money statement beside the record: a line per kind of income and cost, then the net;
  // the upkeep a horse costs, and the loan. Without lines when the ledger cannot be read, the
  // note saying so.
  std::vector<MoneyLine> money;
  std::string upkeep, loan, ledgerNote;
};

class FarmDataForm : public Form {
 public:
  explicit FarmDataForm(Game& game) : Form(FormId::FarmData), game_(game) {}

  void Activate() override;
  // The figures hold no word but the money's.
  void Retranslate() override { Activate(); }
  void ClickOk();  // "OK", and the close box

  FarmDataView view;

 private:
  Game& game_;
};

}  // namespace pg
