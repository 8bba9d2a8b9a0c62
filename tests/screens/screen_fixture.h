#pragma once
// A session on the scripted platform with a fresh Save folder and the bundled data.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg::testing {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { std::filesystem::create_directories(dir.path() / "Save"); }

  // A racehorse in the stable, ready for training.
  static HorseRecord Racehorse(const std::string& name) {
    HorseRecord horse;
    horse.Name = name;
    horse.State = state::kRacehorse;
    horse.Age = 3;
    horse.Sex = 1;
    horse.SP = 450;
    horse.ST = 320;
    return horse;
  }

  // Puts the horses in rows 1.. and saves, so that a reload of the stable finds them.
  void Stable(const std::vector<HorseRecord>& horses, std::int16_t week = 5) {
    state.HorseCount = static_cast<std::int16_t>(horses.size());
    for (std::size_t i = 0; i < horses.size(); ++i) state.Horses[i + 1] = horses[i];
    state.Farm.Week = week;
    state.Farm.NowHorse = 1;
    SaveGame(session.game);
  }

  std::vector<std::string>& Messages() { return scripted.dialogs.transcript; }

  TempDir dir;
  ScriptedPlatform scripted{GamePaths{BundledDataDir(), dir.path() / "Save"}, 7};
  Session session{scripted.platform()};
  GameState& state = session.game.state;
};

}  // namespace pg::testing
