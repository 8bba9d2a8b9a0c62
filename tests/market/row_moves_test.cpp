// The race slots name stable rows: whenever rows move, the entries must move with their horses,
// and a horse that leaves must give up its slot.

#include "core/row_moves.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "cycle/entry_rules.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg::testing {
namespace {

// Horse numbers of the stable below, one per row as it starts.
constexpr std::int16_t kA = 1, kB = 2, kC = 3, kMare = 4, kFoal = 5, kD = 6, kSpare = 7;

class RowMovesTest : public ::testing::Test {
 protected:
  RowMovesTest() {
    std::filesystem::create_directories(dir.path() / "Save");
    state.Farm.Year = 3;
    state.Farm.Money = 100000;
    // A is entered in race 1 above C in race 2; D, in race 3, stands after a foal, where a
    // bought horse goes in ahead of it. The week has been advanced, so no activation of the
    // stable window rebuilds the entries from the commands.
    Put(kA, state::kRacehorse, 4, Command::Race1);
    Put(kB, state::kRacehorse, 4, Command::Rest);
    Put(kC, state::kRacehorse, 4, Command::Race2);
    Put(kMare, state::kBroodmare, 6, Command::Rest);
    Put(kFoal, state::kFoal, 1, Command::Rest);
    Put(kD, state::kRacehorse, 4, Command::Race3);
    Put(kSpare, state::kRacehorse, 4, Command::Rest);
    state.RaceHorse = {0, 1, 3, 6};
    state.WeekAdvanced = true;
  }

  void Put(std::int16_t id, std::int16_t horseState, std::int16_t age, Command command) {
    HorseRecord& horse = state.Horses[++state.HorseCount];
    horse.Id = id;
    horse.Name = "ウマ" + std::to_string(id);
    horse.State = horseState;
    horse.Age = age;
    horse.Command = static_cast<std::int16_t>(command);
    horse.Results = {2, 5, 0, 0};  // enough for any race of the (empty) calendar
    state.Farm.NextId = id;
  }
  std::int16_t RowOf(std::int16_t id) const {
    for (std::int16_t row = 1; row <= state.HorseCount; ++row)
      if (state.Horses[row].Id == id) return row;
    return 0;
  }
  void Retire(std::int16_t id, std::initializer_list<bool> answers) {
    session.main.ClickName(RowOf(id));
    scripted.dialogs.answers.assign(answers);
    session.main.MenuRetire();
  }

  TempDir dir;
  ScriptedPlatform scripted{GamePaths{BundledDataDir(), dir.path() / "Save"}, 5};
  Session session{scripted.platform()};
  GameState& state = session.game.state;
};

TEST_F(RowMovesTest, RaceEntriesFollowTheirHorsesWhenRowsMove) {
  struct Case {
    std::string move;
    std::function<void()> act;
    int horsesGained;
    std::array<std::int16_t, kRaceSlots + 1> entered;  // the horse held by each slot, or 0
  };
  // Answers to retiring: the two confirmations, storing the record, keeping a mare.
  const Case cases[] = {
      {"entered horse retires above another entered one",
       [this] {
         Retire(kA, {true, true, false, false});
       },
       -1,
       {0, 0, kC, kD}},
      {"entered horse retires below another entered one",
       [this] {
         Retire(kC, {true, true, false, false});
       },
       -1,
       {0, kA, 0, kD}},
      {"entered mare kept for breeding moves to row 1",
       [this] {
         Retire(kC, {true, true, false, true});
       },
       0,
       {0, kA, 0, kD}},
      {"a horse without an entry retires above entered ones",
       [this] {
         Retire(kB, {true, true, false, false});
       },
       -1,
       {0, kA, kC, kD}},
      {"a mare is covered and her foal takes a row",
       [this] {
         session.main.ClickName(RowOf(kMare));
         session.game.Show(FormId::Service);
         session.service.SelectStallion(0);
         session.service.ClickService();
       },
       1,
       {0, kA, kC, kD}},
      {"a horse bought at the auction goes in ahead of the foal",
       [this] {
         session.game.Show(FormId::Selling);
         session.selling.SelectLine(0);
         session.selling.ClickBuy();
       },
       1,
       {0, kA, kC, kD}},
  };
  for (const Case& c : cases) {
    const GameState start = state;
    c.act();
    ASSERT_EQ(state.HorseCount, start.HorseCount + c.horsesGained) << c.move;
    const std::int16_t spare = RowOf(kSpare);
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
      const std::int16_t row = state.RaceHorse[slot];
      EXPECT_EQ(row == 0 ? 0 : state.Horses[row].Id, c.entered[slot])
          << c.move << ", race " << slot;
      // A slot whose horse has left is free for another; a held one is not.
      EXPECT_EQ(
          EntryRefusal(state, state.Horses[spare], static_cast<std::int16_t>(slot)).has_value(),
          c.entered[slot] != 0)
          << c.move << ", race " << slot;
    }
    state = start;
  }
}

}  // namespace
}  // namespace pg::testing
