/*
 * Builds the monthly race program window, one month at a time, from the program table and the
 * stable. For every week of the shown month and every slot, FillRaces lists the race, its class,
 * distance, prize, conditions and the farm's horses that could run, together with the horses that
 * can be entered this week. Activate opens on today's month, the arrows step through the months
 * with wraparound, and each selection refills the whole view. Enter hands the chosen race's slot
 * to the stable window's SetRowCommand, so the entry passes through that window's selector and
 * checks. ClickBack saves and forgets the month, so the next opening starts on today again.
 */
#include "screens/month_form.h"

#include "core/latin_names.h"
#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "cycle/entry_rules.h"
#include "screens/program_form.h"
#include "screens/race_terms.h"

namespace pg {
namespace {

// FillRaces lays out four weeks a month, so this is the number of months the arrows cycle through.
constexpr int kMonths = kWeeksPerYear / 4;

// As the stable's selector is enabled: a racehorse at the stable.
bool TakesCommand(const HorseRecord& horse) {
  return horse.State == state::kRacehorse && horse.AwayWeeks <= 0;
}

// The farm's horses for one race, by name: this week those the stable's selector would take,
// a later week those whose age and wins would let them run.
std::string Runners(const GameState& state, std::int16_t slot, std::int16_t week) {
  const std::int16_t today = state.Farm.Week;
  // Weeks already past show only a note, no names.
  if (week < today) return Tr("MonthForm", "今年は終了");
  std::string names;
  for (std::int16_t row = 1; row <= state.HorseCount && row <= kMaxHorses; ++row) {
    const HorseRecord& horse = state.Horses[static_cast<std::size_t>(row)];
    const bool may =
        week == today ? TakesCommand(horse) && OpenToEnter(state, row, slot)
                      : horse.State == state::kRacehorse && !RaceRefusal(state, horse, slot, week);
    if (!may) continue;
    if (!names.empty()) names += " / ";
    names += ShownName(horse.Name, state.Names);
    // Marks the horse already entered in this slot.
    if (week == today && state.RaceHorse[slot] == row) names += Tr("MonthForm", "（出走）");
  }
  return names.empty() ? Tr("MonthForm", "なし") : names;
}

}  // namespace

void MonthForm::Activate() {
  const std::int16_t today = game_.state.Farm.Week;
  // Set only on the first opening after ClickBack; reopening otherwise keeps the month and
  // selection.
  if (!shownMonth_) {
    // Opened on this month with this week's first race chosen, ready for an entry.
    const bool known = today >= 0 && today < kWeeksPerYear;
    // Zero-based, while the title adds one back. Example: in month 3, week 2, shownMonth_ is 2
    // and, with three slots, the selected index is (2-1)*3 = 3, the first race of that week in the
    // week-major list.
    shownMonth_ = known ? MonthOf(today) - 1 : 0;
    view.selected = known ? (WeekOfMonth(today) - 1) * kRaceSlots : -1;
  }
  FillRaces();
}

void MonthForm::FillRaces() {
  const GameState& state = game_.state;
  const std::int16_t today = state.Farm.Week;
  const int month = shownMonth_.value_or(0);
  view.title = Fill(Tr("MonthForm", "%1月の番組表（今日：%2年%3月%4週）"),
                    {std::to_string(month + 1), std::to_string(state.Farm.Year),
                     std::to_string(MonthOf(today)), std::to_string(WeekOfMonth(today))});
  view.races.clear();
  for (int weekOfMonth = 0; weekOfMonth < 4; ++weekOfMonth) {
    // Month 2 covers weeks 8 to 11.
    const auto week = static_cast<std::int16_t>(month * 4 + weekOfMonth);
    for (std::int16_t slot = 1; slot <= kRaceSlots; ++slot) {
      const ProgramEntry& entry = state.Program[slot][static_cast<std::size_t>(week)];
      MonthRace race;
      race.week = week;
      race.slot = slot;
      race.when = Fill(Tr("MonthForm", "%1週"), {std::to_string(WeekOfMonth(week))});
      race.name = ShownRaceName(entry.Name);
      race.raceClass = RaceClassName(entry.RaceClass);
      // Class 0 and class 1 are both flagged.
      race.g1 = entry.RaceClass == 0 || entry.RaceClass == 1;
      race.distance = DistanceText(entry);
      race.prize = FirstPrizeText(entry.RaceClass);
      race.conditions = LimitsText(entry) + RaceWinsNeeded(entry.RaceClass);
      race.thisWeek = week == today;
      race.horses = Runners(state, slot, week);
      view.races.push_back(std::move(race));
    }
  }
  view.horses.clear();
  for (std::int16_t row = 1; row <= state.HorseCount && row <= kMaxHorses; ++row) {
    const HorseRecord& horse = state.Horses[static_cast<std::size_t>(row)];
    if (TakesCommand(horse)) view.horses.push_back({row, ShownName(horse.Name, state.Names)});
  }
  // A selection past the rebuilt list is dropped.
  if (view.selected >= static_cast<int>(view.races.size())) view.selected = -1;
  const MonthRace* chosen =
      view.selected < 0 ? nullptr : &view.races[static_cast<std::size_t>(view.selected)];
  // Entering requires a race of this week and at least one horse that takes commands.
  view.entryEnabled = chosen != nullptr && chosen->thisWeek && !view.horses.empty();
  if (chosen == nullptr) {
    view.note = Tr("MonthForm", "レースを選ぶと、出走できる馬がわかります。");
  } else if (chosen->thisWeek) {
    view.note = Tr("MonthForm", "今週のレースです。馬を選んで出走させられます。");
  } else if (chosen->week < today) {
    view.note = Tr("MonthForm", "今年はもう終わったレースです。");
  } else {
    view.note =
        Tr("MonthForm",
           "出走させられるのは今週のレースだけです。表の馬は今の年齢と勝利数で出走できます。");
  }
}

void MonthForm::ClickNextMonth() {
  // Wraps from the last month back to the first.
  shownMonth_ = (shownMonth_.value_or(0) + 1) % kMonths;
  view.selected = -1;
  FillRaces();
}

void MonthForm::ClickPrevMonth() {
  // Adding kMonths - 1 instead of subtracting 1 keeps the remainder non-negative: from month 0 it
  // goes to kMonths - 1.
  shownMonth_ = (shownMonth_.value_or(0) + kMonths - 1) % kMonths;
  view.selected = -1;
  FillRaces();
}

void MonthForm::SelectRace(int index) {
  // Any out-of-range index clears the selection.
  view.selected = index >= 0 && index < static_cast<int>(view.races.size()) ? index : -1;
  FillRaces();
}

void MonthForm::Enter(std::int16_t row) {
  if (!view.entryEnabled) return;
  // SetRowCommand ignores rows outside the stable and calls made while a week advances; the refill
  // then shows any entry it did make.
  main_.SetRowCommand(row, view.races[static_cast<std::size_t>(view.selected)].slot);
  FillRaces();
}

void MonthForm::ClickBack() {
  SaveGame(game_);
  shownMonth_.reset();
  view.selected = -1;
  game_.Hide(FormId::Month);
}

}  // namespace pg
