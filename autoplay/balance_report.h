#pragma once
// autoplay/: owners that play the game headless through its windows, as a player would.
// The balance runs: owner policies play new farms headless, and the report shows how the
// game's data treats them (printed by `paddock-sim balance`).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/balance_farm.h"

namespace pg::autoplay {

// Plays seeds first..first+count-1 of one policy for `years` years on `jobs` threads; the
// histories come back in seed order whatever the number of threads.
std::vector<FarmHistory> PlayFarms(const std::filesystem::path& dataDir, const std::string& policy,
                                   std::uint64_t firstSeed, int count, int years, int jobs,
                                   std::optional<std::int32_t> funds = std::nullopt);

// The report of one policy's farms, as printed.
std::string BalanceReport(const std::string& policy, const std::vector<FarmHistory>& farms,
                          int years, std::uint64_t firstSeed);

}  // namespace pg::autoplay
