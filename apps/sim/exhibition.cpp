// paddock-sim exhibition: one exhibition race between stored horses, headless.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sim/commands.h"
#include "apps/sim/parse_number.h"
#include "apps/sim/race_log.h"
#include "apps/sim/sim_paths.h"
#include "exhibition/old_start_form.h"
#include "platform/scripted_platform.h"
#include "race/race_form.h"
#include "screens/session.h"

namespace pg::sim {
namespace {

// Parsed options. `entrants` holds the 1-based rows as given. `distance` stays text because it is
// both checked by AcceptedDistance and typed into the distance window. An empty `seed` means a
// random seed.
struct Options {
  std::filesystem::path dir;
  std::vector<int> entrants;
  std::string distance;
  std::optional<std::uint64_t> seed;
};

// The reason a run cannot go on, for the error line.
struct Refused {
  std::string reason;
};

const Option kOptions[] = {
    {"dir", "DIR", "The game folder whose stored horses race."},
    {"entrants", "I1,...,I8", "The rows of DIR/Save/Old.txt that race, from 1, in file order."},
    {"distance", "D", "The distance in hundreds of metres, 10..40."},
    {"seed", "S", "Seed the random draws with S, so that the race repeats."},
};

// Splits the list at commas and parses each piece as an int. For example, "3,5" gives {3,5}, while
// "1,2," or an empty list ends with an empty piece, which ParseNumber rejects with a UsageError.
std::vector<int> ParseRows(std::string_view list) {
  std::vector<int> rows;
  // Runs while `start <= size`, so the piece after the last comma is read; once `start` steps past
  // the end (size + 1), the loop ends.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    int row = 0;
    if (!ParseNumber(list.substr(start, comma - start), row)) {
      throw UsageError{"--entrants needs row numbers separated by commas, such as 1,2,3,4,5,6,7,8"};
    }
    rows.push_back(row);
    start = comma + 1;
  }
  return rows;
}

// The entrant list is parsed before the required-option check, so a malformed list is reported
// ahead of a missing --dir or --distance. The distance is only range-checked later, in Race.
Options ReadOptions(const QCommandLineParser& line) {
  Options options;
  const std::optional<std::string> entrants = Value(line, "entrants");
  if (entrants) options.entrants = ParseRows(*entrants);
  options.seed = Seed(line);
  const std::optional<std::string> dir = Folder(line);
  const std::optional<std::string> distance = Value(line, "distance");
  if (!dir || !entrants || !distance) {
    throw UsageError{"--dir, --entrants and --distance are required"};
  }
  options.dir = *dir;
  options.distance = *distance;
  return options;
}

// Registers the rows as the player would in the exhibition window, refusing what it refuses.
void RegisterEntrants(OldForm& old, const std::vector<int>& rows) {
  // The count is checked before any click, so a wrong count leaves the window untouched.
  if (rows.size() != kRunners) {
    throw Refused{"an exhibition race needs exactly 8 entrants, " + std::to_string(rows.size()) +
                  " given"};
  }
  const int stored = static_cast<int>(old.StoredHorses.size());
  for (int row : rows) {
    // The rows are checked against the stored count before clicking, which keeps `StoredHorses[row
    // - 1]` in range.
    if (row < 1 || row > stored) {
      throw Refused{"no stored horse at row " + std::to_string(row) + " (Save/Old.txt holds " +
                    std::to_string(stored) + ")"};
    }
    // When the window refuses an entry, EntrantCount stays the same; that is the only sign
    // checked. For example, rows 2,2 leave the count unchanged on the second 2.
    const std::int16_t before = old.EntrantCount;
    old.ClickStored(row - 1);
    old.ClickEnter();
    if (old.EntrantCount == before) {
      const HorseRecord& horse = old.StoredHorses[row - 1];
      throw Refused{"row " + std::to_string(row) + " (" + horse.Name + ") has the Id " +
                    std::to_string(horse.Id) + " of a horse already entered"};
    }
  }
}

// Drives the game as a player would: it checks the inputs, wires the output, shows the Old window,
// registers the entrants and clicks start. The driver below answers the distance window when it
// opens.
int Race(const Options& options) {
  const GamePaths paths = SimPaths(options.dir);
  if (!std::filesystem::is_regular_file(paths.OldPath())) {
    throw Refused{options.dir.string() + " holds no stored horses (no Save/Old.txt)"};
  }
  const auto distance = AcceptedDistance(options.distance);
  if (!distance) throw Refused{"--distance must be 10..40 (hundreds of metres)"};

  // With no --seed, the seed is drawn from std::random_device, so two runs can differ.
  ScriptedPlatform scripted(paths, options.seed ? *options.seed : std::random_device{}());
  scripted.dialogs.onMessage = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed so that each message line appears at once, even when stdout is a pipe.
    std::fflush(stdout);
  };
  Session session(scripted.platform());
  RaceLog raceLog(scripted.platform());
  // `raceLog` and `session` are locals of this function, so the show outlives the race run from
  // ClickStart.
  session.race.SetShow(&raceLog);
  // Called when a window needs the player. Only the distance window is answered, by typing the
  // same raw text that AcceptedDistance passed and clicking start. Any other window ends the run
  // with Refused.
  scripted.windows.driver = [&](Form& form) {
    if (form.Id() != FormId::OldStart)
      throw Refused{std::string(FormName(form.Id())) + " waits for the player"};
    session.oldStart.distanceText = options.distance;
    session.oldStart.ClickStart();
  };

  // Exhibition mode and the Old window are set up before RegisterEntrants, which clicks that
  // window's lists.
  session.game.state.Mode = GameMode::Exhibition;
  session.game.Show(FormId::Old);
  RegisterEntrants(session.old, options.entrants);
  session.old.ClickStart();
  // The state's Distance equals the accepted distance only if the distance window took the text
  // and the race began.
  if (session.game.state.Distance != *distance) throw Refused{"the race did not start"};
  return 0;
}

// ReadOptions sits outside the try, so its UsageError reaches the caller. Refused, ProgramEnded
// and other std::exceptions each print one line and give exit status 1.
int Run(const QCommandLineParser& line) {
  const Options options = ReadOptions(line);
  try {
    return Race(options);
  } catch (const Refused& refused) {
    std::fprintf(stderr, "paddock-sim exhibition: %s\n", refused.reason.c_str());
  } catch (const ProgramEnded&) {
    std::fprintf(stderr, "paddock-sim exhibition: the game ended on a bad Save/Old.txt\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paddock-sim exhibition: %s\n", error.what());
  }
  return 1;
}

}  // namespace

const Command kExhibitionCommand{
    .name = "exhibition",
    .usage =
        "  exhibition --dir DIR --entrants I1,...,I8 --distance D [--seed S]\n"
        "                           race the stored horses at rows I1..I8 of DIR/Save/Old.txt\n"
        "                           (1-based, in file order) over D hundred metres (10..40);\n"
        "                           prints the commentary and the result list\n",
    .options = kOptions,
    .run = Run,
    .speaks = true,
};

}  // namespace pg::sim
