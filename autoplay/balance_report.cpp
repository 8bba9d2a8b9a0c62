// autoplay/: owners that play the game headless through its windows, as a player would.
// The balance runs: owner policies play many new farms headless, and the report of what
// became of them.

#include "autoplay/balance_report.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "autoplay/policy.h"
#include "race/race_result.h"

namespace pg::autoplay {

namespace {

// "median year 4" over all farms, counting a farm that never got there as later than any.
std::string Median(std::vector<std::optional<int>> years) {
  // Farms that never got there become 1 << 20, which sorts after any real year. Index (size - 1) /
  // 2 takes the lower middle: {2, 5, never, 3} sorts to 2, 3, 5, 1 << 20 and gives "3".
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
  // The map lists years in ascending order; "never" always comes last, even at 0.
  for (const auto& year : years) year ? ++byYear[*year] : ++never;
  std::string text;
  for (const auto& [year, count] : byYear)
    text += std::to_string(year) + ":" + std::to_string(count) + " ";
  return text + "never:" + std::to_string(never);
}

// Both ends are inclusive, and farms without a year are never counted.
int CountWithin(const std::vector<std::optional<int>>& years, int first, int last) {
  return static_cast<int>(std::count_if(years.begin(), years.end(), [&](const auto& year) {
    return year && *year >= first && *year <= last;
  }));
}

// The lower middle, by the same index rule as Median.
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

// The shared atomic counter hands each index to one thread only, and each thread writes only its
// own slot, so no lock is needed.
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
  // The calling thread works too, so min(jobs, count) - 1 extra threads start: jobs 4 and count 10
  // give three extra threads, and jobs 1 gives none.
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
  // Farm i was played with seed firstSeed + i, as in PlayFarms.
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
          // Reads the checklist of the farm's last full year; a farm with no full year counts for
          // no race.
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
      // Farms that stopped before this year drop out of its medians.
      if (static_cast<int>(farm.money.size()) < year) continue;
      money.push_back(farm.money[static_cast<std::size_t>(year - 1)]);
      checklist.push_back(farm.g1Races[static_cast<std::size_t>(year - 1)]);
    }
    // The table ends at the first year that no farm completed.
    if (money.empty()) break;
    char line[160];
    // The last two columns count over all farms, up to and including this year.
    std::snprintf(line, sizeof line, "  %4d  %5zu  %13d  %20d  %13d  %10d\n", year, money.size(),
                  MedianOf(money), MedianOf(checklist), CountWithin(firstG1, 1, year),
                  CountWithin(firstSweep, 1, year));
    out << line;
  }
  return out.str();
}

}  // namespace pg::autoplay
