#include "autoplay/balance_report.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "apps/sim/parse_number.h"
#include "autoplay/policy.h"
#include "platform/farm_lock.h"
#include "platform/game_folder.h"
#include "race/race_result.h"

namespace pg::sim {

const char* const kBalanceUsage =
    "  balance [--years N] [--seeds K] [--first-seed S] [--policy NAME] [--jobs J]\n"
    "          [--funds M] [--data DIR] [--keep DIR]\n"
    "                           owner policies (sensible, passive, busy; default the first\n"
    "                           two) play K new farms (default 50) for N years (default 25)\n"
    "                           headless; prints bankruptcies, first wins, the G1 checklist,\n"
    "                           the first full sweep and money over the years; --funds\n"
    "                           starts each farm with M and an empty stable instead;\n"
    "                           --keep leaves the saves of one farm (--seeds 1, one\n"
    "                           --policy) in DIR/Save, to open in the game\n";

namespace {

struct BalanceOptions {
  int years = 25;
  int seeds = 50;
  std::uint64_t firstSeed = 1;
  int jobs = 1;
  std::vector<std::string> policies;
  std::filesystem::path dataDir;
  std::optional<std::int32_t> funds;
  std::optional<std::filesystem::path> keep;
};

std::optional<BalanceOptions> ParseOptions(int argc, char** argv) {
  BalanceOptions options;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "paddock-sim balance: unknown or incomplete option %s\n", argv[i]);
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--years") {
      ok = ParseNumber(value, options.years) && options.years >= 1 && options.years <= 200;
    } else if (arg == "--seeds") {
      ok = ParseNumber(value, options.seeds) && options.seeds >= 1;
    } else if (arg == "--first-seed") {
      ok = ParseNumber(value, options.firstSeed);
    } else if (arg == "--jobs") {
      ok = ParseNumber(value, options.jobs) && options.jobs >= 1 && options.jobs <= 64;
    } else if (arg == "--policy") {
      ok = MakePolicy(value) != nullptr;
      options.policies.emplace_back(value);
    } else if (arg == "--funds") {
      std::int32_t funds = 0;
      ok = ParseNumber(value, funds) && funds >= 0;
      options.funds = funds;
    } else if (arg == "--data") {
      options.dataDir = value;
    } else if (arg == "--keep") {
      options.keep = value;
    } else {
      std::fprintf(stderr, "paddock-sim balance: unknown option %s\n", argv[i - 1]);
      return std::nullopt;
    }
    if (!ok) {
      std::fprintf(stderr, "paddock-sim balance: bad value for %s: %s\n", argv[i - 1], argv[i]);
      return std::nullopt;
    }
  }
  if (options.policies.empty()) options.policies = {"sensible", "passive"};
  // The game's own data: beside the program in a build, the installed data otherwise.
  if (options.dataDir.empty()) {
    options.dataDir = ResolveGamePaths(std::nullopt, CurrentFolderEnvironment()).dataDir;
  }
  if (options.keep && (options.seeds != 1 || options.policies.size() != 1)) {
    std::fprintf(stderr,
                 "paddock-sim balance: --keep needs one farm: --seeds 1 and one --policy\n");
    return std::nullopt;
  }
  return options;
}

// "median year 4" over all farms, counting a farm that never got there as later than any.
std::string Median(std::vector<std::optional<int>> years) {
  std::vector<int> sorted;
  for (const auto& year : years) sorted.push_back(year ? *year : 1 << 20);
  std::sort(sorted.begin(), sorted.end());
  const int middle = sorted[(sorted.size() - 1) / 2];
  return middle >= (1 << 20) ? "never" : std::to_string(middle);
}

// "3:5 4:12 5:20 never:2": how many farms got there in each year.
std::string Distribution(const std::vector<std::optional<int>>& years) {
  std::map<int, int> byYear;
  int never = 0;
  for (const auto& year : years) year ? ++byYear[*year] : ++never;
  std::string text;
  for (const auto& [year, count] : byYear)
    text += std::to_string(year) + ":" + std::to_string(count) + " ";
  return text + "never:" + std::to_string(never);
}

int CountWithin(const std::vector<std::optional<int>>& years, int first, int last) {
  return static_cast<int>(std::count_if(years.begin(), years.end(), [&](const auto& year) {
    return year && *year >= first && *year <= last;
  }));
}

template <typename T>
T MedianOf(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

std::string Percent(int count, int total) {
  char text[32];
  std::snprintf(text, sizeof text, "%d of %d (%.0f%%)", count, total, 100.0 * count / total);
  return text;
}

}  // namespace

