// Save/Starts.txt: the week's starts read from the race slots, the file written inside the
// pending save, and carried by backups and restores.

#include "core/race_starts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/farm_backup.h"
#include "core/saved_farm.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::CoreGame;
using testing::ReadBytes;
using testing::TempDir;

const StartRecord kG1Win{3, 2, 5, 1, "皐月賞", 2000, 0, 1, 20000};
const StartRecord kFifth{4, 2, 5, 3, "未勝利", 1200, 4, 5, 0};

TEST(RaceStartsTest, RecordsAreOneLineEachInFieldOrderAndReadBack) {
  const std::vector<StartRecord> records{kG1Win, kFifth};
  const std::string bytes = StartsFileBytes(records, "Starts.txt");
  EXPECT_EQ(bytes,
            "3,2,5,1,\"\x8e\x48\x8c\x8e\x8f\xdc\",2000,0,1,20000\r\n"
            "4,2,5,3,\"\x96\xa2\x8f\x9f\x97\x98\",1200,4,5,0\r\n");
  RecordReader reader("Starts.txt", bytes);
  EXPECT_EQ(ParseStartsFile(reader), records);
  EXPECT_EQ(StartsOf(records, 4), std::vector<StartRecord>{kFifth});
}

// The calendar has moved on when the races are booked: they are those of the week just left,
// which at the turn of the year is the last week of the year before.
TEST(RaceStartsTest, TheWeeksStartsAreTheRaceSlotsOfTheWeekJustLeft) {
  struct Case {
    std::int16_t year, week;          // the farm's date at the booking
    std::int16_t raceYear, raceWeek;  // the races'
  };
  for (const Case c : {Case{2, 6, 2, 5}, Case{3, 0, 2, 47}}) {
    SCOPED_TRACE(c.week);
    GameState state;
    state.Farm.Year = c.year;
    state.Farm.Week = c.week;
    state.Horses[1].Id = 4;
    state.Horses[2].Id = 3;
    state.Program[1][static_cast<std::size_t>(c.raceWeek)] = {"皐月賞", 20, 0, 1, 1, 0};
    state.Program[3][static_cast<std::size_t>(c.raceWeek)] = {"未勝利", 12, 4, 1, 1, 0};
    state.RaceHorse = {0, 2, 0, 1};
    state.RaceRank = {0, 0, 0, 5};  // a G1 win is written as 0
    state.RacePrize = {0, 20000, 0, 0};
    StartRecord win = kG1Win, fifth = kFifth;
    win.Year = fifth.Year = c.raceYear;
    win.Week = fifth.Week = c.raceWeek;
    EXPECT_EQ(WeekStarts(state), (std::vector<StartRecord>{win, fifth}));
  }
}

TEST(RaceStartsTest, AFileThatCannotBeStartsIsRefusedAtItsLine) {
  const std::string good = "3,2,5,1,\"a\",2000,0,1,20000\r\n";
  const std::pair<std::string, const char*> cases[] = {
      {good + "3,2,5,4,\"a\",2000,0,1,0\r\n", "Slot"},
      {good + "3,2,48,1,\"a\",2000,0,1,0\r\n", "Week"},
      {good + "3,2,5,1,\"a\",2000,0,9,0\r\n", "Place"},
      {good + "3,2,5,1,\"a\",2000\r\n", "truncated"},
      {good + "3,2,5,1,\"a\",2000,0,1,0,7\r\n", "10 fields where 9 are expected"},
  };
  for (const auto& [bytes, message] : cases) {
    SCOPED_TRACE(bytes);
    try {
      RecordReader reader("Starts.txt", bytes);
      ParseStartsFile(reader);
      ADD_FAILURE() << "accepted";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.line, 2);
      EXPECT_NE(error.message.find(message), std::string::npos) << error.message;
    }
  }
}

