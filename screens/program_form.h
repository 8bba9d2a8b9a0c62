#pragma once
// frmProgram, the calendar viewer: the three races of one week, paged a week at a time around
// the year.

#include <array>
#include <cstdint>
#include <string>

#include "core/form.h"
#include "core/game.h"

namespace pg {

// The conditions of a race: "２歳馬限定・牝馬戦・1600ｍ" and the like.
std::string ConditionText(const ProgramEntry& race);
// Its two parts: the age and sex, each closed by "・" ("２歳馬限定・牝馬戦・"), and "1600ｍ".
std::string LimitsText(const ProgramEntry& race);
std::string DistanceText(const ProgramEntry& race);

struct ProgramView {
  std::string year, month, week;                         // today: lblYear, lblMonth, lblWeek
  std::array<std::string, kRaceSlots + 1> raceNames;     // lblRaceName(1..3)
  std::array<std::string, kRaceSlots + 1> raceCaptions;  // lblRaceCaption(1..3)
  std::array<std::string, kRaceSlots + 1> raceTerms;     // what each pays and asks, on its tooltip
  std::string shownMonth, shownWeek;                     // lblDispMonth, lblDispWeek
};

class ProgramForm : public Form {
 public:
  explicit ProgramForm(Game& game) : Form(FormId::Program), game_(game) {}

  // Shows today's date and starts at the current week.
  void Activate() override;
  void DispProgram();
  // The week on show stays.
  void Retranslate() override { DispProgram(); }
  void ClickNext();    // "次の週>>": December's last week wraps to January's first
  void ClickPrev();    // "<<前の週"
  void ClickCancel();  // "戻る", the only way out
  void ClickMonth();   // "月ごとに見る": the month view, over this window

  std::int16_t ShownWeek = 0;
  ProgramView view;

 private:
  Game& game_;
};

}  // namespace pg
