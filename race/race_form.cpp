/*
 * Runs the race window's races. Activate decides between one exhibition race, followed by the
 * modal pause box, and the booked races of the week just left. Each race goes through SetUpRace,
 * RunRace and FinishRace. SetUpRace fills rows 2..8 from the rival file, adds the class bonus,
 * applies the random adjustments, sets the start distance and draws the gates. WriteResult turns
 * the tracked row's place into the booking and saves the game. What is seen and heard goes through
 * show_; pauses go through pace_, whose speed may be kept in an optional RaceSpeedSetting.
 */
#include "race/race_form.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/data_files.h"
#include "core/latin_names.h"
#include "core/numeric.h"
#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "race/race_field.h"
#include "race/race_result.h"
#include "race/race_steps.h"

namespace pg {
namespace {

std::string SpeedLabel(RaceSpeed speed) {
  return Fill(Tr("RaceWindow", "速度：%1×"), {RaceSpeedText(speed)});
}

std::string RaceNumberText(std::int16_t raceNo) {
  return Fill(Tr("RaceWindow", "レース%1："), {std::to_string(raceNo)});
}

}  // namespace

void RaceForm::Activate() {
  // The pause box shown at the end of an exhibition activates this window again when it
  // closes; the races of this showing are already run by then.
  if (running_ || !Visible()) return;
  // running_ stays set until every race of this activation is over, so an activation arriving
  // meanwhile returns at the top.
  running_ = true;
  const FarmState& farm = game_.state.Farm;
  if (Exhibition()) {
    ShowFarmLabels(false);
    Race(1);
    game_.ShowModal(FormId::Msg, FormId::Race);
  } else {
    ShowFarmLabels(true);
    // The week advance has already moved the calendar on: the races are those of the week
    // just left.
    if (farm.Week != 0) {
      race_.RaceYear = farm.Year;
      race_.RaceWeek = static_cast<std::int16_t>(farm.Week - 1);
    } else {
      race_.RaceYear = static_cast<std::int16_t>(farm.Year - 1);
      race_.RaceWeek = kWeeksPerYear - 1;
    }
    view.lblYear.text = std::to_string(race_.RaceYear);
    view.lblMonth.text = std::to_string(MonthOf(race_.RaceWeek));
    view.lblWeek.text = std::to_string(WeekOfMonth(race_.RaceWeek));
    view.lblMoney.text = WholeMoneyText(farm.Money);
    // The booked runners are copied before any race, because each set-up rewrites rows 2..8 with
    // rivals and the gate draw moves rows around. Without the copy, slots 2 and 3 would be lost
    // after the first race.
    std::array<RunnerRecord, kRaceSlots + 1> savedRunners{};
    for (int slot = 1; slot <= kRaceSlots; ++slot) savedRunners[slot] = game_.state.Runners[slot];
    // Slots run from 3 down to 1; a slot with no RaceHorse entry is skipped, and its saved record
    // is never put into row 1.
    for (std::int16_t slot = kRaceSlots; slot >= 1; --slot) {
      if (game_.state.RaceHorse[slot] == 0) continue;
      game_.state.Runners[1] = savedRunners[slot];
      Race(slot);
      game_.WaitMs(100);
    }
  }
  running_ = false;
  game_.Hide(FormId::Race);
}

void RaceForm::Retranslate() {
  // A freshly built RaceView carries the fixed captions in the current language, so copying only
  // those texts leaves the figures shown untouched.
  const RaceView worded;
  for (RaceLabel RaceView::*caption :
       {&RaceView::lblYear2, &RaceView::lblMonth2, &RaceView::lblWeek2, &RaceView::lblMoney2,
        &RaceView::lblMoney3}) {
    (view.*caption).text = (worded.*caption).text;
  }
  view.lblSpeed.text = SpeedLabel(pace_.Speed());
  // An empty label (an exhibition) stays empty, so retranslating does not bring back a hidden race
  // number.
  if (!view.lblRaceNumber.text.empty()) view.lblRaceNumber.text = RaceNumberText(race_.RaceNo);
  if (!view.lblRaceName.text.empty()) view.lblRaceName.text = ShownRaceName(race_.RaceName);
}

void RaceForm::ShowFarmLabels(bool shown) {
  for (RaceLabel* label :
       {&view.lblYear, &view.lblYear2, &view.lblMonth, &view.lblMonth2, &view.lblWeek,
        &view.lblWeek2, &view.lblMoney, &view.lblMoney2, &view.lblMoney3, &view.lblRaceNumber}) {
    label->visible = shown;
  }
}

// Indexed by slot, then week; RaceNo and RaceWeek must already be set, so it is called only
// outside an exhibition.
const ProgramEntry& RaceForm::Entry() const {
  return game_.state.Program[race_.RaceNo][race_.RaceWeek];
}

void RaceForm::Race(std::int16_t raceNo) {
  SetUpRace(raceNo);
  RunRace();
  FinishRace();
}

void RaceForm::SetUpRace(std::int16_t raceNo) {
  GameState& state = game_.state;
  RunnerTable& runners = state.Runners;
  race_.RaceNo = raceNo;
  pace_.BeginRace();
  show_->ClearStrips(*this);
  if (Exhibition()) {
    view.lblRaceNumber.text.clear();
    race_.RaceName = kExhibitionRaceName;
    race_.RaceDistance = state.Distance;
  } else {
    view.lblRaceNumber.text = RaceNumberText(raceNo);
    race_.RaceName = Entry().Name;
    race_.RaceDistance = Entry().Distance;
  }
  view.lblRaceName.text = ShownRaceName(race_.RaceName);

  // Per-race counters are cleared before the field is built, so nothing of the previous race
  // carries into the sort or the placing.
  for (int row = 1; row <= kRunners; ++row) {
    runners[row].Remaining = 0;
    runners[row].Delay = 0;
  }
  race_.Order = {};
  race_.Gap = {};
  race_.Placing = {};
  race_.StepCount = 0;
  race_.Finished = 0;
  race_.Tracked = 0;
  race_.LateStart = false;

  if (!Exhibition()) {
    const ProgramEntry& entry = Entry();
    const std::filesystem::path rivalPath =
        RivalPath(game_.platform.paths, entry.RivalSet, state.Farm.Year, game_.platform.random);
    // A missing file leaves rows 2..8 as the last race left them; the bonus goes on anyway.
    if (auto rivals = ReadDataFileIfExists(game_, rivalPath, ParseRivalFile)) {
      PlaceRivals(runners, *rivals);
    }
    AddClassBonus(runners, entry.RaceClass, state.Farm.Stage);
  }
  AdjustRandomly(runners, game_.platform.random);
  show_->ResetMsg(*this);
  // RaceDistance is in hundreds of metres, so 16 gives 1,600,000 mm (1600 m); the 64-bit product
  // is clamped to fit 32 bits.
  const std::int32_t start = Clamp32(std::int64_t{race_.RaceDistance} * 100000);
  for (int row = 1; row <= kRunners; ++row) runners[row].Remaining = start;
  DrawGates(runners, game_.platform.random);
  // Tracked is looked up only after the draw, since the swaps move the player's record to another
  // row.
  race_.Tracked = TrackedRow(runners);
  // Row 0 is included because the gate swaps pass through it; the names are taken after the draw
  // so they match the final rows.
  for (int row = 0; row <= kRunners; ++row)
    shownNames_[row] = ShownName(runners[row].Name, state.Names);
}

void RaceForm::WriteResult() {
  GameState& state = game_.state;
  const std::int16_t raceNo = race_.RaceNo;
  int place = 1;
  while (place < kRunners && race_.Placing[place] != race_.Tracked) ++place;
  const RaceOutcome outcome =
      OutcomeFor(place, Entry().RaceClass, raceNo, race_.RaceWeek, state.Farm.G1Flags);
  state.RaceRank[raceNo] = outcome.rank;
  // A place without a prize leaves the slot's earlier RacePrize as it was.
  if (outcome.prize) state.RacePrize[raceNo] = *outcome.prize;
  state.Farm.G1Flags = outcome.g1Flags;
  SaveGame(game_);
}

void RaceForm::SetSpeedSetting(RaceSpeedSetting* setting) {
  speedSetting_ = setting;
  // With no store, or a store that yields nothing, the race is watched at Normal speed.
  const std::optional<RaceSpeed> kept = setting ? setting->Load() : std::nullopt;
  pace_.SetSpeed(kept.value_or(RaceSpeed::Normal));
  view.lblSpeed.text = SpeedLabel(pace_.Speed());
}

void RaceForm::ChooseSpeed(RaceSpeed speed) {
  // Choosing the speed already in use neither redraws the label nor writes the store.
  if (speed == pace_.Speed()) return;
  pace_.SetSpeed(speed);
  view.lblSpeed.text = SpeedLabel(speed);
  if (speedSetting_) speedSetting_->Store(speed);
}

void RaceForm::Skip(bool repeat) {
  // Taken before Skip, so the music stops only on the change from watched to skipped, not on a
  // skip of the result list or a repeat.
  const bool watched = !pace_.Skipped();
  // The music belongs to the introduction; a race skipped there goes quiet at once.
  if (pace_.Skip(repeat) && watched && pace_.Skipped()) show_->MusicStop(*this);
}

void RaceForm::MoveHorse() {
  pg::MoveHorse(game_.state.Runners, race_, game_.platform.random);
}

void RaceForm::Sort() {
  pg::Sort(game_.state.Runners, race_);
}

}  // namespace pg
