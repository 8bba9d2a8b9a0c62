#pragma once
// frmMonth, the calendar a month at a time, opened from the week view: the twelve races of
// four weeks with what each pays and asks and which of the farm's horses may run in it. A
// race of this week takes an entry through the stable's own selector, so that its rules,
// refusals and saving stay those of the stable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "screens/main_form.h"

namespace pg {

struct MonthRace {
  std::int16_t week = 0, slot = 0;  // week 0..47 of the year, race slot 1..3
  std::string when;                 // "３週"
  std::string name, raceClass, distance, prize, conditions;
  bool g1 = false;
  bool thisWeek = false;
  // This week: the farm's horses that hold it or may be entered now. A later week: those
  // whose age and wins would let them run. A week gone by this year: a word that it is.
  std::string horses;
};

struct MonthHorse {
  std::int16_t row = 0;  // the stable row
  std::string name;
};

struct MonthView {
  std::string title;               // "３月の番組表（今日：２年３月２週）"
  std::vector<MonthRace> races;    // four weeks of three races
  int selected = -1;               // the chosen race, an index into races, or -1
  std::vector<MonthHorse> horses;  // the horses that take a command this week
  bool entryEnabled = false;       // the chosen race is this week's
  std::string note;                // what can be done with the chosen race
};

class MonthForm : public Form {
 public:
  MonthForm(Game& game, MainForm& main) : Form(FormId::Month), game_(game), main_(main) {}

  // Opens on this month with this week's first race chosen; comes back to the month and race
  // on show after a message box over it.
  void Activate() override;
  void Retranslate() override { FillRaces(); }

  void ClickNextMonth();  // December wraps to January, as the week view does
  void ClickPrevMonth();
  // The race on line `index` (0..11) of the month on show.
  void SelectRace(int index);
  // Enters the horse of stable row `row` in the chosen race, when that is this week's, as the
  // stable's selector would.
  void Enter(std::int16_t row);
  // "戻る", Escape and the close box: an entry made here is saved, since the stable reads the
  // saved game again when it is back in front.
  void ClickBack();

  MonthView view;

 private:
  void FillRaces();

  Game& game_;
  MainForm& main_;
  std::optional<int> shownMonth_;  // 0..11
};

}  // namespace pg
