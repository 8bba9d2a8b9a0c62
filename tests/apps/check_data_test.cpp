// paddock-sim check-data as a user runs it: output lines and exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/sim_run.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::SimRun;

// Both streams, in the order the user sees them.
SimRun Sim(const std::string& arguments) {
  // Merging standard error into the output lets each test compare the user's text, errors
  // included, as one string in the order it was printed.
  return testing::RunPaddockSim(arguments, testing::SimErrors::Merge);
}

TEST(CheckDataToolTest, TheBundledDataPasses) {
  // The --dir option takes the folder that holds Data and Save, so the parent of the bundled Data
  // folder is passed rather than Data itself.
  const SimRun run = Sim("check-data --dir " + testing::BundledDataDir().parent_path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("no problems found"), std::string::npos) << run.output;
}

TEST(CheckDataToolTest, PrintsOneLinePerProblemAndFails) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  std::ofstream(dir.path() / "Save/Farm.txt", std::ios::binary)
      << "0,1,0,10000,0,1,0,0,0,0,0,0,0\r\n";
  const SimRun run = Sim("check-data --dir " + dir.path().string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, dir.path().string() + "/Data/Program.txt:0: the file is missing\n" +
                            dir.path().string() +
                            "/Save/Farm.txt:1: truncated record: Stage missing at the end of the "
                            "file\n");
}

TEST(CheckDataToolTest, BadArgumentsAreRefused) {
  // A missing --dir value, a seed that is not a number, an unknown command and no command at all
  // each exit with 2, which is kept apart from 1 for data problems.
  for (const char* arguments : {"check-data --dir", "check-data --seed x", "no-such-command", ""}) {
    EXPECT_EQ(Sim(arguments).exitCode, 2) << arguments;
  }
}

}  // namespace
}  // namespace pg
