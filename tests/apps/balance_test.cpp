// paddock-sim balance: a few short runs of the owner policies through the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "testing/sim_run.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::SimRun;

// The report on standard output; the timing on the error stream is left out.
SimRun RunBalance(const std::string& arguments) {
  return testing::RunPaddockSim("balance " + arguments);
}

TEST(BalanceTest, APassiveOwnerGoesBankrupt) {
  const SimRun run = RunBalance("--policy passive --years 10 --seeds 2");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("bankrupt within 20 years: 2 of 2 (100%)"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("first G1 win: median year never"), std::string::npos) << run.output;
}

// The count N of "<label>N of" in the report, or -1 when the report does not hold it.
int CountAfter(const std::string& report, const std::string& label) {
  std::smatch match;
  const std::regex pattern(label + "([0-9]+) of ");
  return std::regex_search(report, match, pattern) ? std::stoi(match[1]) : -1;
}

// The bundled calendar, rival fields and stallions against the bounds the game is tuned for,
// on a fixed set of farms: a change of data or rules that makes the game unwinnable, or a
// walkover, shows here before a player meets it.
TEST(BalanceTest, TheBundledDataKeepsTheGameFairAndWinnable) {
  const SimRun run = RunBalance("--policy sensible --years 25 --seeds 20 --jobs 2");
  ASSERT_EQ(run.exitCode, 0);
  const int bankrupt = CountAfter(run.output, "bankrupt within 20 years: ");
  const int firstG1InYears3To6 = CountAfter(run.output, "in years 3\\.\\.6: ");
  const int sweptWithin5 = CountAfter(run.output, "within 5 years: ");
  const int sweptWithin25 =
      CountAfter(run.output, "within 5 years: [0-9]+ of 20 \\([0-9]+%\\); within 25: ");
  ASSERT_GE(std::min({bankrupt, firstG1InYears3To6, sweptWithin5, sweptWithin25}), 0) << run.output;
  EXPECT_LT(bankrupt, 2) << run.output;
  EXPECT_GT(firstG1InYears3To6, 10) << run.output;
  EXPECT_EQ(sweptWithin5, 0) << run.output;
  EXPECT_GT(sweptWithin25, 10) << run.output;
}

TEST(BalanceTest, TheReportIsTheSameOnOneThreadOrTwo) {
  const SimRun alone = RunBalance("--policy sensible --years 3 --seeds 3 --jobs 1");
  const SimRun shared = RunBalance("--policy sensible --years 3 --seeds 3 --jobs 2");
  ASSERT_EQ(alone.exitCode, 0);
  EXPECT_NE(alone.output.find("policy sensible: 3 farms of 3 years"), std::string::npos);
  EXPECT_EQ(alone.output, shared.output);
}

// The farm an owner played, left on disk with its history: a folder the game opens as it is.
TEST(BalanceTest, KeepLeavesTheFarmsSavesWithItsHistory) {
  testing::TempDir dir;
  const SimRun run =
      RunBalance("--policy sensible --years 2 --seeds 1 --keep " + dir.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::filesystem::copy(testing::BundledDataDir(), dir.path() / "Data");
  const SimRun check = testing::RunPaddockSim("check-data --dir " + dir.path().string());
  EXPECT_EQ(check.exitCode, 0) << check.output;
  std::ofstream(dir.path() / "look.txt") << "title 育成\nmenu 牧場の歩み\nok\n";
  const SimRun history = testing::RunPaddockSim("play --dir " + dir.path().string() + " " +
                                                (dir.path() / "look.txt").string());
  ASSERT_EQ(history.exitCode, 0) << history.output;
  EXPECT_NE(history.output.find("[frmHistory] 牧場の歩み\n  1年 資金"), std::string::npos)
      << history.output;
  EXPECT_NE(history.output.find("\n  2年 資金"), std::string::npos) << history.output;
}

TEST(BalanceTest, RefusesBadOptions) {
  for (const char* arguments :
       {"--policy nobody", "--years 0", "--seeds x", "--jobs", "--frobnicate 1",
        "--keep /tmp/unused --policy sensible --seeds 2", "--keep /tmp/unused --seeds 1"}) {
    EXPECT_EQ(RunBalance(arguments).exitCode, 2) << arguments;
  }
}

}  // namespace
}  // namespace pg
