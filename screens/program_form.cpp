/*
 * Shows the three races of one week of the year and lets the player step through the weeks,
 * wrapping at both ends of the year. Activate starts on today's week and fills the date;
 * DispProgram fills each slot's name, conditions and terms for ShownWeek. The month calendar is
 * opened over this window.
 */
#include "screens/program_form.h"

#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/texts.h"
#include "screens/race_terms.h"

namespace pg {

// Returns empty text for an age limit the calendar does not use; SexLimit 0 adds the fillies-only
// mark.
std::string LimitsText(const ProgramEntry& race) {
  std::string text;
  switch (race.AgeLimit) {
    case 1:
      text = Tr("Program", "年齢制限無し・");
      break;
    case 2:
      text = Tr("Program", "２歳馬限定・");
      break;
    case 3:
      text = Tr("Program", "３歳馬限定・");
      break;
    case 4:
      text = Tr("Program", "３歳以下限定・");
      break;
    default:
      break;  // the calendar has no other limit; say nothing rather than guess
  }
  if (race.SexLimit == 0) text += Tr("Program", "牝馬戦・");
  return text;
}

std::string DistanceText(const ProgramEntry& race) {
  // Distance is stored in hundreds of metres, so a stored 16 reads "1600ｍ".
  return Fill(Tr("Program", "%1ｍ"), {std::to_string(race.Distance * 100)});
}

std::string ConditionText(const ProgramEntry& race) {
  return LimitsText(race) + DistanceText(race);
}

void ProgramForm::Activate() {
  const FarmState& farm = game_.state.Farm;
  view.year = std::to_string(farm.Year);
  view.month = std::to_string(MonthOf(farm.Week));
  view.week = std::to_string(WeekOfMonth(farm.Week));
  ShownWeek = farm.Week;
  DispProgram();
}

void ProgramForm::DispProgram() {
  // A hand-edited farm file may hold a week outside the year; show the year's first week.
  if (ShownWeek < 0 || ShownWeek >= kWeeksPerYear) ShownWeek = 0;
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    // Program is indexed by slot first and then by week; the slots run from 1 to kRaceSlots.
    const ProgramEntry& race = game_.state.Program[slot][ShownWeek];
    view.raceNames[slot] = ShownRaceName(race.Name);
    view.raceCaptions[slot] = ConditionText(race);
    view.raceTerms[slot] = RaceTerms(race);
  }
  view.shownMonth = std::to_string(MonthOf(ShownWeek));
  view.shownWeek = std::to_string(WeekOfMonth(ShownWeek));
}

void ProgramForm::ClickNext() {
  // Stepping past the last week goes back to week 0, and ClickPrev goes from week 0 to the last
  // week.
  ShownWeek = ShownWeek == kWeeksPerYear - 1 ? 0 : ShownWeek + 1;
  DispProgram();
}

void ProgramForm::ClickPrev() {
  ShownWeek = ShownWeek == 0 ? kWeeksPerYear - 1 : ShownWeek - 1;
  DispProgram();
}

void ProgramForm::ClickMonth() {
  // The month calendar opens modal over this window, so this window stays open underneath it.
  game_.ShowModal(FormId::Month, FormId::Program);
}

void ProgramForm::ClickCancel() {
  game_.Hide(FormId::Program);
}

}  // namespace pg
