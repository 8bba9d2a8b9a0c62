// The farm's backups: kept at the turn of the year, listed, put back in place by choice or
// when the saved farm cannot be read, and never torn by a stop at any moment.

#include "core/farm_backup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string_view>

#include "core/farm_recovery.h"
#include "core/race_starts.h"
#include "core/save_game.h"
#include "core/typed_names.h"
#include "screens/backup_form.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::CoreGame;
using testing::ReadBytes;
using testing::TempDir;

SavedFarm FarmAt(std::int16_t year, std::int16_t week, std::int32_t money, int horses) {
  SavedFarm saved;
  saved.farm.Year = year;
  saved.farm.Week = week;
  saved.farm.Money = money;
  saved.farm.G1Flags = 0b111;
  for (int i = 1; i <= horses; ++i) {
    HorseRecord horse;
    horse.Id = static_cast<std::int16_t>(i);
    horse.Name = "ウマ" + std::to_string(i);
    horse.Age = 3;
    horse.State = state::kRacehorse;
    horse.SPGrowth = horse.STGrowth = 8;
    saved.horses.push_back(horse);
  }
  HorseRecord stored;
  stored.Id = 90;
  stored.Name = "ムカシ";
  stored.SP = 500;
  saved.old = {stored};
  for (std::int16_t y = 1; y < year; ++y) saved.history.push_back({.Year = y, .Money = money});
  return saved;
}

// The four files of a farm in `folder`, as the game writes them.
void WriteFarm(const std::filesystem::path& folder, const SavedFarm& saved) {
  std::filesystem::create_directories(folder);
  const GamePaths in{{}, folder};
  const PendingSave save = SaveOf(saved, in);
  std::ofstream(in.FarmPath(), std::ios::binary) << save.farm;
  std::ofstream(in.HorsePath(), std::ios::binary) << save.horses;
  std::ofstream(in.OldPath(), std::ios::binary) << *save.old;
  std::ofstream(in.HistoryPath(), std::ios::binary) << *save.history;
}

bool SameFarm(const SavedFarm& a, const SavedFarm& b) {
  return a.farm == b.farm && a.horses == b.horses && a.old == b.old && a.history == b.history;
}

// A replaced farm's line without the date and time of its restore ("2026-12-14 10:34"), which
// must lead it.
std::string WithoutDate(const std::string& line) {
  const std::size_t length = std::string_view("2026-12-14 10:34").size();
  if (line.size() < length ||
      !std::regex_match(line.substr(0, length), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d)"))) {
    return "no date: " + line;
  }
  return line.substr(length);
}

std::vector<std::string> Notices(CoreGame& g) {
  return g.scripted.dialogs.transcript;
}

// Every file and folder under `folder`, with the bytes of each file.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    tree[std::filesystem::relative(entry.path(), folder).string()] =
        entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
  }
  return tree;
}

class FarmBackupTest : public ::testing::Test {
 protected:
  FarmBackupTest() { std::filesystem::create_directories(paths().saveDir); }
  const GamePaths& paths() { return g.scripted.platform().paths; }
  FileInterface& files() { return g.scripted.files; }
  SavedFarm Saved() { return ReadFarmFolder(files(), paths().saveDir); }
  std::vector<std::string> Folders() { return files().List(paths().BackupDir()); }

  TempDir dir;
  CoreGame g{dir.path()};
};

TEST_F(FarmBackupTest, TheYearsBackupIsTheSavedFarmAndTheFiveNewestAreKept) {
  // A copy cut short by a stop is no backup, and goes with the old ones.
  std::filesystem::create_directories(paths().BackupDir() / "0001");
  for (std::int16_t year = 2; year <= 8; ++year) {
    WriteFarm(paths().saveDir, FarmAt(year, 0, 1000 * year, year % 3));
    EXPECT_EQ(BackUpFarmYear(files(), paths(), year), std::nullopt);
  }
  EXPECT_EQ(Folders(), (std::vector<std::string>{"0004", "0005", "0006", "0007", "0008"}));
  for (const Backup& backup : ListBackups(files(), paths())) {
    ASSERT_NE(backup.Farm(), nullptr) << backup.folder;
    EXPECT_TRUE(
        SameFarm(*backup.Farm(), FarmAt(*backup.year, 0, 1000 * *backup.year, *backup.year % 3)));
  }
}

