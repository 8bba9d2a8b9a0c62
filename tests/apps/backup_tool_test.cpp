// paddock-sim backups and restore, and the lock every command that writes a farm takes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QDateTime>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/platform.h"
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

// A program started in the background that holds the farm until it is stopped: its standard
// input stays open until then.
class Holder {
 public:
  explicit Holder(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe(ends) != 0) return;
    process_ = fork();
    if (process_ == 0) {
      dup2(ends[0], STDIN_FILENO);
      close(ends[0]);
      close(ends[1]);
      std::vector<char*> argv;
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[0]);
    input_ = ends[1];
  }
  ~Holder() { Stop(SIGKILL); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  pid_t process() const { return process_; }

  // Ends it with `signal`, or (with 0) by closing its input; returns its exit status.
  int Stop(int signal) {
    if (process_ <= 0) return -1;
    if (signal != 0) kill(process_, signal);
    close(input_);
    int status = 0;
    waitpid(process_, &status, 0);
    process_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t process_ = -1;
  int input_ = -1;
};

// Waits until the lock file names `process`, for 30 s at most.
bool LockNames(const std::filesystem::path& lock, pid_t process) {
  for (int i = 0; i < 600; ++i) {
    if (Bytes(lock).starts_with(std::to_string(process) + "\n")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// One game per farm: while a program of this computer holds the farm, the commands that write
// it refuse and name that program; the lock of a program that died is taken over.
TEST_F(BackupToolTest, CommandsThatWriteAFarmRespectItsLock) {
  const GamePaths paths{dir.path() / "Data", save()};
  const std::string farm = Bytes(save() / "Farm.txt");
  struct Case {
    const char* name;
    std::vector<std::string> holder;
    std::string refusal;
  };
  const Case cases[] = {
      {"the game",
       {PADDOCK_BINARY_DIR "/paddock-glory", "--dir", dir.path().string()},
       "the farm in " + dir.path().string() + " is open in the game; close it first"},
      // A second restore running meanwhile is another paddock-sim, named as such.
      {"paddock-sim",
       {PADDOCK_BINARY_DIR "/paddock-sim", "play", "--dir", dir.path().string(), "-"},
       "the farm in " + dir.path().string() + " is in use by paddock-sim (process "},
  };
  for (const Case& c : cases) {
    const std::string before = Bytes(save() / "Farm.txt");
    Holder holder(c.holder);
    ASSERT_TRUE(LockNames(paths.LockPath(), holder.process())) << c.name;
    for (const std::string& arguments :
         {Arguments("restore") + " --year 2", Arguments("advance") + " --seed 1 --take-lock"}) {
      const SimRun run = Sim(arguments);
      EXPECT_EQ(run.exitCode, 1) << arguments;
      EXPECT_NE(run.output.find(c.refusal), std::string::npos) << run.output;
    }
    EXPECT_EQ(Bytes(save() / "Farm.txt"), before);
    EXPECT_TRUE(Bytes(paths.LockPath()).starts_with(std::to_string(holder.process()) + "\n"));
    // Killed, it leaves its lock file behind, to be taken over.
    holder.Stop(SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(paths.LockPath())) << c.name;
    const SimRun run = Sim(Arguments("advance") + " --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
  EXPECT_NE(Bytes(save() / "Farm.txt"), farm);

  // A program killed while it made the lock file leaves it empty, naming no holder.
  std::ofstream(paths.LockPath(), std::ios::trunc);
  const SimRun run = Sim(Arguments("advance") + " --seed 1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Every command lets go of the farm's lock however it ends: done, refused, or ended by the game.
TEST_F(BackupToolTest, EveryCommandLetsGoOfTheLockAtItsEnd) {
  std::ofstream(dir.path() / "quit.txt") << "title 終了\n";
  const std::string commands[] = {
      Arguments("advance") + " --seed 1",
      Arguments("restore") + " --year 2",
      Arguments("restore") + " --year 3",  // no such backup
      Arguments("play") + " --seed 1 " + (dir.path() / "quit.txt").string(),
      "balance --policy passive --seeds 1 --years 1 --keep " + dir.path().string(),
  };
  for (const std::string& arguments : commands) {
    const SimRun run = Sim(arguments);
    EXPECT_NE(run.exitCode, -1) << arguments;
    EXPECT_FALSE(std::filesystem::exists(save() / "Farm.lock")) << arguments << "\n" << run.output;
  }
  // And when the game it runs ends on a bad file.
  std::ofstream(save() / "Horse.txt", std::ios::app) << "x\r\n";
  const SimRun ended = Sim(Arguments("advance") + " --seed 1");
  EXPECT_EQ(ended.exitCode, 1) << ended.output;
  EXPECT_FALSE(std::filesystem::exists(save() / "Farm.lock")) << ended.output;
}

// A lock this computer cannot check (another computer's, or a file it cannot read) is refused
// with what can be told of it, until --take-lock takes it over; a folder is never taken over.
TEST_F(BackupToolTest, ALockThisComputerCannotCheckIsTakenOverWithTakeLock) {
  const std::filesystem::path lock = save() / "Farm.lock";
  const auto at = static_cast<time_t>(QDateTime(QDate(2026, 3, 1), QTime(9, 5)).toSecsSinceEpoch());
  struct Case {
    const char* name;
    std::function<void()> leave;
    std::string refusal;
    bool takenOver;
  };
  const Case cases[] = {
      {"another computer's",
       [&] {
         std::ofstream(lock, std::ios::binary)
             << "4242\npaddock-glory\nold-farmhouse\n0123456789abcdef0123456789abcdef\nboot\n";
         const utimbuf times{at, at};
         utime(lock.c_str(), &times);
       },
       "the farm in " + dir.path().string() +
           " was locked by paddock-glory on the computer \"old-farmhouse\" at 2026-03-01 09:05, "
           "and this computer cannot check whether it still runs; if no program uses the farm "
           "any more, take the lock over with --take-lock",
       true},
      {"unreadable", [&] { std::filesystem::create_symlink("Farm.lock", lock); },
       "the farm's lock file " + lock.string() +
           " cannot be read (Too many levels of symbolic links), so whether a program uses the "
           "farm cannot be checked; if no program uses the farm any more, take the lock over "
           "with --take-lock",
       true},
      {"a folder", [&] { std::filesystem::create_directory(lock); },
       lock.string() + " is a folder, where the farm's lock file belongs; move it away first",
       false},
  };
  for (const Case& c : cases) {
    c.leave();
    const std::string farm = Bytes(save() / "Farm.txt");
    for (const std::string& command :
         {Arguments("advance") + " --seed 1", Arguments("restore") + " --year 2",
          Arguments("play") + " --seed 1 /dev/null"}) {
      const SimRun run = Sim(command);
      EXPECT_EQ(run.exitCode, 1) << c.name << " " << command;
      EXPECT_NE(run.output.find(c.refusal), std::string::npos) << run.output;
    }
    EXPECT_EQ(Bytes(save() / "Farm.txt"), farm) << c.name;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock))) << c.name;

    const SimRun run = Sim(Arguments("advance") + " --seed 1 --take-lock");
    EXPECT_EQ(run.exitCode, c.takenOver ? 0 : 1) << c.name << "\n" << run.output;
    EXPECT_EQ(Bytes(save() / "Farm.txt") != farm, c.takenOver) << c.name;
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(lock)), !c.takenOver)
        << c.name;
    std::filesystem::remove(lock);
  }
}

}  // namespace
}  // namespace pg
