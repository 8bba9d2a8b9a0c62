// paddock-sim check-data as a user runs it: output lines and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "testing/temp_dir.h"

namespace pg {
namespace {

struct SimRun {
  std::string output;
  int status;
};

SimRun Sim(const std::string& arguments) {
  const std::string command =
      std::string(PADDOCK_BINARY_DIR) + "/paddock-sim " + arguments + " 2>&1";
  SimRun run{"", -1};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(CheckDataToolTest, TheBundledDataPasses) {
  const SimRun run = Sim("check-data --dir " + testing::BundledDataDir().parent_path().string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("no problems found"), std::string::npos) << run.output;
}

TEST(CheckDataToolTest, PrintsOneLinePerProblemAndFails) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  std::ofstream(dir.path() / "Save/Farm.txt", std::ios::binary)
      << "0,1,0,10000,0,1,0,0,0,0,0,0,0\r\n";
  const SimRun run = Sim("check-data --dir " + dir.path().string());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, dir.path().string() + "/Data/Program.txt:0: the file is missing\n" +
                            dir.path().string() +
                            "/Save/Farm.txt:1: truncated record: Stage missing at the end of the "
                            "file\n");
}

TEST(CheckDataToolTest, BadArgumentsAreRefused) {
  for (const char* arguments : {"check-data --dir", "check-data --seed x", "no-such-command", ""}) {
    EXPECT_EQ(Sim(arguments).status, 2) << arguments;
  }
}

}  // namespace
}  // namespace pg