// The files a farm may be without go with its backup when they read whole and come back with
// its restore; one that cannot be read stays where it is and costs the farm no backup.
TEST_F(FarmBackupTest, StartsAndTypedNamesGoWithTheBackupWhenTheyReadWhole) {
  const std::string names =
      NamesFileBytes(std::vector<TypedName>{{1, "Storm Cat", "ストームキャット"}}, "Names.txt");
  const std::string starts =
      StartsFileBytes(std::vector<StartRecord>{{1, 5, 3, 1, "ア", 2000, 0, 1, 900}}, "Starts.txt");
  WriteFarm(paths().saveDir, FarmAt(6, 0, 600, 1));
  files().ReplaceAll(paths().NamesPath(), names);
  files().ReplaceAll(paths().StartsPath(), "x\r\n");
  ASSERT_EQ(BackUpFarmYear(files(), paths(), 6), std::nullopt);
  const std::filesystem::path kept = paths().BackupDir() / "0006";
  EXPECT_EQ(ReadBytes(kept / "Names.txt"), names);
  EXPECT_FALSE(std::filesystem::exists(kept / "Starts.txt"));

  files().ReplaceAll(paths().NamesPath(), "x\r\n");
  files().ReplaceAll(paths().StartsPath(), starts);
  ASSERT_EQ(BackUpFarmYear(files(), paths(), 6), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(kept / "Names.txt"));
  EXPECT_EQ(ReadBytes(kept / "Starts.txt"), starts);

  files().ReplaceAll(kept / "Names.txt", names);
  const std::vector<Backup> backups = ListBackups(files(), paths());
  ASSERT_EQ(backups.size(), 1u);
  ASSERT_NE(backups[0].Farm(), nullptr);
  RestoreFarm(files(), paths(), *backups[0].Farm());
  EXPECT_EQ(ReadBytes(paths().NamesPath()), names);
  EXPECT_EQ(ReadBytes(paths().StartsPath()), starts);
}

// After a restore, or a bankruptcy, backups of later years than the farm's are left from the
// farm it was: a new year's backup is never the one removed for them.
TEST_F(FarmBackupTest, BackupsOfLaterYearsThanTheFarmsGoFirst) {
  for (std::int16_t year = 10; year <= 14; ++year) {
    WriteFarm(paths().BackupDir() / YearFolderName(year), FarmAt(year, 0, 100, 1));
  }
  for (std::int16_t year = 2; year <= 3; ++year) {
    WriteFarm(paths().saveDir, FarmAt(year, 0, 100, 1));
    ASSERT_EQ(BackUpFarmYear(files(), paths(), year), std::nullopt);
  }
  EXPECT_EQ(Folders(), (std::vector<std::string>{"0002", "0003", "0010", "0011", "0012"}));
}

// The read-back is what makes a copy trusted: a farm whose copy does not read as a valid farm
// gives no backup, and the older ones stay.
TEST_F(FarmBackupTest, ACopyThatDoesNotReadBackKeepsTheOlderBackups) {
  for (std::int16_t year = 2; year <= 6; ++year) {
    WriteFarm(paths().saveDir, FarmAt(year, 0, 500, 1));
    ASSERT_EQ(BackUpFarmYear(files(), paths(), year), std::nullopt);
  }
  WriteFarm(paths().saveDir, FarmAt(7, 0, 500, 1));
  std::ofstream(paths().HorsePath(), std::ios::binary) << "1,\"ウマ\",x\r\n";
  const std::optional<std::string> fault = BackUpFarmYear(files(), paths(), 7);
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("Horse.txt"), std::string::npos) << *fault;
  int valid = 0;
  for (const Backup& backup : ListBackups(files(), paths())) valid += backup.Farm() != nullptr;
  EXPECT_EQ(valid, 5);
  EXPECT_EQ(Folders().front(), "0002");
}

