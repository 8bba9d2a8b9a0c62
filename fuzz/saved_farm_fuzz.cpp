// A whole saved game from any bytes: the first line is Save/Farm.txt, the rest Save/Horse.txt.
// The stable window loads it and the farm is advanced two weeks with the bundled data, races
// included, so that every value a damaged save can carry reaches the rules that use it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/form.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/memory_files.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"

namespace {

// A window that waits for the player ends the run: there is no player.
struct WaitsForPlayer {};

const pg::GamePaths kPaths{"/game/Data", "/game/Save"};

pg::fuzz::MemoryFiles BundledGame() {
  pg::fuzz::MemoryFiles files;
  files.CopyFolder(std::string(PADDOCK_SOURCE_DIR) + "/Data", kPaths.dataDir);
  files.MakeDir(kPaths.saveDir);
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pg::fuzz::MemoryFiles bundled = BundledGame();
  const std::string_view bytes = pg::fuzz::Bytes(data, size);
  const std::size_t farmEnd = std::min(bytes.find('\n'), bytes.size());

  pg::fuzz::MemoryFiles files = bundled;
  files.ReplaceAll(kPaths.FarmPath(), std::string(bytes.substr(0, farmEnd)));
  files.ReplaceAll(kPaths.HorsePath(),
                   std::string(bytes.substr(std::min(farmEnd + 1, bytes.size()))));

  pg::SeededRandom random(1);
  pg::VirtualClock clock;
  pg::ScriptedDialogs dialogs;
  pg::ScriptedWindows windows;
  pg::ScriptedLifetime lifetime;
  windows.driver = [](pg::Form&) { throw WaitsForPlayer{}; };
  pg::Platform platform{random, clock, dialogs, windows, files, lifetime, kPaths};
  pg::Session session(platform);
  try {
    session.game.state.Mode = pg::GameMode::Raising;
    session.game.Show(pg::FormId::Main);
    for (int week = 0; week < 2; ++week) session.main.ClickWeek();
  } catch (const pg::ProgramEnded&) {
    // A bad file or a bankruptcy ends the game, as it should.
  } catch (const WaitsForPlayer&) {
  } catch (const pg::DataFileError& error) {
    // Only a name read without quotes can hold what the save cannot carry; the game then
    // ends with the error box and the old save intact.
    pg::fuzz::Check(std::string_view(error.message).find("double quote") != std::string_view::npos,
                    "a loaded game cannot be saved");
  }
  return 0;
}
