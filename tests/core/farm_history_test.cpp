/*
 * Tests the farm history file from writing to reading. Records are written as one comma-separated,
 * CRLF-ended line each, and parse back equal. The parser refuses impossible histories and reports
 * the line and a message. YearEndRecord builds a year's record from the game state. ReadHistory
 * tells a missing file, which gives an empty list, from an unreadable one, which gives a
 * DataFileError in the variant.
 */
#include "core/farm_history.h"

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::TempDir;

TEST(FarmHistoryTest, RecordsAreWrittenInFieldOrderAndReadBack) {
  // The int32 minimum is spelled -2147483647 - 1 because the literal 2147483648 does not fit an
  // int. The second record holds the int32 and int16 maxima, so both ends of the fields' ranges
  // must survive the round trip.
  const std::vector<YearRecord> records{
      {1, -2147483647 - 1, 0, 0, 0, 0, 0, 1, 0},
      {2, 27930, 2147483647, 32767, 9, 2, 23, 3, 12},
  };
  const std::string bytes = HistoryFileBytes(records, "History.txt");
  EXPECT_EQ(bytes, "1,-2147483648,0,0,0,0,0,1,0\r\n2,27930,2147483647,32767,9,2,23,3,12\r\n");
  RecordReader reader("History.txt", bytes);
  EXPECT_EQ(ParseHistoryFile(reader), records);
}

TEST(FarmHistoryTest, AFileThatCannotBeTheFarmsPastIsRefusedAtItsLine) {
  struct Case {
    std::string bytes;
    int line;
    const char* message;
  };
  const std::string year1 = "1,9000,3000,5,1,0,1,1,1\r\n";
  const Case cases[] = {
      {year1 + "1,9000,3000,5,1,0,1,1,1\r\n", 2, "year 1 follows year 1"},
      {"3,9000,3000,5,1,0,1,1,1\r\n" + year1, 2, "year 1 follows year 3"},
      {"0,9000,3000,5,1,0,1,1,1\r\n", 1, "Year"},
      {"1,9000,3000,5,1,0,24,1,1\r\n", 1, "Checklist"},
      {"1,9000,3000,5,1,0,1,1,13\r\n", 1, "Horses"},
      {"1,9000,-1,5,1,0,1,1,1\r\n", 1, "TotalPrize"},
      {year1 + "2,9000,3000\r\n", 2, "truncated"},
      {year1 + "2,9000,3000,5,1,0,1,1,1,\"x\",8\r\n", 2, "11 fields where 9 are expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    try {
      RecordReader reader("History.txt", c.bytes);
      ParseHistoryFile(reader);
      // Reached only if the parser accepted the bytes without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.line, c.line);
      EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
  }
}

TEST(FarmHistoryTest, TheYearsRecordTakesTheFarmAsItStandsAfterTheTurn) {
  GameState state;
  // The expected record is not Farm's fields in stored order. It mixes some of them and takes
  // HorseCount as its last field.
  state.Farm = {9, 5, 0, -120, 4, 2, 45000, 70, {3, 11, 8, 6}, (1 << 22) | 0b1011, 2};
  state.HorseCount = 7;
  EXPECT_EQ(YearEndRecord(state), (YearRecord{4, -120, 45000, 70, 11, 3, 4, 2, 7}));
}

TEST(FarmHistoryTest, ReadingTellsANewFarmFromADamagedFile) {
  TempDir dir;
  ScriptedPlatform scripted({dir.path() / "Data", dir.path() / "Save"});
  const GamePaths& paths = scripted.platform().paths;
  // No history file exists yet, and this must give an empty list rather than an error.
  EXPECT_EQ(std::get<std::vector<YearRecord>>(ReadHistory(scripted.files, paths)),
            std::vector<YearRecord>{});
  std::filesystem::create_directories(paths.saveDir);
  scripted.files.ReplaceAll(paths.HistoryPath(), "1,9000,x\r\n");
  const HistoryContent damaged = ReadHistory(scripted.files, paths);
  ASSERT_TRUE(std::holds_alternative<DataFileError>(damaged));
  EXPECT_EQ(std::get<DataFileError>(damaged).line, 1);
}

}  // namespace
}  // namespace pg