// Pruning removes only what the game wrote, in folders it made: a linked folder (whose files lie
// outside Save), folders of other names (15 and 00015 are no year), a file under a year's name
// and what a player put into a year's folder all stay, and none of them is listed or counted.
TEST_F(FarmBackupTest, YearEndsLeaveLinksAndOtherNamesAlone) {
  const std::filesystem::path outside = dir.path() / "Elsewhere";
  WriteFarm(outside, FarmAt(3, 0, 300, 1));
  std::filesystem::create_directories(paths().BackupDir());
  std::filesystem::create_directory_symlink(outside, paths().BackupDir() / "0003");
  for (const char* odd : {"15", "00015", "0000", "Copy of 0002", "BeforeRestore-1"}) {
    WriteFarm(paths().BackupDir() / odd, FarmAt(15, 0, 1500, 1));
  }
  std::ofstream(paths().BackupDir() / "0004") << "a file\r\n";
  const std::filesystem::path mine = paths().BackupDir() / "0002/Mine";
  std::filesystem::create_directories(mine);
  std::ofstream(mine / "Farm.txt") << "kept\r\n";
  const std::map<std::string, std::string> outsideBefore = Tree(outside);
  const std::map<std::string, std::string> odd = Tree(paths().BackupDir() / "15");

  for (std::int16_t year = 2; year <= 9; ++year) {
    WriteFarm(paths().saveDir, FarmAt(year, 0, 100 * year, 1));
    const std::optional<std::string> fault = BackUpFarmYear(files(), paths(), year);
    // The year's backup is not written through a link, nor over a file, in its place.
    EXPECT_EQ(fault.has_value(), year == 3 || year == 4) << year;
  }
  EXPECT_EQ(Tree(outside), outsideBefore);
  for (const char* name : {"15", "00015", "0000", "Copy of 0002", "BeforeRestore-1"}) {
    EXPECT_EQ(Tree(paths().BackupDir() / name), odd) << name;
  }
  EXPECT_EQ(ReadBytes(paths().BackupDir() / "0004"), "a file\r\n");
  EXPECT_EQ(
      Tree(paths().BackupDir() / "0002"),
      (std::map<std::string, std::string>{{"Mine", "<folder>"}, {"Mine/Farm.txt", "kept\r\n"}}));
  std::vector<std::string> listed;
  for (const Backup& backup : ListBackups(files(), paths())) listed.push_back(backup.folder);
  // The year whose folder still holds the player's own things is listed, as damaged.
  EXPECT_EQ(listed, (std::vector<std::string>{"0009", "0008", "0007", "0006", "0005", "0002"}));
}

TEST_F(FarmBackupTest, ABackupNotAtTheStartOfItsYearIsNoValidBackup) {
  WriteFarm(paths().BackupDir() / "0004", FarmAt(4, 12, 500, 1));
  WriteFarm(paths().BackupDir() / "0005", FarmAt(6, 0, 500, 1));
  for (const Backup& backup : ListBackups(files(), paths())) {
    EXPECT_EQ(backup.Farm(), nullptr) << backup.folder;
  }
  EXPECT_FALSE(NewestValidBackup(files(), paths()).has_value());
}

// Every file in `folder` with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) found[entry.path().filename().string()] = ReadBytes(entry.path());
  }
  return found;
}

