/*
 * Builds a scripted platform over a fresh temporary Data and Save pair, with a Session on top of
 * it. Helpers append horses, read the dialog and window logs, and parse the saved farm file.
 */
#pragma once
// A session on the scripted platform with its own Data and Save folders, for driving the
// auction and stud-service windows directly.

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/record_format.h"
#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg::testing {

struct MarketFixture {
  MarketFixture()
      : scripted({dir.path() / "Data", dir.path() / "Save"}, 11), session(scripted.platform()) {
    std::filesystem::create_directories(dir.path() / "Data");
    std::filesystem::create_directories(dir.path() / "Save");
  }

  GameState& state() { return session.game.state; }
  const std::vector<std::string>& Messages() const { return scripted.dialogs.transcript; }
  bool Shown(const std::string& form) const {
    const auto& shown = scripted.windows.shown;
    return std::find(shown.begin(), shown.end(), form) != shown.end();
  }

  HorseRecord& AddHorse(std::int16_t age, std::int16_t horseState) {
    GameState& s = state();
    // Slots are 1-based: the count is raised first, and the new horse fills the slot it names,
    // with NextId kept equal to the count.
    HorseRecord& horse = s.Horses[++s.HorseCount];
    horse = HorseRecord{};
    horse.Id = s.HorseCount;
    horse.Name = "テストバ";
    horse.Age = age;
    horse.State = horseState;
    horse.Generation = 1;
    s.Farm.NextId = s.HorseCount;
    return horse;
  }

  // The farm record as saved.
  FarmState SavedFarm() {
    const auto path = dir.path() / "Save" / "Farm.txt";
    RecordReader reader(path.string(), *scripted.files.ReadAll(path));
    return ParseFarmFile(reader);
  }

  // Declared before scripted and session, so the path exists when the initializer list uses it;
  // members are built in declaration order whatever the list says.
  TempDir dir;
  ScriptedPlatform scripted;
  Session session;
};

}  // namespace pg::testing
