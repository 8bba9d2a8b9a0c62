// paddock-sim backups and restore, and the lock every command that writes a farm takes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/farm_lock.h"
#include "testing/sim_run.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::SimRun;

SimRun Sim(const std::string& arguments) {
  return testing::RunPaddockSim(arguments, testing::SimErrors::Merge);
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The crash test's farm (year 2, week 45) with a backup of the start of year 2.
class BackupToolTest : public ::testing::Test {
 protected:
  BackupToolTest() {
    const std::filesystem::path fixture = PADDOCK_SOURCE_DIR "/tests/crash/farm/Save";
    std::filesystem::create_directory_symlink(testing::BundledDataDir(), dir.path() / "Data");
    std::filesystem::copy(fixture, save());
    std::filesystem::create_directories(backup());
    for (const char* name : {"Horse.txt", "History.txt"}) {
      std::filesystem::copy(fixture / name, backup() / name);
    }
    std::ofstream(backup() / "Old.txt");
    std::ofstream(backup() / "Farm.txt", std::ios::binary)
        << "4,2,0,48000,0,1,12000,20,0,3,4,2,0,1\r\n";
  }
  std::filesystem::path save() const { return dir.path() / "Save"; }
  std::filesystem::path backup() const { return save() / "Backup/0002"; }
  std::string Arguments(const std::string& command) const {
    return command + " --dir " + dir.path().string();
  }

  testing::TempDir dir;
};

TEST_F(BackupToolTest, ListsRestoresAndUndoes) {
  const std::string present = Bytes(save() / "Farm.txt");
  SimRun run = Sim(Arguments("backups"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "year 2: year 2 week 0, funds 48000, horses 4, G1 checklist 0/23\n");

  run = Sim(Arguments("restore") + " --year 2");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Bytes(save() / "Farm.txt"), Bytes(backup() / "Farm.txt"));
  const std::string kept =
      "the farm it replaced is kept in " + (save() / "Backup").string() + "/BeforeRestore-";
  ASSERT_NE(run.output.find(kept), std::string::npos) << run.output;
  const std::string folder = run.output.substr(run.output.find(kept) + kept.size() - 14, 29);
  EXPECT_EQ(Bytes(save() / "Backup" / folder / "Farm.txt"), present);

  run = Sim(Arguments("restore") + " --undo");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Bytes(save() / "Farm.txt"), present);
  // Both farms the restores replaced are kept, the newest first, each with its date.
  run = Sim(Arguments("backups"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::regex_search(
      run.output, std::regex("^before the restore of [-0-9]{10} [0-9:]{5}: year 2 week 0, .*\n"
                             "before the restore of [-0-9]{10} [0-9:]{5}: year 2 week 45, .*\n"
                             "year 2: ")))
      << run.output;
  EXPECT_EQ(Sim(Arguments("check-data")).exitCode, 0);
}

TEST_F(BackupToolTest, RefusalsChangeNothing) {
  std::filesystem::create_directories(save() / "Backup/0001");
  std::ofstream(save() / "Backup/0001/Farm.txt") << "x\r\n";
  const std::string farm = Bytes(save() / "Farm.txt");
  struct Case {
    std::string arguments;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"restore --dir " + (dir.path() / "none").string() + " --year 2", 1, "holds no Save folder"},
      {Arguments("backups") + " --year 2", 2, "unknown"},
      {Arguments("restore") + " --year 3", 1, "no backup of year 3"},
      {Arguments("restore") + " --year 1", 1, "damaged"},
      {Arguments("restore") + " --undo", 1, "no farm kept from before a restore"},
      {Arguments("restore"), 2, "--year Y and --undo"},
      {Arguments("restore") + " --year x", 2, "--year needs"},
  };
  for (const Case& c : cases) {
    const SimRun run = Sim(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  EXPECT_EQ(Bytes(save() / "Farm.txt"), farm);
  EXPECT_EQ(Sim(Arguments("backups")).output.find("before"), std::string::npos);
  // check-data names the damaged backup.
  const SimRun check = Sim(Arguments("check-data"));
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.output.find("Backup/0001/Farm.txt:1:"), std::string::npos) << check.output;
}

// One game per farm: while a program holds the farm, the commands that write it refuse; the
// lock of a program that died is taken over.
TEST_F(BackupToolTest, CommandsThatWriteAFarmRespectItsLock) {
  const GamePaths paths{dir.path() / "Data", save()};
  const std::string farm = Bytes(save() / "Farm.txt");
  {
    const FarmLock held(paths);
    ASSERT_FALSE(held.InUse());
    for (const std::string& arguments :
         {Arguments("restore") + " --year 2", Arguments("advance") + " --seed 1"}) {
      const SimRun run = Sim(arguments);
      EXPECT_EQ(run.exitCode, 1) << arguments;
      EXPECT_NE(run.output.find("open in the game"), std::string::npos) << run.output;
    }
    EXPECT_EQ(Bytes(save() / "Farm.txt"), farm);
    EXPECT_TRUE(FarmLock(paths).InUse());
  }

  // A program that took the lock and was killed leaves its lock file behind.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const FarmLock lock(paths);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(std::filesystem::exists(paths.LockPath()));
  SimRun run = Sim(Arguments("advance") + " --seed 1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Bytes(save() / "Farm.txt"), farm);

  // A program killed while it made the lock file leaves it empty, naming no holder.
  std::ofstream(paths.LockPath(), std::ios::trunc);
  run = Sim(Arguments("advance") + " --seed 1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace pg
