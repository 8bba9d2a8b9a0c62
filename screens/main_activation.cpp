#include <array>

#include "core/race_calendar.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "screens/main_form.h"

namespace pg {
namespace {

// Which stable row is entered in each race slot, from the horses' commands. Two rows in one
// slot cannot arise in play; the saved game is then damaged and the game ends.
void CheckRaceEntries(Game& game) {
  GameState& state = game.state;
  std::array<int, kRaceSlots + 1> entered{};
  state.RaceHorse.fill(0);
  for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
    const std::int16_t command = state.Horses[row].Command;
    if (command < 1 || command > kRaceSlots) continue;
    if (++entered[command] > 1) FatalDataError(game);
    state.RaceHorse[command] = row;
  }
}

}  // namespace

void MainForm::Activate() {
  WordCommandItems();

  LoadPlayerData(game_);
  LoadProgram(game_);
  LoadHorseData(game_);

  const GameState& state = game_.state;
  DispPlayerData();
  DispMainData(state.Farm.NowHorse);
  for (std::int16_t row = 1; row <= state.HorseCount; ++row) DispHorseData(row);
  for (int row = 1; row <= kMaxHorses; ++row) view.rows[row].visible = row <= state.HorseCount;

  UpdateMenuStates(state.Farm.NowHorse);

  if (!state.WeekAdvanced) CheckRaceEntries(game_);

  if (state.Farm.LoanYear != state.Farm.Year) {
    CollectLoan(game_);
    DispPlayerData();
  }
}

void MainForm::ClickEnd() {
  SaveGame(game_);
  game_.Notify(Tr("Messages", "セーブして終了します。"));
  game_.EndProgram();
}

}  // namespace pg