// What the start offers for a farm that cannot be read: a file of it damaged, or its Farm.txt
// gone while its stable or its history is there. Each file found is kept in Save/Damaged.
TEST_F(FarmBackupTest, ADamagedSaveIsMovedAsideAndTheNewestValidBackupRestored) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> changes;  // bytes, or null to remove
  };
  const Case cases[] = {
      {"Farm.txt", {{"Farm.txt", "6,1,x\r\n"}}},
      {"Horse.txt", {{"Horse.txt", "1,\"ウマ\",0,1,2\r\n"}}},
      {"Saving.txt", {{"Saving.txt", "6,1,0,500\r\n"}}},
      {"a stable without its Farm.txt", {{"Farm.txt", nullptr}}},
      {"a history without its Farm.txt", {{"Farm.txt", nullptr}, {"Horse.txt", nullptr}}},
  };
  const SavedFarm present = FarmAt(6, 20, 777, 2);
  const SavedFarm year5 = FarmAt(5, 0, 555, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    CoreGame game(caseDir.path());
    const GamePaths& in = game.scripted.platform().paths;
    WriteFarm(in.saveDir, present);
    WriteFarm(in.BackupDir() / "0005", year5);
    WriteFarm(in.BackupDir() / "0004", FarmAt(4, 0, 444, 1));
    // A newer backup that is itself damaged is passed over.
    WriteFarm(in.BackupDir() / "0006", FarmAt(6, 0, 666, 1));
    std::ofstream(in.BackupDir() / "0006/Farm.txt", std::ios::binary) << "bad\r\n";
    for (const auto& [file, bytes] : c.changes) {
      if (bytes == nullptr) {
        std::filesystem::remove(in.Save(file));
      } else {
        std::ofstream(in.Save(file), std::ios::binary) << bytes;
      }
    }
    const std::map<std::string, std::string> found = FilesIn(in.saveDir);

    RecoverDamagedFarm(game.game);

    const std::vector<std::string> messages = Notices(game);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find(c.changes[0].first), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("5年目の初めのバックアップから再開しますか"), std::string::npos);
    EXPECT_EQ(SavedFarmProblem(game.scripted.files, in), std::nullopt);
    EXPECT_TRUE(SameFarm(ReadFarmFolder(game.scripted.files, in.saveDir), year5));
    EXPECT_FALSE(std::filesystem::exists(in.PendingSavePath()));
    // Every file found is kept, under its name with the date and time.
    std::multiset<std::string> kept;
    for (const auto& [name, bytes] : FilesIn(in.DamagedDir())) kept.insert(bytes);
    for (const auto& [name, bytes] : found) EXPECT_EQ(kept.count(bytes), 1u) << name;
    // The restored farm plays on.
    LoadPlayerData(game.game);
    LoadHorseData(game.game);
    EXPECT_EQ(game.game.state.Farm, year5.farm);
    EXPECT_EQ(game.game.state.HorseCount, 1);
  }
}

TEST_F(FarmBackupTest, RefusingTheOfferOrHavingNoBackupEndsTouchingNothing) {
  for (const bool farmFileGone : {false, true}) {
    SCOPED_TRACE(farmFileGone);
    std::filesystem::remove_all(paths().saveDir);
    g.scripted.dialogs.answers.clear();
    WriteFarm(paths().saveDir, FarmAt(6, 20, 777, 2));
    if (farmFileGone) {
      std::filesystem::remove(paths().FarmPath());
    } else {
      std::ofstream(paths().HorsePath(), std::ios::binary) << "1,\"ウマ\",0,1,2\r\n";
    }
    const auto folderState = [this] {
      std::map<std::string, std::string> state = FilesIn(paths().saveDir);
      if (files().Exists(paths().BackupDir())) {
        for (const std::string& name : files().List(paths().BackupDir())) state[name];
      }
      return state;
    };

    const std::map<std::string, std::string> without = folderState();
    EXPECT_THROW(RecoverDamagedFarm(g.game), ProgramEnded);
    EXPECT_NE(Notices(g).back().find("使えるバックアップがないため"), std::string::npos);
    EXPECT_EQ(folderState(), without);

    WriteFarm(paths().BackupDir() / "0005", FarmAt(5, 0, 555, 1));
    const std::map<std::string, std::string> before = folderState();
    g.scripted.dialogs.answers = {false};
    EXPECT_THROW(RecoverDamagedFarm(g.game), ProgramEnded);
    EXPECT_EQ(folderState(), before);
  }
}

// バックアップから再開: the farm in play is kept first, so choosing it again undoes the step.
TEST_F(FarmBackupTest, TheMenuRestoresAChosenBackupAndCanUndoIt) {
  BackupForm form(g.game);
  g.game.forms.Register(form);
  const SavedFarm present = FarmAt(6, 20, 777, 2);
  const SavedFarm year5 = FarmAt(5, 0, 555, 1);
  WriteFarm(paths().saveDir, present);
  WriteFarm(paths().BackupDir() / "0005", year5);

  form.Activate();
  ASSERT_EQ(form.view.lines.size(), 1u);
  EXPECT_EQ(form.view.lines[0], "5年目の初め　5年1月第1週　資金 555万円　1頭　G1 3/23");
  g.scripted.dialogs.answers = {false};
  form.ClickLine(0);
  form.ClickRestore();
  EXPECT_TRUE(SameFarm(Saved(), present));

  form.ClickRestore();
  EXPECT_TRUE(SameFarm(Saved(), year5));
  EXPECT_FALSE(form.Visible());

  form.Activate();
  ASSERT_EQ(form.view.lines.size(), 2u);
  EXPECT_EQ(WithoutDate(form.view.lines[0]),
            "に再開する前の牧場　6年6月第1週　資金 777万円　2頭　G1 3/23");
  form.ClickLine(0);
  form.ClickRestore();
  EXPECT_TRUE(SameFarm(Saved(), present));
  // The undone step can itself be undone.
  const std::vector<Backup> backups = ListBackups(files(), paths());
  ASSERT_EQ(backups.size(), 3u);
  EXPECT_TRUE(SameFarm(*backups[0].Farm(), year5));
  EXPECT_TRUE(SameFarm(*backups[1].Farm(), present));
  EXPECT_TRUE(std::filesystem::exists(paths().BackupDir() / "0005/Farm.txt"));
}

