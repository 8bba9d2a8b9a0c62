/*
 * Fills a scripted session's state with three three-year-old racehorses and saves it into the
 * given folder, as the game saves a farm.
 */
#include "testing/two_race_farm.h"

#include <array>
#include <string>

#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg::testing {

void SaveTwoRaceFarm(const std::filesystem::path& saveDir) {
  std::filesystem::create_directories(saveDir);
  ScriptedPlatform scripted({BundledDataDir(), saveDir});
  Session session(scripted.platform());
  GameState& state = session.game.state;
  state.Farm.Year = 2;
  state.Farm.Week = 31;
  // Rows start at 1; row 0 of Horses is left as it is.
  for (std::int16_t row = 1; row <= 3; ++row) {
    HorseRecord& horse = state.Horses[row];
    horse.Id = row;
    horse.Name = "ペースホース" + std::to_string(row);
    horse.State = state::kRacehorse;
    horse.Age = 3;
    // Rows 1 to 3 get 475, 500 and 525 for both SP and ST.
    horse.SP = horse.ST = static_cast<std::int16_t>(450 + 25 * row);
    horse.SPGrowth = horse.STGrowth = 8;
    horse.GrowthLeft = 4;
    horse.Decline = 2;
    horse.Results[1] = 2;
    // The array is indexed by row, so its first entry is never read.
    horse.Command = std::array<std::int16_t, 4>{0, 1, 5, 2}[row];  // races 1 and 2, training
  }
  state.HorseCount = 3;
  SaveGame(session.game);
}

}  // namespace pg::testing
