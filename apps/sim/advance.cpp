// paddock-sim advance: presses "次週に進む" on a saved farm, headless.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "apps/sim/commands.h"
#include "apps/sim/parse_number.h"
#include "apps/sim/race_log.h"
#include "apps/sim/sim_farm_lock.h"
#include "apps/sim/sim_paths.h"
#include "core/form.h"
#include "core/texts.h"
#include "platform/game_folder.h"
#include "platform/scripted_platform.h"
#include "race/race_form.h"
#include "race/race_show.h"
#include "screens/session.h"

namespace pg::sim {
namespace {

// The options of one advance run. A seed left empty is drawn in Advance, so such runs differ;
// takeLock is handed to FarmRefusal.
struct AdvanceOptions {
  std::filesystem::path dir;
  int weeks = 1;
  std::optional<std::uint64_t> seed;
  bool raceLog = false;
  bool takeLock = false;
};

// A window that waits for the player: the headless run cannot go on.
struct WaitsForPlayer {
  // The id of the form the driver was handed; WaitingText turns it into the message printed on
  // stderr.
  FormId form;
};

// The --lang option is not listed here: Declare adds it because kAdvanceCommand speaks.
const Option kOptions[] = {
    {"dir", "DIR", "The game folder whose saved farm advances."},
    {"weeks", "N", "Advance N weeks (0 or more; default 1)."},
    {"seed", "S", "Seed the random draws with S, so that the run repeats."},
    {"race-log", nullptr, "Print each race's commentary and result."},
    kTakeLockOption,
};

// shared.dir.value() relies on the command being DirRequired, since Read refuses a line without
// --dir before Run is called. --weeks 0 passes: the main screen is shown but no week goes by;
// --weeks -1 or --weeks two throws UsageError, which ends with status 2.
AdvanceOptions ReadOptions(const QCommandLineParser& line) {
  const CommandLineOptions shared = SharedOptions(line);
  AdvanceOptions options{.dir = shared.dir.value(), .seed = shared.seed};
  if (const std::optional<std::string> weeks = Value(line, "weeks")) {
    if (!ParseNumber(*weeks, options.weeks) || options.weeks < 0)
      throw UsageError{"--weeks needs a whole number of 0 or more"};
  }
  options.raceLog = line.isSet(QStringLiteral("race-log"));
  options.takeLock = line.isSet(QStringLiteral("take-lock"));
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

// A bankruptcy counts as a normal end of the run: money below zero and the last message box the
// game's closing notice. With money exactly 0 it does not match.
bool EndedByBankruptcy(const ScriptedDialogs& dialogs, const GameState& state) {
  return state.Farm.Money < 0 && !dialogs.transcript.empty() &&
         dialogs.transcript.back() == "Notify: " + Tr("Messages", "ゲームを終了します。");
}

// The game asked whether to try a refused save again; defaultAnswer false answered no, and the
// game ended.
bool EndedOnUnsavedFarm(const ScriptedDialogs& dialogs) {
  return !dialogs.transcript.empty() &&
         dialogs.transcript.back().starts_with("AskYesNo: " +
                                               Tr("Messages", "セーブできませんでした。"));
}

// Refuses a folder with no saved farm, takes the farm's lock, then drives the main screen's week
// button headless. Exit 0 on a finished run or a bankruptcy, 1 otherwise.
int Advance(const AdvanceOptions& options) {
  const GamePaths paths = SimPaths(options.dir);
  // A restore cut short may have moved Farm.txt aside already: its pending file holds the farm.
  if (!std::filesystem::is_regular_file(paths.FarmPath()) &&
      !std::filesystem::exists(paths.PendingSavePath()) &&
      !std::filesystem::exists(paths.RestoringPath())) {
    std::fprintf(stderr, "paddock-sim advance: %s holds no saved farm (no Save/Farm.txt)\n",
                 options.dir.c_str());
    return 1;
  }
  // The lock is checked only after the farm is known to exist, and its scope spans every week of
  // the run.
  FarmLock lock(paths);
  if (const std::optional<std::string> refusal = FarmRefusal(lock, options.dir, options.takeLock)) {
    std::fprintf(stderr, "paddock-sim advance: %s\n", refusal->c_str());
    return 1;
  }
  // Without --seed, std::random_device supplies the seed, so two runs need not repeat.
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  ScriptedPlatform scripted(paths, seed);
  // Each message box is printed as it comes and flushed, so stdout keeps its order beside the
  // errors written to stderr.
  scripted.dialogs.onMessage = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  // Any form handed to the driver is one that needs the player; throwing unwinds the week loop to
  // the catch below.
  scripted.windows.driver = [](Form& form) { throw WaitsForPlayer{form.Id()}; };
  // A week advance asks nothing but whether to try a save the disk refused once more; with no
  // player to free the disk, the run ends there instead of asking forever.
  scripted.dialogs.defaultAnswer = false;
  Session session(scripted.platform());
  // Built in every run, but attached to the race only with --race-log.
  RaceLog raceLog(scripted.platform());
  if (options.raceLog) session.race.SetShow(&raceLog);

  try {
    // The saved farm is opened in raising mode on the main screen, where ClickWeek presses the
    // week button once per loop.
    session.game.state.Mode = GameMode::Raising;
    session.game.Show(FormId::Main);
    for (int week = 0; week < options.weeks; ++week) session.main.ClickWeek();
  } catch (const ProgramEnded&) {
    if (EndedByBankruptcy(scripted.dialogs, session.game.state)) return 0;
    std::fprintf(stderr, "paddock-sim advance: the game ended on %s in %s\n",
                 EndedOnUnsavedFarm(scripted.dialogs) ? "a save it could not write" : "a bad file",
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

int Run(const QCommandLineParser& line) {
  return Advance(ReadOptions(line));
}

}  // namespace

// Speaks, so it takes --lang; DirRequired makes Read refuse a line without --dir.
const Command kAdvanceCommand{
    .name = "advance",
    .usage =
        "  advance --dir DIR [--weeks N] [--seed S] [--race-log] [--take-lock]\n"
        "                           advance the farm saved in DIR/Save by N weeks (default 1),\n"
        "                           each horse keeping its command; prints every message box\n"
        "                           and, with --race-log, each race's result\n",
    .options = kOptions,
    .run = Run,
    .speaks = true,
    .shared = Shared::DirRequired,
};

}  // namespace pg::sim
