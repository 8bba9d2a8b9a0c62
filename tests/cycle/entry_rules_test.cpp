/*
 * Checks EntryRefusal, which tests a horse against the race in a slot for the current week. It
 * returns the first refusal text, or nothing when the horse may enter. The table fixes the order
 * of the checks: the two-year-olds' week limit, the race class, the sex limit, the age limit, then
 * whether another horse holds the slot. SelectorTest drives the same rules through
 * MainForm::SetCommandSelection, where commands 1 to 3 pick race slots. A refusal must leave the
 * horse's command, the selector and RaceHorse as they were.
 */
#include "cycle/entry_rules.h"

#include <gtest/gtest.h>

#include "screens/main_form.h"
#include "tests/cycle/cycle_fixture.h"

namespace pg {
namespace {

using testing::CycleFixture;

constexpr const char* kTooYoung = "２歳馬は７月からしかレースに出走させられません。";
constexpr const char* kG1Wins = "このレースへの出走には、５勝（うちＧ１２勝）以上が必要です。";
constexpr const char* kMaidensOnly = "このレースには、未勝利馬しか出走させることができません。";
constexpr const char* kFilliesOnly = "このレースには、牝馬しか出走させることができません。";
constexpr const char* kTwoOnly = "このレースには、２歳馬しか出走させることができません。";
constexpr const char* kThreeOnly = "このレースには、３歳馬しか出走させることができません。";
constexpr const char* kUnderFour = "このレースには、４歳以上の馬を出走させることができません。";
constexpr const char* kSlotTaken = "レースに同時に２頭以上出走させることはできません。";

// Builds the text for classes 1, 2 and 3, which need 3, 2 and 1 wins.
std::string WinsNeeded(int wins) {
  return "このレースへの出走には、" + std::to_string(wins) + "勝以上が必要です。";
}

class EntryRulesTest : public ::testing::Test, protected CycleFixture {
 protected:
  // The race of slot 2 in the current week.
  ProgramEntry& Race() { return game.state.Program[2][game.state.Farm.Week]; }
};

struct EntryCase {
  const char* what;
  std::int16_t week, age, sex, wins, g1Wins;
  std::int16_t raceClass, sexLimit, ageLimit;
  bool slotHeld;
  std::string refusal;  // empty when the horse may enter
};

TEST_F(EntryRulesTest, ChecksRunInOrderAndTheFirstFailureGivesItsMessage) {
  // After the name, the fields are week, age, sex, wins, G1 wins, class, sex limit, age limit and
  // whether slot 2 is held. Week 24 is the first week a two-year-old may run. Class 0 needs 5
  // wins, 2 of them G1, and class 4 takes only horses without a win. Sex limit 0 refuses sex 1.
  // Age limits 2 and 3 admit only that age, and limit 4 refuses ages 4 and up.
  const EntryCase cases[] = {
      {"two-year-old before July", 23, 2, 0, 9, 9, 3, 1, 2, false, kTooYoung},
      {"two-year-old in July", 24, 2, 0, 0, 0, 4, 1, 2, false, ""},
      {"age first, even with the slot taken", 0, 2, 1, 0, 0, 0, 0, 3, true, kTooYoung},
      {"class 0 with 4 wins", 30, 3, 0, 4, 2, 0, 1, 1, false, kG1Wins},
      {"class 0 with one G1 win", 30, 3, 0, 5, 1, 0, 1, 1, false, kG1Wins},
      {"class 0 with 5 wins, 2 of G1", 30, 3, 0, 5, 2, 0, 1, 1, false, ""},
      {"class 1 with 1 win", 30, 3, 0, 1, 0, 1, 1, 1, false, WinsNeeded(3)},
      {"class 2 with 1 win", 30, 3, 0, 1, 0, 2, 1, 1, false, WinsNeeded(2)},
      {"class 3 with no win", 30, 3, 0, 0, 0, 3, 1, 1, false, WinsNeeded(1)},
      {"class 3 with 1 win", 30, 3, 0, 1, 0, 3, 1, 1, false, ""},
      {"class 4 maiden", 30, 3, 0, 0, 0, 4, 1, 1, false, ""},
      {"class 4 after a win", 30, 3, 0, 1, 0, 4, 1, 1, false, kMaidensOnly},
      {"class 5 adds no check", 30, 3, 0, 0, 0, 5, 1, 1, false, ""},
      {"class before sex", 30, 3, 1, 1, 0, 4, 0, 2, false, kMaidensOnly},
      {"colt in a fillies' race", 30, 4, 1, 3, 0, 3, 0, 4, false, kFilliesOnly},
      {"two-year-old filly", 30, 2, 0, 1, 0, 3, 0, 4, false, ""},
      {"three-year-old in a juvenile race", 30, 3, 0, 0, 0, 4, 1, 2, false, kTwoOnly},
      {"two-year-old in a three-year-old race", 30, 2, 0, 0, 0, 4, 1, 3, false, kThreeOnly},
      {"four-year-old in a race for three and under", 30, 4, 0, 1, 0, 3, 1, 4, false, kUnderFour},
      {"age limit 1 adds no check", 30, 7, 0, 1, 0, 3, 1, 1, false, ""},
      {"age limit 9 adds no check", 30, 7, 0, 1, 0, 3, 1, 9, false, ""},
      {"slot taken", 30, 3, 0, 1, 0, 3, 1, 1, true, kSlotTaken},
      {"age limit before the slot", 30, 5, 0, 1, 0, 3, 1, 3, true, kThreeOnly},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    game.state.Farm.Week = c.week;
    Race() = ProgramEntry{"テスト特別", 16, c.raceClass, c.sexLimit, c.ageLimit, 11};
    // A held slot names row 5, so the slot counts as held by another horse.
    game.state.RaceHorse = {0, 0, static_cast<std::int16_t>(c.slotHeld ? 5 : 0), 0};
    HorseRecord horse;
    horse.Age = c.age;
    horse.Sex = c.sex;
    // Results[1] counts as wins and Results[0] as G1 wins.
    horse.Results[1] = c.wins;
    horse.Results[0] = c.g1Wins;
    EXPECT_EQ(EntryRefusal(game.state, horse, 2).value_or(""), c.refusal);
  }
}

// The stable window's selector, driven as the player drives it.
class SelectorTest : public EntryRulesTest {
 protected:
  void SetUp() override {
    game.state.Farm.Week = 30;
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
      game.state.Program[slot][30] = ProgramEntry{"条件戦", 16, 3, 1, 1, 11};
    }
    // Slot 2 then refuses the fixture horses, which have one win each, while slots 1 and 3 accept
    // them.
    game.state.Program[2][30].RaceClass = 1;  // needs 3 wins
    first = &AddRacehorse(1);
    second = &AddRacehorse(2);
    first->Age = second->Age = 3;
    first->Results[1] = second->Results[1] = 1;
  }
  // Selects the row first, as the stable window does, then changes the command selector.
  void Choose(std::int16_t row, std::int16_t command) {
    game.state.Farm.NowHorse = row;
    main.SetCommandSelection(command);
  }

