// paddock-sim balance: a few short runs of the owner policies through the real program.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

namespace pg {
namespace {

struct BalanceRun {
  int exitCode = -1;
  std::string output;  // standard output: the report
};

BalanceRun RunBalance(const std::string& arguments) {
  const std::string command =
      std::string(PADDOCK_BINARY_DIR) + "/paddock-sim balance " + arguments + " 2>/dev/null";
  BalanceRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) run.output.push_back(char(c));
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(BalanceTest, APassiveOwnerGoesBankrupt) {
  const BalanceRun run = RunBalance("--policy passive --years 10 --seeds 2");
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
  const BalanceRun run = RunBalance("--policy sensible --years 25 --seeds 20 --jobs 2");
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
  const BalanceRun alone = RunBalance("--policy sensible --years 3 --seeds 3 --jobs 1");
  const BalanceRun shared = RunBalance("--policy sensible --years 3 --seeds 3 --jobs 2");
  ASSERT_EQ(alone.exitCode, 0);
  EXPECT_NE(alone.output.find("policy sensible: 3 farms of 3 years"), std::string::npos);
  EXPECT_EQ(alone.output, shared.output);
}

TEST(BalanceTest, RefusesBadOptions) {
  for (const char* arguments :
       {"--policy nobody", "--years 0", "--seeds x", "--jobs", "--frobnicate 1"}) {
    EXPECT_EQ(RunBalance(arguments).exitCode, 2) << arguments;
  }
}

}  // namespace
}  // namespace pg