// Every farm a restore replaces is kept, the five latest at least, each listed with the date of
// its restore; one that has to go for a new one is named in the question before it goes. The
// replaced farm of older versions, kept under a folder with no date, counts as the oldest.
TEST_F(FarmBackupTest, EveryReplacedFarmIsKeptAndTheOldestNamedBeforeItGoes) {
  BackupForm form(g.game);
  g.game.forms.Register(form);
  WriteFarm(paths().BackupDir() / "BeforeRestore", FarmAt(3, 8, 333, 1));
  WriteFarm(paths().saveDir, FarmAt(6, 20, 777, 2));
  WriteFarm(paths().BackupDir() / "0005", FarmAt(5, 0, 555, 1));
  WriteFarm(paths().BackupDir() / "0004", FarmAt(4, 0, 444, 1));
  std::vector<std::int32_t> replaced = {333};  // funds of the replaced farms, the newest first
  for (int restore = 1; restore <= 5; ++restore) {
    SCOPED_TRACE(restore);
    const std::int32_t playing = Saved().farm.Money;
    form.Activate();
    const std::size_t years = 2;
    ASSERT_EQ(form.view.lines.size(), replaced.size() + years);
    form.ClickLine(static_cast<int>(replaced.size() + restore % 2));  // 0005 and 0004 in turn
    form.ClickRestore();
    const std::string question = Notices(g).at(Notices(g).size() - 2);
    const bool drops = replaced.size() == kKeptReplacedFarms;
    EXPECT_EQ(question.find("次の牧場は消えます") != std::string::npos, drops) << question;
    replaced.insert(replaced.begin(), playing);
    if (drops) {
      EXPECT_NE(question.find("再開する前の牧場　3年3月第1週　資金 333万円"), std::string::npos)
          << question;
      replaced.pop_back();
    }
    std::vector<std::int32_t> listed;
    for (const Backup& backup : ListBackups(files(), paths())) {
      if (!backup.year) listed.push_back(backup.Farm() ? backup.Farm()->farm.Money : -1);
    }
    EXPECT_EQ(listed, replaced);
  }
  form.Activate();
  EXPECT_TRUE(WithoutDate(form.view.lines[0]).starts_with("に再開する前の牧場　"));
}

TEST_F(FarmBackupTest, ADamagedBackupIsListedButNotRestored) {
  BackupForm form(g.game);
  g.game.forms.Register(form);
  const SavedFarm present = FarmAt(6, 20, 777, 2);
  WriteFarm(paths().saveDir, present);
  WriteFarm(paths().BackupDir() / "0005", FarmAt(5, 0, 555, 1));
  std::filesystem::remove(paths().BackupDir() / "0005/Old.txt");
  form.Activate();
  ASSERT_EQ(form.view.lines.size(), 1u);
  EXPECT_NE(form.view.lines[0].find("壊れていて使えません"), std::string::npos);
  form.ClickLine(0);
  form.ClickRestore();
  EXPECT_TRUE(SameFarm(Saved(), present));
  EXPECT_EQ(Folders(), std::vector<std::string>{"0005"});
}

