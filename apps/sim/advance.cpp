#include "apps/sim/advance.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/form.h"
#include "platform/scripted_platform.h"
#include "race/race_form.h"
#include "race/race_show.h"
#include "race/race_view_show.h"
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

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

std::optional<AdvanceOptions> ParseOptions(int argc, char** argv) {
  AdvanceOptions options;
  bool hasDir = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--dir" && hasValue) {
      options.dir = argv[++i];
      hasDir = true;
    } else if (arg == "--weeks" && hasValue) {
      if (!ParseNumber(argv[++i], options.weeks) || options.weeks < 0) {
        std::fprintf(stderr, "paddock-sim advance: --weeks needs a whole number of 0 or more\n");
        return std::nullopt;
      }
    } else if (arg == "--seed" && hasValue) {
      std::uint64_t seed = 0;
      if (!ParseNumber(argv[++i], seed)) {
        std::fprintf(stderr, "paddock-sim advance: --seed needs a whole number\n");
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--race-log") {
      options.raceLog = true;
    } else {
      std::fprintf(stderr, "paddock-sim advance: unknown or incomplete option %s\n", argv[i]);
      return std::nullopt;
    }
  }
  if (!hasDir) {
    std::fprintf(stderr, "paddock-sim advance: --dir DIR is required\n");
    return std::nullopt;
  }
  return options;
}

// The game's data: DIR/Data when the folder has its own, else the data beside this program.
std::filesystem::path DataDirFor(const std::filesystem::path& dir) {
  if (std::filesystem::is_directory(dir / "Data")) return dir / "Data";
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? dir / "Data" : program.parent_path() / "Data";
}

// Prints each race's commentary strip and result list as they are shown, then its result.
class RaceLog : public RaceViewShow {
 public:
  explicit RaceLog(Platform& platform) : RaceViewShow(platform, BlankCanvas(), nullptr) {
    LogCommentary(*this, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  }
  void ShowResult(const RaceForm& form) override {
    RaceViewShow::ShowResult(form);
    const RaceState& race = form.State();
    std::printf("Race %d: %s\n", race.RaceNo, race.RaceName.c_str());
    for (int place = 1; place <= race.Finished; ++place) {
      const std::int16_t gate = race.Placing[place];
      std::printf("  %d gate %d %s\n", place, gate, form.Runners()[gate].Name.c_str());
    }
    std::fflush(stdout);
  }
};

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
         dialogs.transcript.back() == "Notify: ゲームを終了します。";
}

int Advance(const AdvanceOptions& options) {
  const GamePaths paths{DataDirFor(options.dir), options.dir / "Save"};
  if (!std::filesystem::is_regular_file(paths.Save("Farm.txt"))) {
    std::fprintf(stderr, "paddock-sim advance: %s holds no saved farm (no Save/Farm.txt)\n",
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