class StartsFileTest : public ::testing::Test {
 protected:
  StartsFileTest() { std::filesystem::create_directories(paths().saveDir); }
  const GamePaths& paths() { return g.scripted.platform().paths; }
  FileInterface& files() { return g.scripted.files; }
  std::vector<StartRecord> Read() {
    return std::get<std::vector<StartRecord>>(ReadStarts(files(), paths()));
  }

  TempDir dir;
  CoreGame g{dir.path()};
};

// New starts go after the file's bytes as they are; a file that cannot be read is never added
// to, and a farm without the file begins it.
TEST_F(StartsFileTest, AddingKeepsTheFileAndLeavesADamagedOneAlone) {
  const std::string one = StartsFileBytes(std::vector{kG1Win}, "Starts.txt");
  const std::string two = StartsFileBytes(std::vector{kFifth}, "Starts.txt");
  EXPECT_EQ(StartsWith(files(), paths(), std::vector{kG1Win}), one);
  const std::string unended = one.substr(0, one.size() - 2);
  files().ReplaceAll(paths().StartsPath(), unended);
  EXPECT_EQ(StartsWith(files(), paths(), std::vector{kFifth}), unended + "\r\n" + two);
  files().ReplaceAll(paths().StartsPath(), one + "3,2,x\r\n");
  EXPECT_EQ(StartsWith(files(), paths(), std::vector{kFifth}), std::nullopt);
  ASSERT_TRUE(std::holds_alternative<DataFileError>(ReadStarts(files(), paths())));
  EXPECT_EQ(std::get<DataFileError>(ReadStarts(files(), paths())).line, 2);
}

// The starts go with the farm and its stable in one pending file: a save cut short before the
// files were replaced is finished with them.
TEST_F(StartsFileTest, StartsAreWrittenInsideThePendingSaveAndFinishedFromIt) {
  SavedFarm saved;
  saved.farm.Year = 2;
  saved.starts = std::vector{kG1Win, kFifth};
  const PendingSave save = SaveOf(saved, paths());
  ASSERT_TRUE(save.starts);
  files().ReplaceAll(paths().PendingSavePath(), PendingSaveBytes(save));
  EXPECT_FALSE(files().Exists(paths().StartsPath()));
  EXPECT_EQ(ReadPendingSave(files(), paths()).starts, save.starts);
  FinishPendingSave(files(), paths());
  EXPECT_EQ(Read(), *saved.starts);
  EXPECT_FALSE(files().Exists(paths().PendingSavePath()));

  // A save without new starts leaves the file as it is.
  saved.starts.reset();
  CommitSave(files(), paths(), SaveOf(saved, paths()));
  EXPECT_EQ(Read(), (std::vector{kG1Win, kFifth}));
}

// A backup copies the starts as they are; a restore puts the backup's back. A file that cannot
// be read stays where it is and costs the farm no backup.
TEST_F(StartsFileTest, BackupsAndRestoresCarryTheStarts) {
  SavedFarm saved;
  saved.farm.Year = 2;
  saved.starts = std::vector{kG1Win};
  CommitSave(files(), paths(), SaveOf(saved, paths()));
  for (const char* name : {"Old.txt", "History.txt"}) files().ReplaceAll(paths().Save(name), "");

  WriteBackup(files(), paths(), "0002");
  const Backup year2 = ListBackups(files(), paths()).front();
  ASSERT_NE(year2.Farm(), nullptr);
  EXPECT_EQ(year2.Farm()->starts, saved.starts);

  files().ReplaceAll(paths().StartsPath(), StartsFileBytes(std::vector{kG1Win, kFifth}, "x"));
  RestoreFarm(files(), paths(), *year2.Farm());
  EXPECT_EQ(Read(), std::vector{kG1Win});

  const std::string damaged = "3,2,x\r\n";
  files().ReplaceAll(paths().StartsPath(), damaged);
  WriteBackup(files(), paths(), "0003");
  EXPECT_FALSE(files().Exists(paths().BackupDir() / "0003" / "Starts.txt"));
  EXPECT_EQ(ReadBytes(paths().StartsPath()), damaged);
}

}  // namespace
}  // namespace pg