// Files that fail at a chosen step. A stop is a crash or power cut: a replace stops with its
// temporary file half written, a move, a removal or a new folder before it happens. A full disk
// fails that step and every write and new folder after it, as the disk reports.
class FaultyFiles : public DiskFiles {
 public:
  struct Stop {};
  enum class Fault { Stop, FullDisk };
  FaultyFiles(int faultAt, Fault fault) : faultAt_(faultAt), fault_(fault) {}
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override {
    if (Step(/*writes=*/true)) {
      if (fault_ == Fault::Stop) {
        std::ofstream(path.string() + ".tmp", std::ios::binary)
            << bytes.substr(0, bytes.size() / 2);
      }
      Fail("cannot write " + path.string());
    }
    DiskFiles::ReplaceAll(path, bytes);
  }
  void MakeDir(const std::filesystem::path& path) override {
    if (Step(/*writes=*/true)) Fail("cannot create " + path.string());
    DiskFiles::MakeDir(path);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Step(/*writes=*/false)) Fail("cannot move " + from.string());
    DiskFiles::Rename(from, to);
  }
  void DeleteFile(const std::filesystem::path& path) override {
    if (Step(/*writes=*/false)) Fail("cannot delete " + path.string());
    DiskFiles::DeleteFile(path);
  }
  // Whether the chosen step was reached.
  bool Faulted() const { return steps_ > faultAt_; }

 private:
  bool Step(bool writes) {
    const int step = steps_++;
    return step == faultAt_ || (fault_ == Fault::FullDisk && writes && step > faultAt_);
  }
  [[noreturn]] void Fail(const std::string& what) {
    if (fault_ == Fault::Stop) throw Stop{};
    throw FileError(what + ": No space left on device");
  }
  int steps_ = 0;
  int faultAt_;
  Fault fault_;
};

// Each file of `farm` (names and bytes) is found in Save as it was, or in Save/Damaged under its
// name with a date and time.
void ExpectEveryFileKept(const GamePaths& paths, const std::map<std::string, std::string>& farm) {
  DiskFiles files;
  for (const auto& [name, bytes] : farm) {
    bool kept = ReadBytes(paths.Save(name)) == bytes;
    const std::string stem = std::filesystem::path(name).stem().string() + "-";
    for (const std::string& moved : files.List(paths.DamagedDir())) {
      kept = kept || (moved.starts_with(stem) && ReadBytes(paths.DamagedDir() / moved) == bytes);
    }
    EXPECT_TRUE(kept) << name << " is lost";
  }
}

// A folder that cannot be written ends the start with a message, not with a crash.
TEST_F(FarmBackupTest, ARecoveryThatCannotWriteEndsWithAMessage) {
  struct ReadOnlyFiles : DiskFiles {
    void ReplaceAll(const std::filesystem::path& path, const std::string&) override {
      throw FileError("cannot write " + path.string());
    }
  } readOnly;
  WriteFarm(paths().saveDir, FarmAt(6, 20, 777, 2));
  WriteFarm(paths().BackupDir() / "0005", FarmAt(5, 0, 555, 1));
  std::ofstream(paths().HorsePath(), std::ios::binary) << "1,\"ウマ\",0,1,2\r\n";
  ScriptedPlatform& s = g.scripted;
  Platform platform{s.random, s.clock,    s.dialogs,         s.windows,
                    readOnly, s.lifetime, s.platform().paths};
  Game game{platform, {}, {}};
  EXPECT_THROW(RecoverDamagedFarm(game), ProgramEnded);
  EXPECT_NE(Notices(g).back().find("再開できなかった"), std::string::npos) << Notices(g).back();
}

// A farm that cannot be read: its pending file of a save cut short is damaged, and so is its
// stable; every one of its five files must be kept whatever happens to a restore over it.
std::map<std::string, std::string> WriteUnreadableFarm(const GamePaths& paths) {
  WriteFarm(paths.saveDir, FarmAt(6, 20, 777, 2));
  std::ofstream(paths.HorsePath(), std::ios::binary) << "1,\"ウマ\",0,1,2\r\n";
  std::ofstream(paths.PendingSavePath(), std::ios::binary) << "6,1,0,500\r\n";
  std::map<std::string, std::string> farm;
  for (const char* name : {"Farm.txt", "Horse.txt", "Old.txt", "History.txt", "Saving.txt"}) {
    farm[name] = ReadBytes(paths.Save(name));
  }
  return farm;
}

