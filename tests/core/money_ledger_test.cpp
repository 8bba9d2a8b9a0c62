// Save/Ledger.txt, what the farm's money did: booked where the money moves, saved inside the
// pending save, carried by backups and restores, and never rewritten once it cannot be read.

#include "core/money_ledger.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/farm_backup.h"
#include "core/save_game.h"
#include "core/saved_farm.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::CoreGame;
using testing::ReadBytes;
using testing::TempDir;

const std::vector<LedgerRecord> kRecords = {
    {.Year = 1, .Kind = LedgerKind::Upkeep, .Count = 48, .Amount = 480},
    {.Year = 1, .Kind = LedgerKind::Purchases, .Count = 1, .Amount = 2500},
    {.Year = 2, .Kind = LedgerKind::Prizes, .Count = 3, .Amount = 1200},
};
constexpr const char* kRecordBytes =
    "1,\"Upkeep\",48,480\r\n1,\"Purchases\",1,2500\r\n2,\"Prizes\",3,1200\r\n";

TEST(MoneyLedgerTest, BookingKeepsOneRecordPerYearAndKindInOrder) {
  MoneyLedger ledger;
  Book(ledger, 2, LedgerKind::Prizes, 700);
  Book(ledger, 1, LedgerKind::Purchases, 2500);
  Book(ledger, 1, LedgerKind::Upkeep, 470, 47);
  Book(ledger, 2, LedgerKind::Prizes, 500, 2);
  Book(ledger, 1, LedgerKind::Upkeep, 10, 1);
  EXPECT_EQ(ledger.records, kRecords);
  EXPECT_EQ(LedgerFileBytes(ledger.records, "Ledger.txt"), kRecordBytes);
  EXPECT_EQ(LedgerYearOf(ledger.records, 1).Net(), -2980);
  EXPECT_EQ(LedgerYearOf(ledger.records, 2).Net(), 1200);
}

// The loan's standing through its ten years: none left once year 15's instalment is in.
TEST(MoneyLedgerTest, TheLoanLeftAndItsNextWeek) {
  struct Case {
    std::int16_t year, loanYear, week;
    int left;
    std::int16_t nextYear;
  };
  for (const Case& c :
       {Case{1, 0, 0, 10, 6}, Case{6, 0, 46, 10, 6}, Case{6, 6, 47, 9, 7}, Case{7, 6, 0, 9, 7},
        Case{15, 14, 47, 1, 15}, Case{15, 15, 47, 0, 0}, Case{16, 15, 0, 0, 0}}) {
    FarmState farm;
    farm.Year = c.year;
    farm.LoanYear = c.loanYear;
    farm.Week = c.week;
    const LoanStanding loan = LoanStandingOf(farm);
    EXPECT_EQ(loan.instalmentsLeft, c.left) << "year " << c.year;
    EXPECT_EQ(loan.amountLeft, c.left * 5000) << "year " << c.year;
    EXPECT_EQ(loan.nextYear, c.nextYear) << "year " << c.year;
    EXPECT_EQ(loan.nextWeek, c.left > 0 ? 47 : 0) << "year " << c.year;
  }
}

// Every save writes the ledger with the farm, through the pending file, and a save cut short
// once its pending file was whole finishes with the ledger of that save.
TEST(MoneyLedgerTest, TheLedgerGoesInsideThePendingSaveAndComesBack) {
  TempDir dir;
  CoreGame g(dir.path());
  std::filesystem::create_directories(dir.path() / "Save");
  FileInterface& files = g.game.platform.files;
  const GamePaths& paths = g.game.platform.paths;
  g.game.state.Farm.Year = 2;
  g.game.state.Ledger.records = kRecords;
  SaveGame(g.game);
  EXPECT_EQ(ReadBytes(paths.LedgerPath()), kRecordBytes);

  PendingSave cut{.farm = ReadBytes(paths.FarmPath()),
                  .horses = ReadBytes(paths.HorsePath()),
                  .ledger = kRecordBytes};
  files.ReplaceAll(paths.PendingSavePath(), PendingSaveBytes(cut));
  files.DeleteFile(paths.LedgerPath());
  EXPECT_EQ(ReadPendingSave(files, paths).ledger, cut.ledger);
  g.game.state.Ledger = {};
  LoadPlayerData(g.game);
  EXPECT_FALSE(files.Exists(paths.PendingSavePath()));
  EXPECT_EQ(ReadBytes(paths.LedgerPath()), kRecordBytes);
  EXPECT_EQ(g.game.state.Ledger.records, kRecords);
}

// A ledger that cannot be read never stops the farm: the load names its line, nothing is
// booked into it, and the saves leave it byte for byte as it was.
TEST(MoneyLedgerTest, ADamagedLedgerIsNamedAndLeftAsItIs) {
  TempDir dir;
  CoreGame g(dir.path());
  std::filesystem::create_directories(dir.path() / "Save");
  const GamePaths& paths = g.game.platform.paths;
  g.game.state.Farm.Year = 2;
  SaveGame(g.game);
  const std::string damaged = "1,\"Upkeep\",48,480\r\n1,\"Bribes\",1,5\r\n";
  g.game.platform.files.ReplaceAll(paths.LedgerPath(), damaged);
  LoadPlayerData(g.game);
  ASSERT_TRUE(g.game.state.Ledger.damage.has_value());
  EXPECT_EQ(g.game.state.Ledger.damage->line, 2);
  EXPECT_EQ(g.game.state.Ledger.damage->file, paths.LedgerPath().string());
  CollectLoan(g.game);
  g.game.state.Farm.Year = 6;
  g.game.state.Farm.Week = 47;
  CollectLoan(g.game);
  EXPECT_TRUE(g.game.state.Ledger.records.empty());
  EXPECT_EQ(ReadBytes(paths.LedgerPath()), damaged);
}

// A backup keeps the ledger with the farm, and a restore puts it back; a farm kept before the
// ledger existed restores with an empty one.
TEST(MoneyLedgerTest, BackupsAndRestoresCarryTheLedger) {
  TempDir dir;
  CoreGame g(dir.path());
  std::filesystem::create_directories(dir.path() / "Save");
  FileInterface& files = g.game.platform.files;
  const GamePaths& paths = g.game.platform.paths;
  g.game.state.Farm.Year = 3;
  g.game.state.Ledger.records = kRecords;
  SaveGame(g.game);
  ASSERT_FALSE(BackUpFarmYear(files, paths, 3).has_value());
  const std::optional<Backup> kept = NewestValidBackup(files, paths);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->Farm()->ledger, kRecords);

  files.ReplaceAll(paths.LedgerPath(), "");
  RestoreFarm(files, paths, *kept->Farm());
  EXPECT_EQ(ReadBytes(paths.LedgerPath()), kRecordBytes);

  SavedFarm older = *kept->Farm();
  older.ledger.clear();
  RestoreFarm(files, paths, older);
  EXPECT_EQ(ReadBytes(paths.LedgerPath()), "");
}

}  // namespace
}  // namespace pg
