#pragma once
// frmOverview, the stable at a glance: one row per horse with its command, condition, record
// and this week's races open to it. A command changed in a row goes through the stable's own
// selector, so that its rules, refusals and saving stay those of the stable.

#include <cstdint>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "screens/main_form.h"

namespace pg {

struct OverviewRow {
  std::int16_t row = 0;  // the stable row, 1..12
  // As the stable's row shows them.
  std::string name, sex, age, command;
  // As the stable's strip shows the horse once selected.
  std::int16_t commandIndex = 0;
  bool commandEnabled = false;
  std::string sp, st, weight, races, wins;
  std::string trainer;  // the trainer's word on its condition, on one line
  bool warned = false;  // the word is a warning
  std::string entries;  // this week's races it may enter, by name
};

struct OverviewView {
  // The date and the funds, in the words of the stable's top line.
  std::string year, month, week, money;
  std::vector<OverviewRow> rows;
  std::vector<std::string> commandItems;  // the selector's items, as the stable words them
  std::int16_t selectedRow = 0;           // the stable row the player is on, or 0
};

class OverviewForm : public Form {
 public:
  OverviewForm(Game& game, MainForm& main) : Form(FormId::Overview), game_(game), main_(main) {}

  void Activate() override;
  void Retranslate() override;

  // Picks `command` for the horse of stable row `row` through the stable's selector: the row
  // is selected on the stable as its button would, then the selector set.
  void SetCommand(std::int16_t row, std::int16_t command);
  // The player moves to the horse of stable row `row`; nothing else changes.
  void SelectRow(std::int16_t row);
  // 次週に進む, as the stable's button: the week with the commands chosen here.
  void ClickWeek();
  // Weeks were played from here by a run until something happens: the rows read them.
  void WeeksPlayed();
  // "戻る", Escape and the close box: the choices made here are saved, since the stable reads
  // the saved game again when it is back in front.
  void ClickBack();

  OverviewView view;

 private:
  void FillRows();

  Game& game_;
  MainForm& main_;
};

}  // namespace pg