// A restore that fails, at whichever step the disk fills up or a folder cannot be made, leaves
// every file and folder of Save as it was: nothing of it is finished at the next start. Past
// the point where the restored farm is whole, it is made, and the next start completes it.
TEST(FarmBackupFaultTest, ARestoreThatFailsChangesNothing) {
  const SavedFarm present = FarmAt(6, 20, 777, 2);
  const SavedFarm year5 = FarmAt(5, 0, 555, 1);
  for (const bool readable : {true, false}) {
    for (int faultAt = 0;; ++faultAt) {
      SCOPED_TRACE(readable ? "readable" : "unreadable");
      SCOPED_TRACE(faultAt);
      TempDir dir;
      const GamePaths paths = testing::PathsIn(dir.path());
      WriteFarm(paths.BackupDir() / "0005", year5);
      std::map<std::string, std::string> farm;
      if (readable) {
        WriteFarm(paths.saveDir, present);
      } else {
        farm = WriteUnreadableFarm(paths);
      }
      const std::map<std::string, std::string> before = Tree(paths.saveDir);
      FaultyFiles full(faultAt, FaultyFiles::Fault::FullDisk);
      bool failed = false;
      try {
        RestoreFarm(full, paths, year5);
      } catch (const FileError&) {
        failed = true;
      }
      if (failed) {
        EXPECT_EQ(Tree(paths.saveDir), before);
      } else {
        CoreGame next(dir.path());
        LoadPlayerData(next.game);
        EXPECT_TRUE(SameFarm(ReadFarmFolder(next.scripted.files, paths.saveDir), year5));
        ExpectEveryFileKept(paths, farm);
      }
      if (!full.Faulted()) break;
    }
  }
}

// Whatever moment a restore or a backup is stopped at, the next start finds the farm before it
// or the farm it put in place, whole: all four files of one farm, never a mix.
TEST(FarmBackupStopTest, EveryStopLeavesOneWholeFarm) {
  const SavedFarm present = FarmAt(6, 20, 777, 2);
  const SavedFarm year5 = FarmAt(5, 0, 555, 1);
  enum class Step { Restore, RecoverDamaged, BackUp };
  for (const Step step : {Step::Restore, Step::RecoverDamaged, Step::BackUp}) {
    for (int stopAt = 0;; ++stopAt) {
      SCOPED_TRACE(static_cast<int>(step));
      SCOPED_TRACE(stopAt);
      TempDir dir;
      const GamePaths paths = testing::PathsIn(dir.path());
      WriteFarm(paths.saveDir, step == Step::BackUp ? FarmAt(6, 0, 777, 2) : present);
      WriteFarm(paths.BackupDir() / "0005", year5);
      std::map<std::string, std::string> unreadable;
      if (step == Step::RecoverDamaged) unreadable = WriteUnreadableFarm(paths);
      FaultyFiles stopping(stopAt, FaultyFiles::Fault::Stop);
      bool stopped = false;
      try {
        if (step == Step::BackUp) {
          BackUpFarmYear(stopping, paths, 6);
        } else {
          RestoreFarm(stopping, paths, year5);
        }
      } catch (const FaultyFiles::Stop&) {
        stopped = true;
      }
      ExpectEveryFileKept(paths, unreadable);

      // The next start.
      CoreGame next(dir.path());
      DiskFiles& files = next.scripted.files;
      RecoverDamagedFarm(next.game);
      FinishPendingSave(files, paths);
      ExpectEveryFileKept(paths, unreadable);
      const SavedFarm found = ReadFarmFolder(files, paths.saveDir);
      if (step == Step::BackUp) {
        EXPECT_TRUE(SameFarm(found, FarmAt(6, 0, 777, 2)));
        // The older backup stays whatever happened to the new one.
        EXPECT_TRUE(SameFarm(ReadFarmFolder(files, paths.BackupDir() / "0005"), year5));
      } else {
        const bool after = SameFarm(found, year5);
        EXPECT_TRUE(after || SameFarm(found, present));
        // A damaged farm comes back from the backup at the next start if not before.
        if (!stopped || step == Step::RecoverDamaged) {
          EXPECT_TRUE(after);
        }
      }
      if (!stopped) break;
    }
  }
}

}  // namespace
}  // namespace pg
