#include "apps/sim/advance.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sim/race_log.h"
#include "apps/sim/sim_paths.h"
#include "core/form.h"
#include "core/texts.h"
#include "platform/farm_lock.h"
#include "platform/game_folder.h"
#include "platform/scripted_platform.h"
#include "race/race_form.h"
#include "race/race_show.h"
#include "screens/session.h"

namespace pg::sim {

const char* const kAdvanceUsage =
    "  advance --dir DIR [--weeks N] [--seed S] [--race-log]\n"
    "                           advance the farm saved in DIR/Save by N weeks (default 1),\n"
    "                           each horse keeping its command; prints every message box\n"
    "                           and, with --race-log, each race's result\n";

namespace {

struct AdvanceOptions {
  std::filesystem::path dir;
  int weeks = 1;
  std::optional<std::uint64_t> seed;
  bool raceLog = false;
};

// A window that waits for the player: the headless run cannot go on.
struct WaitsForPlayer {
  FormId form;
};

std::optional<AdvanceOptions> ParseOptions(int argc, char** argv) {
  AdvanceOptions options;
  try {
    const CommandLineOptions shared = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (!shared.dir) throw std::invalid_argument("--dir DIR is required");
    options.dir = *shared.dir;
    options.seed = shared.seed;
    for (std::size_t i = 0; i < shared.rest.size(); ++i) {
      const std::string& arg = shared.rest[i];
      if (arg == "--race-log") {
        options.raceLog = true;
      } else if (arg == "--weeks" && i + 1 < shared.rest.size()) {
        const std::string& text = shared.rest[++i];
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), options.weeks);
        if (error != std::errc{} || end != text.data() + text.size() || options.weeks < 0) {
          throw std::invalid_argument("--weeks needs a whole number of 0 or more");
        }
      } else {
        throw std::invalid_argument("unknown or incomplete option " + arg);
      }
    }
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "paddock-sim advance: %s\n", error.what());
    return std::nullopt;
  }
  return options;
}

std::string WaitingText(FormId form) {
  switch (form) {
    case FormId::Name:
      return "a foal of the farm needs its name; name it in the game first";
    case FormId::Selling:
      return "the farm starts over and must buy its first horse; do that in the game first";
    default:
      return std::string(FormName(form)) + " waits for the player";
  }
}

bool EndedByBankruptcy(const ScriptedDialogs& dialogs, const GameState& state) {
  return state.Farm.Money < 0 && !dialogs.transcript.empty() &&
         dialogs.transcript.back() == "Notify: " + Tr("Messages", "ゲームを終了します。");
}

int Advance(const AdvanceOptions& options) {
  const GamePaths paths = SimPaths(options.dir);
  if (!std::filesystem::is_regular_file(paths.FarmPath())) {
    std::fprintf(stderr, "paddock-sim advance: %s holds no saved farm (no Save/Farm.txt)\n",
                 options.dir.c_str());
    return 1;
  }
  const FarmLock lock(paths);
  if (lock.InUse()) {
    std::fprintf(stderr,
                 "paddock-sim advance: the farm in %s is open in the game; close it first\n",
                 options.dir.c_str());
    return 1;
  }
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  ScriptedPlatform scripted(paths, seed);
  scripted.dialogs.onMessage = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  scripted.windows.driver = [](Form& form) { throw WaitsForPlayer{form.Id()}; };
  Session session(scripted.platform());
  RaceLog raceLog(scripted.platform());
  if (options.raceLog) session.race.SetShow(&raceLog);

  try {
    session.game.state.Mode = GameMode::Raising;
    session.game.Show(FormId::Main);
    for (int week = 0; week < options.weeks; ++week) session.main.ClickWeek();
  } catch (const ProgramEnded&) {
    if (EndedByBankruptcy(scripted.dialogs, session.game.state)) return 0;
    std::fprintf(stderr, "paddock-sim advance: the game ended on a bad file in %s\n",
                 options.dir.c_str());
    return 1;
  } catch (const WaitsForPlayer& waiting) {
    std::fprintf(stderr, "paddock-sim advance: %s\n", WaitingText(waiting.form).c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paddock-sim advance: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int RunAdvance(int argc, char** argv) {
  const std::optional<AdvanceOptions> options = ParseOptions(argc, argv);
  if (!options) return 2;
  return Advance(*options);
}

}  // namespace pg::sim
