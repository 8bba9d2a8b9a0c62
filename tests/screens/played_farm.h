#pragma once
// A farm saved from a given state and opened on the stable, on the scripted platform with a
// fixed seed: two of them from one state play alike as long as they are played alike.

#include <filesystem>
#include <map>
#include <string>

#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg::testing {

// A three-year-old filly racehorse, rested, near her best weight, with `command` for the week.
inline HorseRecord FarmHorse(const std::string& name, std::int16_t command = 0) {
  HorseRecord horse;
  horse.Name = name;
  horse.State = state::kRacehorse;
  horse.Age = 3;
  horse.Sex = 1;
  horse.SP = 450;
  horse.ST = 320;
  horse.Weight = 4;
  horse.Command = command;
  return horse;
}

struct PlayedFarm {
  explicit PlayedFarm(const GameState& start) {
    std::filesystem::create_directories(dir.path() / "Save");
    session.game.state = start;
    SaveGame(session.game);
    session.game.Show(FormId::Main);
  }

  // Every file under the Save folder, by its path there, with its bytes.
  std::map<std::string, std::string> SavedFiles() {
    std::map<std::string, std::string> files;
    const std::filesystem::path save = dir.path() / "Save";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save)) {
      if (!entry.is_regular_file()) continue;
      files[std::filesystem::relative(entry.path(), save).string()] =
          scripted.files.ReadAll(entry.path()).value_or("(unreadable)");
    }
    return files;
  }

  TempDir dir;
  ScriptedPlatform scripted{GamePaths{BundledDataDir(), dir.path() / "Save"}, 7};
  Session session{scripted.platform()};
};

}  // namespace pg::testing
