// paddock-sim balance: owner policies play new farms headless; the report shows how the
// game's data treats them.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/sim/commands.h"
#include "apps/sim/parse_number.h"
#include "apps/sim/sim_farm_lock.h"
#include "autoplay/balance_report.h"
#include "autoplay/policy.h"
#include "platform/game_folder.h"

namespace pg::sim {
namespace {

using autoplay::BalanceFarm;
using autoplay::BalanceReport;
using autoplay::FarmHistory;
using autoplay::MakePolicy;
using autoplay::OwnerPolicy;
using autoplay::PlayFarms;

// Defaults: 25 years, 50 farms from seed 1, one thread. Empty policies become sensible and
// passive, and an empty dataDir becomes the game's own data.
struct BalanceOptions {
  int years = 25;
  int seeds = 50;
  std::uint64_t firstSeed = 1;
  int jobs = 1;
  std::vector<std::string> policies;
  std::filesystem::path dataDir;
  std::optional<std::int32_t> funds;
  std::optional<std::filesystem::path> keep;
  bool takeLock = false;
};

// --policy may repeat; --take-lock matters only with --keep, the one path that writes a save.
const Option kOptions[] = {
    {"years", "N", "Play N years (1..200; default 25)."},
    {"seeds", "K", "Play K farms of each policy (default 50)."},
    {"first-seed", "S", "Seed the first farm with S, the next with S+1 and so on (default 1)."},
    {"policy", "NAME", "Play the owner NAME: sensible, passive or busy (again for more)."},
    {"jobs", "J", "Play on J threads (1..64; default 1); the report stays the same."},
    {"funds", "M", "Start each farm with M and an empty stable."},
    {"data", "DIR", "The game's data (default the game's own)."},
    {"keep", "DIR", "Leave the saves of the one farm played in DIR/Save."},
    kTakeLockOption,
};

// Each value given for `name` (checked in the order given), or none.
void ReadValues(const QCommandLineParser& line, const char* name,
                const std::function<bool(const std::string&)>& read) {
  // values() gives every occurrence, so each is checked in order and the last one stays. With
  // --years 10 --years 300, 10 is read, then 300 throws.
  for (const QString& value : line.values(QString::fromUtf8(name))) {
    const std::string text = value.toLocal8Bit().toStdString();
    if (!read(text)) throw UsageError{"bad value for --" + std::string(name) + ": " + text};
  }
}

// Each value is parsed straight into options and then range-checked; a false result from a reader
// throws UsageError naming the option.
BalanceOptions ReadOptions(const QCommandLineParser& line) {
  BalanceOptions options;
  ReadValues(line, "years", [&](const std::string& value) {
    return ParseNumber(value, options.years) && options.years >= 1 && options.years <= 200;
  });
  ReadValues(line, "seeds", [&](const std::string& value) {
    return ParseNumber(value, options.seeds) && options.seeds >= 1;
  });
  ReadValues(line, "first-seed",
             [&](const std::string& value) { return ParseNumber(value, options.firstSeed); });
  ReadValues(line, "jobs", [&](const std::string& value) {
    return ParseNumber(value, options.jobs) && options.jobs >= 1 && options.jobs <= 64;
  });
  // A name is known when MakePolicy builds a policy from it; an unknown one ends the reading.
  ReadValues(line, "policy", [&](const std::string& value) {
    options.policies.push_back(value);
    return MakePolicy(value) != nullptr;
  });
  // emplace() first gives ParseNumber an int32 to write into; a negative amount is refused.
  ReadValues(line, "funds", [&](const std::string& value) {
    options.funds.emplace();
    return ParseNumber(value, *options.funds) && *options.funds >= 0;
  });
  ReadValues(line, "data", [&](const std::string& value) {
    options.dataDir = value;
    return true;
  });
  ReadValues(line, "keep", [&](const std::string& value) {
    options.keep = value;
    return true;
  });
  options.takeLock = line.isSet(QStringLiteral("take-lock"));
  // Defaulted after reading, so the --keep check below sees two policies when none was given, and
  // refuses.
  if (options.policies.empty()) options.policies = {"sensible", "passive"};
  // The game's own data: beside the program in a build, the installed data otherwise.
  if (options.dataDir.empty()) {
    options.dataDir = ResolveGamePaths(std::nullopt, CurrentFolderEnvironment()).dataDir;
  }
  // --keep plays one farm only: --seeds 1 and exactly one --policy, since the default of 50 farms
  // and two policies would refuse.
  if (options.keep && (options.seeds != 1 || options.policies.size() != 1)) {
    throw UsageError{"--keep needs one farm: --seeds 1 and one --policy"};
  }
  return options;
}

// Refuses a data folder without Program.txt, then plays either the one kept farm or every policy's
// farms, printing one report per policy.
int Run(const QCommandLineParser& line) {
  const BalanceOptions options = ReadOptions(line);
  if (!std::filesystem::is_regular_file(options.dataDir / "Program.txt")) {
    std::fprintf(stderr, "paddock-sim balance: no game data in %s\n", options.dataDir.c_str());
    return 1;
  }
  // The lock guards DIR/Save, where the saves are left, and is checked before any week is played.
  if (options.keep) {
    const std::unique_ptr<OwnerPolicy> owner = MakePolicy(options.policies[0]);
    BalanceFarm farm(options.dataDir, options.firstSeed, *owner);
    FarmLock lock(GamePaths{options.dataDir, *options.keep / "Save"});
    if (const std::optional<std::string> refusal =
            FarmRefusal(lock, *options.keep, options.takeLock)) {
      std::fprintf(stderr, "paddock-sim balance: %s\n", refusal->c_str());
      return 1;
    }
    // The farm is played in full before its saves are written to DIR/Save.
    const FarmHistory played = farm.Play(options.years, options.funds);
    farm.KeepSaves(*options.keep / "Save");
    std::fputs(
        BalanceReport(options.policies[0], {played}, options.years, options.firstSeed).c_str(),
        stdout);
    return 0;
  }
  // Each policy's farms are timed apart, from firstSeed on; the report goes to stdout and is
  // flushed before the timing line.
  for (const std::string& policy : options.policies) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<FarmHistory> farms =
        PlayFarms(options.dataDir, policy, options.firstSeed, options.seeds, options.years,
                  options.jobs, options.funds);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fputs(BalanceReport(policy, farms, options.years, options.firstSeed).c_str(), stdout);
    std::fflush(stdout);
    // Weeks summed over all farms, counted at 48 to a game-year: 96 weeks print as 2.0 game-years.
    int weeks = 0, races = 0;
    for (const FarmHistory& farm : farms) {
      weeks += farm.weeks;
      races += farm.races;
    }
    // Timing goes to the error stream, so that the report itself repeats exactly.
    std::fprintf(
        stderr, "%s: %.1f game-years in %.2f s on %d thread(s): %.1f game-years/s, %d races\n",
        policy.c_str(), weeks / 48.0, seconds, options.jobs, weeks / 48.0 / seconds, races);
  }
  return 0;
}

}  // namespace

// Not speaking and with no shared options, so it takes neither --lang nor --dir.
const Command kBalanceCommand{
    .name = "balance",
    .usage =
        "  balance [--years N] [--seeds K] [--first-seed S] [--policy NAME] [--jobs J]\n"
        "          [--funds M] [--data DIR] [--keep DIR [--take-lock]]\n"
        "                           owner policies (sensible, passive, busy; default the first\n"
        "                           two) play K new farms (default 50) for N years (default 25)\n"
        "                           headless; prints bankruptcies, first wins, the G1 checklist,\n"
        "                           the first full sweep and money over the years; --funds\n"
        "                           starts each farm with M and an empty stable instead;\n"
        "                           --keep leaves the saves of one farm (--seeds 1, one\n"
        "                           --policy) in DIR/Save, to open in the game\n",
    .options = kOptions,
    .run = Run,
    .strays = Strays::PairedOptions,
};

}  // namespace pg::sim
