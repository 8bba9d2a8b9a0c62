// The stable window's activation: what it loads, which rows it shows, the race-entry check
// and the loan.

#include <gtest/gtest.h>

#include <optional>

#include "core/save_game.h"
#include "screens/session.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::PathsIn;
using testing::TempDir;

// Each Stable gets its own temporary directory, scripted platform and session. Members are built
// in declaration order, so dir must come before scripted, and scripted before session, which uses
// them.
struct Stable {
  TempDir dir;
  ScriptedPlatform scripted{PathsIn(dir.path())};
  Session session{scripted.platform()};
  GameState& state = session.game.state;

  // Saves a farm whose horses carry the given commands.
  void Save(const std::vector<std::int16_t>& commands, FarmState farm = {}) {
    std::filesystem::create_directories(dir.path() / "Save");
    state.Farm = farm;
    state.HorseCount = static_cast<std::int16_t>(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
      // Horses are stored from index 1, so horse i+1 takes the i-th command.
      HorseRecord& horse = state.Horses[i + 1];
      horse = {};
      horse.Id = static_cast<std::int16_t>(i + 1);
      horse.Name = "ウマ" + std::to_string(i + 1);
      horse.Age = 3;
      horse.State = state::kRacehorse;
      horse.Command = commands[i];
    }
    SaveGame(session.game);
    // The in-memory state is cleared after saving, so whatever Activate shows must have been
    // loaded back from the files.
    state = GameState{};
  }
};

TEST(MainActivationTest, LoadsTheStableAndShowsItsRows) {
  Stable s;
  s.Save({0, 4, 10});
  s.session.main.Activate();
  EXPECT_EQ(s.state.HorseCount, 3);
  EXPECT_EQ(s.state.Horses[3].Name, "ウマ3");
  // Rows run from 1 to kMaxHorses, and only the first HorseCount of them are visible.
  for (int row = 1; row <= kMaxHorses; ++row) {
    EXPECT_EQ(s.session.main.view.rows[row].visible, row <= 3) << row;
  }
  const auto& items = s.session.main.view.commandItems;
  EXPECT_EQ(std::vector<std::string>(items.begin(), items.end()),
            std::vector<std::string>(kCommandTexts.begin(), kCommandTexts.end()));
}

TEST(MainActivationTest, RaceEntriesAreCheckedUntilTheFirstWeekIsAdvanced) {
  using Slots = std::array<std::int16_t, 4>;
  struct Case {
    std::vector<std::int16_t> commands;
    bool weekAdvanced;
    bool fatal;
    std::optional<Slots> raceHorse;  // nothing: not examined
  };
  // A non-zero command n enters its horse in RaceHorse[n]. In the first case, horse 5 has command
  // 3, giving {0,0,0,5}. Two horses with command 2 are fatal before the first week is advanced and
  // pass once it has been.
  const Case cases[] = {
      {{0, 0, 0, 0, 3}, false, false, Slots{0, 0, 0, 5}},
      {{1, 2, 3}, false, false, Slots{0, 1, 2, 3}},
      {{2, 0, 2}, false, true, std::nullopt},
      {{2, 0, 2}, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    Stable s;
    s.Save(c.commands);
    s.state.WeekAdvanced = c.weekAdvanced;
    // Left over from a horse entered in every slot and retired since: the check starts afresh,
    // or no other horse could be entered in those slots.
    s.state.RaceHorse = {0, 7, 7, 7};
    if (c.fatal) {
      EXPECT_THROW(s.session.main.Activate(), ProgramEnded);
      // A fatal check ends the program after this notice as the last dialog.
      EXPECT_EQ(s.scripted.dialogs.transcript.back(),
                "Notify: データにエラーが見つかりました。\\nゲームを強制終了します。");
      continue;
    }
    s.session.main.Activate();
    for (const std::string& line : s.scripted.dialogs.transcript) {
      EXPECT_EQ(line.find("データにエラー"), std::string::npos) << line;
    }
    if (c.raceHorse) {
      EXPECT_EQ(s.state.RaceHorse, *c.raceHorse) << c.commands.size();
    }
  }
}

TEST(MainActivationTest, CollectsADueInstalment) {
  Stable s;
  FarmState farm;
  farm.Year = 6;
  farm.Week = 47;
  farm.LoanYear = 5;
  // In week 47 of year 6, with LoanYear 5, an instalment is due. Activate must collect it and
  // advance LoanYear to 6.
  s.Save({0}, farm);
  s.session.main.Activate();
  EXPECT_EQ(s.state.Farm.Money, 5000);
  EXPECT_EQ(s.state.Farm.LoanYear, 6);
  EXPECT_EQ(s.scripted.dialogs.transcript.size(), 4u);
}

TEST(MainActivationTest, EndSavesThenSaysSoAndEnds) {
  Stable s;
  s.Save({0, 0});
  s.session.main.Activate();
  s.state.Farm.Money = 1234;
  s.state.Horses[2].SP = 321;
  EXPECT_THROW(s.session.main.ClickEnd(), ProgramEnded);
  EXPECT_EQ(s.scripted.dialogs.transcript.back(), "Notify: セーブして終了します。");
  // A second session over the same directory must read back the changed money and SP, showing that
  // ClickEnd saved before ending.
  ScriptedPlatform scripted(PathsIn(s.dir.path()));
  Session session(scripted.platform());
  session.main.Activate();
  EXPECT_EQ(session.game.state.Farm.Money, 1234);
  EXPECT_EQ(session.game.state.Horses[2].SP, 321);
}

}  // namespace
}  // namespace pg