std::vector<FarmHistory> PlayFarms(const std::filesystem::path& dataDir, const std::string& policy,
                                   std::uint64_t firstSeed, int count, int years, int jobs,
                                   std::optional<std::int32_t> funds) {
  std::vector<FarmHistory> histories(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      // Each farm has its own game, platform and owner state: nothing is shared, so the
      // result of a seed does not depend on which thread plays it.
      const std::unique_ptr<OwnerPolicy> fresh = MakePolicy(policy);
      BalanceFarm farm(dataDir, firstSeed + static_cast<std::uint64_t>(i), *fresh);
      histories[static_cast<std::size_t>(i)] = farm.Play(years, funds);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < std::min(jobs, count); ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  return histories;
}

std::string BalanceReport(const std::string& policy, const std::vector<FarmHistory>& farms,
                          int years, std::uint64_t firstSeed) {
  const int total = static_cast<int>(farms.size());
  std::vector<std::optional<int>> bankrupt, firstWin, firstG1, firstSweep;
  for (const FarmHistory& farm : farms) {
    bankrupt.push_back(farm.bankruptYear);
    firstWin.push_back(farm.firstWinYear);
    firstG1.push_back(farm.firstG1Year);
    firstSweep.push_back(farm.firstSweepYear);
  }
  std::ostringstream out;
  out << "policy " << policy << ": " << total << " farms of " << years << " years (seeds "
      << firstSeed << ".." << firstSeed + static_cast<std::uint64_t>(total) - 1 << ")\n";
  for (std::size_t i = 0; i < farms.size(); ++i) {
    if (!farms[i].error.empty())
      out << "  seed " << firstSeed + i << " stopped: " << farms[i].error << "\n";
  }
  out << "  bankrupt within 20 years: " << Percent(CountWithin(bankrupt, 1, 20), total)
      << "; within " << years << ": " << Percent(CountWithin(bankrupt, 1, years), total) << "\n";
  out << "    by year: " << Distribution(bankrupt) << "\n";
  out << "  first win: median year " << Median(firstWin) << "; by year: " << Distribution(firstWin)
      << "\n";
  out << "  first G1 win: median year " << Median(firstG1)
      << "; in years 3..6: " << Percent(CountWithin(firstG1, 3, 6), total) << "\n";
  out << "    by year: " << Distribution(firstG1) << "\n";
  out << "  first full sweep of the 23 G1 races: median year " << Median(firstSweep)
      << "; within 5 years: " << Percent(CountWithin(firstSweep, 1, 5), total)
      << "; within 25: " << Percent(CountWithin(firstSweep, 1, 25), total) << "\n";
  out << "    by year: " << Distribution(firstSweep) << "\n";
  out << "  farms with each G1 race on the checklist at the end of their last year:\n   ";
  for (const G1Race& race : kG1Table) {
    const int count =
        static_cast<int>(std::count_if(farms.begin(), farms.end(), [&](const FarmHistory& farm) {
          return !farm.g1Flags.empty() && (farm.g1Flags.back() >> race.bit & 1) != 0;
        }));
    out << " " << race.label << ":" << count;
  }
  out << "\n";
  out << "  year  farms  money(median)  G1 checklist(median)  have a G1 win  have swept\n";
  for (int year = 1; year <= years; ++year) {
    std::vector<std::int32_t> money;
    std::vector<int> checklist;
    for (const FarmHistory& farm : farms) {
      if (static_cast<int>(farm.money.size()) < year) continue;
      money.push_back(farm.money[static_cast<std::size_t>(year - 1)]);
      checklist.push_back(farm.g1Races[static_cast<std::size_t>(year - 1)]);
    }
    if (money.empty()) break;
    char line[160];
    std::snprintf(line, sizeof line, "  %4d  %5zu  %13d  %20d  %13d  %10d\n", year, money.size(),
                  MedianOf(money), MedianOf(checklist), CountWithin(firstG1, 1, year),
                  CountWithin(firstSweep, 1, year));
    out << line;
  }
  return out.str();
}

int RunBalance(int argc, char** argv) {
  const std::optional<BalanceOptions> options = ParseOptions(argc, argv);
  if (!options) return 2;
  if (!std::filesystem::is_regular_file(options->dataDir / "Program.txt")) {
    std::fprintf(stderr, "paddock-sim balance: no game data in %s\n", options->dataDir.c_str());
    return 1;
  }
  if (options->keep) {
    const std::unique_ptr<OwnerPolicy> owner = MakePolicy(options->policies[0]);
    BalanceFarm farm(options->dataDir, options->firstSeed, *owner);
    const FarmLock lock(GamePaths{options->dataDir, *options->keep / "Save"});
    if (lock.InUse()) {
      std::fprintf(stderr, "paddock-sim balance: the farm in %s is open in the game\n",
                   options->keep->c_str());
      return 1;
    }
    const FarmHistory played = farm.Play(options->years, options->funds);
    farm.KeepSaves(*options->keep / "Save");
    std::fputs(
        BalanceReport(options->policies[0], {played}, options->years, options->firstSeed).c_str(),
        stdout);
    return 0;
  }
  for (const std::string& policy : options->policies) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<FarmHistory> farms =
        PlayFarms(options->dataDir, policy, options->firstSeed, options->seeds, options->years,
                  options->jobs, options->funds);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fputs(BalanceReport(policy, farms, options->years, options->firstSeed).c_str(), stdout);
    std::fflush(stdout);
    int weeks = 0, races = 0;
    for (const FarmHistory& farm : farms) {
      weeks += farm.weeks;
      races += farm.races;
    }
    // Timing goes to the error stream, so that the report itself repeats exactly.
    std::fprintf(
        stderr, "%s: %.1f game-years in %.2f s on %d thread(s): %.1f game-years/s, %d races\n",
        policy.c_str(), weeks / 48.0, seconds, options->jobs, weeks / 48.0 / seconds, races);
  }
  return 0;
}

}  // namespace pg::sim
