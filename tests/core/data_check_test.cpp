/*
 * Runs CheckGameFiles over small hand-written save and data files in a temporary folder. Each case
 * writes one file beside a valid calendar, then expects either no problems or exactly one problem
 * naming that file, the expected line and a message fragment. A second test shows that with no
 * files at all, only the missing calendar is reported.
 */
#include "core/data_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/disk_files.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::TempDir;

// Builds `races` identical calendar lines, each a quoted name and five numbers ending in CR LF;
// 144 of them pass, while 143 and 145 are each reported as a wrong record count.
std::string Calendar(int races) {
  std::string bytes;
  for (int i = 0; i < races; ++i) bytes += "\"R\",16,3,1,1,0\r\n";
  return bytes;
}

TEST(DataCheckTest, ReportsEveryBadFileWithItsLine) {
  // One valid Horse.txt record, reused to make two-record files and, by swapping its first six
  // fields, a second record with Temper 5.
  const std::string horse = "1,\"ア\",0,1,1,1,1,1,1,0,2,0,0,0,0,0,0,1,1,1,6,6,0,1,0,1,0,0,2\r\n";
  struct Case {
    const char* file;
    std::string bytes;
    int line;  // -1: no problem
    // Only a fragment of the reported text, found with find, so the checker may wrap it in more
    // words.
    const char* message;
  };
  const Case cases[] = {
      {"Save/Farm.txt", "0,1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n", -1, ""},
      {"Save/Farm.txt", "0,1,48,10000,0,1,0,0,0,0,0,0,0,1\r\n", 1, "Week 48 is out of range 0..47"},
      {"Save/Farm.txt", "0,1,0,10000,0,1,0,0,0,0,0,0,0,0\r\n", 1, "Stage 0 is out of range"},
      {"Save/Farm.txt", "", 1, "0 records, 1 expected"},
      {"Save/Horse.txt", horse + horse, -1, ""},
      {"Save/Horse.txt",
       horse + "1,\"ア\",0,1,1,5" + horse.substr(std::string("1,\"ア\",0,1,1,1").size()), 2,
       "Temper 5 is out of range 0..4"},
      {"Save/Horse.txt", horse + "1,\"ア\",0,1,1", 2, "truncated record"},
      {"Save/Old.txt", "3,\"ア\",500,400,1,2,3,10,1,4,2,1,9000\r\n", -1, ""},
      {"Save/Old.txt", "3,\"ア\",500,400,1,2,3,10,1,4,2,1,-1\r\n", 1, "Prize -1 is out of range"},
      {"Data/Stallion.txt", "\"ア\",300,65535,98304\r\n\"イ\",300,131072,0\r\n", 2,
       "Genes[0] 131072 is out of range 0..131071"},
      {"Data/NP12.txt", "\"ア\",500,400,500,600,700,9\r\n", 1, "Temper 9 is out of range 0..4"},
      {"Data/NP04.txt", "\"ア\",5x0,1,1,1,1,1\r\n", 1, "bad number \"5x0\" for Speed[1]"},
      {"Save/History.txt", "1,9000,3000,5,1,0,1,1,1\r\n2,-40,3000,5,1,0,1,1,1\r\n", -1, ""},
      {"Save/History.txt", "1,9000,3000,5,1,0,24,1,1\r\n", 1, "Checklist 24 is out of range"},
      {"Save/History.txt", "2,9000,3000,5,1,0,1,1,1\r\n2,9000,3000,5,1,0,1,1,1\r\n", 2,
       "year 2 follows year 2"},
      {"Save/History.txt", "1,9000,3000,5,1,0,1,1,1\r\n2,-40,3000,5,1,0,1,1,1,7,7\r\n", 2,
       "11 fields where 9 are expected"},
      {"Save/History.txt", "1,9000,3000,5,1,0,1,1,1,7\r\n2,-40,3000,5,1,0,1,1,1\r\n", 1,
       "10 fields where 9 are expected"},
      {"Save/Ledger.txt", "1,\"Upkeep\",48,480\r\n2,\"Prizes\",1,900\r\n", -1, ""},
      {"Save/Ledger.txt", "1,\"Upkeep\",48,480\r\n1,\"Bribes\",1,5\r\n", 2,
       "unknown kind \"Bribes\""},
      {"Save/Ledger.txt", "1,\"Upkeep\",48,-480\r\n", 1, "Amount -480 is out of range"},
      {"Save/Ledger.txt", "2,\"Upkeep\",1,10\r\n1,\"Prizes\",1,900\r\n", 2,
       "year 1 Prizes out of order"},
      {"Save/Ledger.txt", "1,\"Upkeep\",1,10\r\n1,\"Upkeep\",1,10\r\n", 2,
       "year 1 Upkeep out of order"},
      {"Save/Ledger.txt", "1,\"Upkeep\",1,10,5\r\n", 1, "5 fields where 4 are expected"},
      {"Save/Starts.txt", "3,2,5,1,\"ア\",2000,0,1,20000\r\n4,2,47,3,\"イ\",1200,4,8,0\r\n", -1,
       ""},
      {"Save/Starts.txt", "3,2,5,1,\"ア\",2000,0,1,20000\r\n4,2,47,3,\"イ\",1200,4,9,0\r\n", 2,
       "Place 9 is out of range 1..8"},
      {"Save/Starts.txt", "3,2,5,4,\"ア\",2000,0,1,20000\r\n", 1, "Slot 4 is out of range 1..3"},
      {"Save/Starts.txt", "3,2,5,1,\"ア\",2000,0,1,20000,1\r\n", 1,
       "10 fields where 9 are expected"},
      // The katakana in CP932: ア and イ.
      {"Save/Names.txt",
       "3,\"Storm Cat\",\"\x83"
       "A\"\r\n4,\"O'Brien\",\"\x83"
       "C\"\r\n",
       -1, ""},
      {"Save/Names.txt",
       "3,\"Storm Cat\",\"\x83"
       "A\"\r\n4,\"\x83"
       "A\",\"\x83"
       "C\"\r\n",
       2, "is not a name in Latin letters"},
      {"Save/Names.txt",
       "3,\"Storm Cat\",\"\x83"
       "A\"\r\n3,\"Storm\",\"\x83"
       "C\"\r\n",
       2, "horse 3 is named twice"},
      {"Save/Names.txt",
       "3,\"Storm Cat\",\"\x83"
       "A\",1\r\n",
       1, "4 fields where 3 are expected"},
      {"Data/Program.txt", Calendar(143), 143, "143 records, 144 expected"},
      {"Data/Program.txt", Calendar(145), 145, "more than 144 records"},
      {"Data/Program.txt", Calendar(143) + "\"R\",40,3,1,1,0\r\n", 144, "Distance 40"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Data");
    std::filesystem::create_directories(dir.path() / "Save");
    // Every case starts from a valid 144-record calendar; a Program.txt case overwrites it on the
    // next line, so its own problem is the only one.
    std::ofstream(dir.path() / "Data/Program.txt", std::ios::binary) << Calendar(144);
    std::ofstream(dir.path() / c.file, std::ios::binary) << c.bytes;
    DiskFiles files;
    const DataCheckReport report =
        CheckGameFiles(files, {dir.path() / "Data", dir.path() / "Save"});
    if (c.line < 0) {
      // gtest evaluates the streamed text only when the expectation fails, so problems[0] is read
      // only when at least one problem exists.
      EXPECT_TRUE(report.problems.empty()) << c.file << ": " << report.problems[0].message;
      continue;
    }
    // ASSERT leaves the whole test on a count mismatch, so the cases after it do not run.
    ASSERT_EQ(report.problems.size(), 1u) << c.file << " " << c.message;
    const DataProblem& problem = report.problems[0];
    // The report must give the full path built from the folders passed in, not just the file name.
    EXPECT_EQ(problem.file, (dir.path() / c.file).string());
    EXPECT_EQ(problem.line, c.line) << c.message;
    EXPECT_NE(problem.message.find(c.message), std::string::npos) << problem.message;
  }
}

// The Data and Save folders are never created here; missing save files are not problems, and the
// missing calendar gets this exact message.
TEST(DataCheckTest, OnlyTheCalendarMustExist) {
  TempDir dir;
  DiskFiles files;
  const DataCheckReport report = CheckGameFiles(files, {dir.path() / "Data", dir.path() / "Save"});
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].file, (dir.path() / "Data/Program.txt").string());
  EXPECT_EQ(report.problems[0].message, "the file is missing");
}

}  // namespace
}  // namespace pg
