// The farm's lock in the game: held by the program's lifetime and let go of at every end, and a
// lock whose holder this computer cannot check taken over only on the player's word.

#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <QCoreApplication>
#include <QDateTime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/save_game.h"
#include "platform/farm_lock.h"
#include "platform/game_farm_lock.h"
#include "tests/screens/screen_fixture.h"

namespace pg::testing {
namespace {

namespace fs = std::filesystem;

class GameFarmLockTest : public ScreenTest {
 protected:
  GameFarmLockTest() { UseLanguage(Language::Japanese); }

  fs::path LockFile() const { return dir.path() / "Save/Farm.lock"; }

  // The lock file, read without following a link, with the names and times of the farm's files.
  std::string SaveFolder() const {
    std::string listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path() / "Save")) {
      const fs::path& path = entry.path();
      listing += path.filename().string() + " " +
                 (fs::is_symlink(path) ? fs::read_symlink(path).string()
                  : fs::is_directory(path)
                      ? "folder"
                      : std::to_string(fs::last_write_time(path).time_since_epoch().count())) +
                 "\n";
    }
    return listing + (fs::is_regular_file(fs::symlink_status(LockFile())) ? Bytes(LockFile()) : "");
  }

  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  bool HeldByUs() const { return Bytes(LockFile()).starts_with(std::to_string(getpid()) + "\n"); }

  // A lock file as a game of another computer leaves it, written at 2026-03-01 09:05 there.
  void LeaveForeignLock() const {
    std::ofstream(LockFile(), std::ios::binary)
        << "4242\npaddock-glory\nold-farmhouse\n0123456789abcdef0123456789abcdef\nboot\n";
    const auto at =
        static_cast<time_t>(QDateTime(QDate(2026, 3, 1), QTime(9, 5)).toSecsSinceEpoch());
    const utimbuf times{at, at};
    utime(LockFile().c_str(), &times);
  }
};

TEST_F(GameFarmLockTest, EveryEndOfTheGameLetsGoOfTheLock) {
  struct End {
    const char* name;
    std::function<void()> run;
  };
  const End ends[] = {
      {"終了 on the title",
       [&] {
         session.game.Show(FormId::Title);
         session.title.ClickMode(TitleMode::Quit);
       }},
      {"終了 in the stable, as its button and menu item",
       [&] {
         Stable({Racehorse("ダービー")});
         session.main.Activate();
         session.main.ClickEnd();
       }},
      {"a fatal data error", [&] { FatalDataError(session.game); }},
  };
  for (const End& end : ends) {
    ASSERT_TRUE(TakeFarmForGame(scripted.platform())) << end.name;
    ASSERT_TRUE(HeldByUs()) << end.name;
    EXPECT_THROW(end.run(), ProgramEnded) << end.name;
    EXPECT_FALSE(fs::exists(LockFile())) << end.name;
  }
}

// Yes takes the lock over and plays; No leaves everything as it was and ends.
TEST_F(GameFarmLockTest, ALockWhoseHolderCannotBeCheckedIsTakenOverOnlyOnThePlayersWord) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    std::string question;
  };
  const Case cases[] = {
      {"a game of another computer", [&] { LeaveForeignLock(); },
       "AskYesNo: この牧場は、コンピュータ「old-farmhouse」で 2026年3月1日 9:05 "
       "に開かれたままです。"
       "\nこのコンピュータからは、そのゲームがまだ動いているかどうか確かめられません。"},
      {"an unreadable lock file", [&] { fs::create_symlink("Farm.lock", LockFile()); },
       "AskYesNo: この牧場のロックファイル " + LockFile().string() +
           " を読めません（Too many levels of symbolic links）。"},
  };
  for (const Case& c : cases) {
    for (const bool open : {false, true}) {
      fs::remove(LockFile());
      c.leave();
      const std::string before = SaveFolder();
      Messages().clear();
      scripted.dialogs.answers = {open};

      EXPECT_EQ(TakeFarmForGame(scripted.platform()), open) << c.name;

      ASSERT_EQ(Messages().size(), 1u) << c.name;
      EXPECT_TRUE(Messages()[0].starts_with(c.question)) << Messages()[0];
      if (open) {
        EXPECT_TRUE(HeldByUs()) << c.name;
        EXPECT_THROW(scripted.lifetime.EndProgram(), ProgramEnded);
        EXPECT_FALSE(fs::exists(LockFile())) << c.name;
      } else {
        EXPECT_EQ(SaveFolder(), before) << c.name;
      }
    }
  }
}

// A program of this computer that holds the farm, and a folder where the lock file belongs, are
// named as what they are; the player is not asked to overrule them, and nothing changes.
TEST_F(GameFarmLockTest, ALiveHolderOrAFolderRefusesWithoutAQuestion) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<FarmLock>()> leave;
    std::function<std::string()> notice;
  };
  const Case cases[] = {
      {"this test, holding the farm",
       [&] { return std::make_unique<FarmLock>(scripted.platform().paths); },
       [] {
         return "Notify: この牧場はいま " + QCoreApplication::applicationName().toStdString() +
                "（プロセス " + std::to_string(getpid()) +
                "）が使っています。\n終わってから、もう一度起動してください。\nゲームを終了します"
                "。";
       }},
      {"a folder",
       [&] {
         fs::create_directory(LockFile());
         return nullptr;
       },
       [&] {
         return "Notify: この牧場のロックファイル " + LockFile().string() +
                " の場所にフォルダがあるため、牧場を開けません。\n"
                "そのフォルダを移すか名前を変えてから、もう一度起動してください。\n"
                "ゲームを終了します。";
       }},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<FarmLock> holder = c.leave();
    const std::string before = SaveFolder();
    Messages().clear();
    EXPECT_FALSE(TakeFarmForGame(scripted.platform())) << c.name;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.notice()}) << c.name;
    EXPECT_EQ(SaveFolder(), before) << c.name;
  }
}

}  // namespace
}  // namespace pg::testing