  MainForm main{game};
  HorseRecord* first = nullptr;
  HorseRecord* second = nullptr;
};

TEST_F(SelectorTest, RefusedChangeKeepsTheHorseInItsOldSlot) {
  Choose(1, 1);
  EXPECT_EQ(game.state.RaceHorse[1], 1);
  Choose(1, 2);  // class 1 needs 3 wins
  EXPECT_EQ(Messages(), std::vector<std::string>{"Notify: " + WinsNeeded(3)});
  EXPECT_EQ(first->Command, 1);
  EXPECT_EQ(main.view.commandIndex, 1);
  EXPECT_EQ(game.state.RaceHorse, (std::array<std::int16_t, 4>{0, 1, 0, 0}));
}

TEST_F(SelectorTest, ASlotHeldByAnotherHorseIsRefusedUntilItIsFreed) {
  // Row 1 takes slot 3 first, so row 2's choice of it is refused and row 2 stays on rest.
  Choose(1, 3);
  Choose(2, 3);
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Notify: ") + kSlotTaken});
  EXPECT_EQ(second->Command, 0);
  EXPECT_EQ(main.view.commandIndex, 0);
  EXPECT_EQ(game.state.RaceHorse[3], 1);

  Choose(1, 4);  // to training: the slot is free again
  EXPECT_EQ(game.state.RaceHorse[3], 0);
  EXPECT_EQ(first->Command, 4);
  // Once row 1 has moved to training, row 2 gets slot 3; the transcript still holds only the
  // earlier refusal.
  Choose(2, 3);
  EXPECT_EQ(game.state.RaceHorse[3], 2);
  EXPECT_EQ(second->Command, 3);
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Notify: ") + kSlotTaken});
}

TEST_F(SelectorTest, ChoosingTheHeldSlotAgainKeepsTheEntry) {
  Choose(1, 1);
  // Choosing the slot the horse already holds must not count as a slot taken by another horse.
  Choose(1, 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(game.state.RaceHorse[1], 1);
  EXPECT_EQ(first->Command, 1);
}

TEST_F(SelectorTest, AStoredEntryThatNoLongerPassesIsRefusedOnceWithoutLooping) {
  // Only a damaged save can hold this: a two-year-old entered before July.
  game.state.Farm.Week = 3;
  first->Age = 2;
  // Command 1 is already stored while RaceHorse[1] is 0, so the check runs on the stored entry.
  first->Command = 1;
  Choose(1, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Notify: ") + kTooYoung});
  // The command stays 1 but the slot is not granted, and the single notice shows the check ran
  // only once.
  EXPECT_EQ(first->Command, 1);
  EXPECT_EQ(game.state.RaceHorse[1], 0);
}

}  // namespace
}  // namespace pg
