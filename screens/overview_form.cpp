#include "screens/overview_form.h"

#include "core/latin_names.h"
#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "cycle/entry_rules.h"
#include "screens/stable_texts.h"

namespace pg {
namespace {

// The lines of the comment box run on; English sentences keep a space between them.
std::string OneLine(const std::array<std::string, 3>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    const bool latin = !text.empty() && static_cast<unsigned char>(text.back()) < 0x80 &&
                       static_cast<unsigned char>(line.front()) < 0x80;
    text += (latin ? " " : "") + line;
  }
  return text;
}

// The names of this week's races the horse could be entered in now, its own entry included,
// each after the number the selector's "レース１に出走" and so on name it by.
std::string OpenEntries(const GameState& state, std::int16_t row) {
  const std::int16_t week = state.Farm.Week;
  if (week < 0 || week >= kWeeksPerYear) return {};
  std::string names;
  for (std::int16_t slot = 1; slot <= kRaceSlots; ++slot) {
    if (!OpenToEnter(state, row, slot)) continue;
    if (!names.empty()) names += " / ";
    names += Fill(Tr("OverviewForm", "%1：%2"),
                  {std::to_string(slot),
                   ShownRaceName(state.Program[slot][static_cast<std::size_t>(week)].Name)});
  }
  return names;
}

}  // namespace

void OverviewForm::Activate() {
  // Activation runs again when a window opened over this one closes; the row stays.
  if (view.selectedRow < 1 || view.selectedRow > game_.state.HorseCount)
    view.selectedRow = game_.state.HorseCount > 0 ? game_.state.Farm.NowHorse : 0;
  FillRows();
}

void OverviewForm::Retranslate() {
  FillRows();
}

void OverviewForm::FillRows() {
  const GameState& state = game_.state;
  view.year = std::to_string(state.Farm.Year);
  view.month = std::to_string(MonthOf(state.Farm.Week));
  view.week = std::to_string(WeekOfMonth(state.Farm.Week));
  view.money = MoneyText(state.Farm.Money);
  view.commandItems.clear();
  for (const char* text : kCommandTexts) view.commandItems.push_back(Tr("Command", text));
  view.rows.clear();
  for (std::int16_t row = 1; row <= state.HorseCount && row <= kMaxHorses; ++row) {
    const HorseRecord& horse = state.Horses[static_cast<std::size_t>(row)];
    const bool racehorse = horse.State == state::kRacehorse;
    OverviewRow shown;
    shown.row = row;
    shown.name = ShownName(horse.Name, state.Names);
    shown.sex = RowSexText(horse);
    shown.age = RowAgeText(horse);
    shown.command = RowCommandText(horse);
    shown.commandIndex = horse.Command;
    shown.commandEnabled = racehorse && horse.AwayWeeks <= 0;
    shown.sp = StarText(horse.SP, horse.State);
    shown.st = StarText(horse.ST, horse.State);
    shown.weight = racehorse ? WeightText(horse.Weight) : "---";
    shown.races = std::to_string(horse.Races);
    shown.wins = std::to_string(horse.Results[1]);
    // The stable shows the trainer's word on racehorses only.
    if (racehorse) {
      if (const auto comment = TrainerComment(horse)) shown.trainer = OneLine(*comment);
      shown.warned = TrainerWarns(horse);
    }
    if (shown.commandEnabled) shown.entries = OpenEntries(state, row);
    view.rows.push_back(std::move(shown));
  }
}

void OverviewForm::SetCommand(std::int16_t row, std::int16_t command) {
  main_.SetRowCommand(row, command);
  FillRows();
}

void OverviewForm::ClickWeek() {
  main_.ClickWeek();
  FillRows();
}

void OverviewForm::WeeksPlayed() {
  FillRows();
}

void OverviewForm::SelectRow(std::int16_t row) {
  if (row >= 1 && row <= game_.state.HorseCount) view.selectedRow = row;
}

void OverviewForm::ClickBack() {
  SaveGame(game_);
  game_.Hide(FormId::Overview);
}

}  // namespace pg
