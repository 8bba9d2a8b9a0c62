// The farm's ledger against played years: an owner plays headless on the scripted platform, and
// each year's income less its costs is what its funds did from one year end to the next.

#include <gtest/gtest.h>

#include "autoplay/balance_farm.h"
#include "core/farm_history.h"
#include "core/money_ledger.h"
#include "platform/disk_files.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

TEST(MoneyLedgerYearTest, EachYearsMoneyAddsUpToTheChangeOfItsFunds) {
  const std::unique_ptr<autoplay::OwnerPolicy> owner = autoplay::MakeSensiblePolicy();
  autoplay::BalanceFarm farm(testing::BundledDataDir(), 11, *owner);
  const autoplay::FarmHistory played = farm.Play(7);
  ASSERT_TRUE(played.error.empty()) << played.error;
  ASSERT_FALSE(played.bankruptYear.has_value());
  testing::TempDir dir;
  farm.KeepSaves(dir.path());
  DiskFiles files;
  const GamePaths paths{testing::BundledDataDir(), dir.path()};
  const MoneyLedger ledger = ReadLedger(files, paths);
  ASSERT_FALSE(ledger.damage.has_value()) << ledger.damage->message;
  const HistoryContent history = ReadHistory(files, paths);
  const auto& years = std::get<std::vector<YearRecord>>(history);
  ASSERT_EQ(years.size(), 7u);

  std::int64_t fundsBefore = FarmState{}.Money;
  std::array<std::int64_t, kLedgerKinds> allYears{};
  for (const YearRecord& year : years) {
    const LedgerYear money = LedgerYearOf(ledger.records, year.Year);
    EXPECT_EQ(money.Net(), year.Money - fundsBefore) << "year " << year.Year;
    // At the first level a horse costs 10 a week.
    const auto upkeep = static_cast<std::size_t>(LedgerKind::Upkeep);
    EXPECT_EQ(money.amounts[upkeep], 10 * money.counts[upkeep]) << "year " << year.Year;
    for (std::size_t k = 0; k < kLedgerKinds; ++k) allYears[k] += money.amounts[k];
    fundsBefore = year.Money;
  }
  // The owner bought, trained, raced, won and repaid the loan's first instalment.
  for (LedgerKind kind : {LedgerKind::Purchases, LedgerKind::Upkeep, LedgerKind::TrainingFees,
                          LedgerKind::RaceFees, LedgerKind::Prizes}) {
    EXPECT_GT(allYears[static_cast<std::size_t>(kind)], 0) << LedgerKindName(kind);
  }
  EXPECT_EQ(LedgerYearOf(ledger.records, 6).amounts[static_cast<std::size_t>(LedgerKind::Loan)],
            5000);
}

}  // namespace
}  // namespace pg
