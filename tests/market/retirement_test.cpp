/*
 * Drives the main window's retire command through a ScriptedPlatform whose dialog answers are
 * queued in advance. Each test then checks the stable rows, money, selected row, saved horse file,
 * stored-horse file and dialog transcript. The fixture fills rows from 1 and saves first, so every
 * file comparison starts from a known save. Retire also asserts that every queued answer was
 * consumed. The cases cover cancelling, stallion sales, storing the record, keeping a mare, rows
 * closing up, full and empty stables, a refused save and an unreadable stored-horse file.
 */
#include "market/retirement.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/old_file.h"
#include "core/race_starts.h"
#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/refusing_files.h"
#include "testing/temp_dir.h"

namespace pg::testing {
namespace {

// Transcript lines read "kind: text -> answer"; this is the second confirmation, and tests append
// "OK" or "Cancel" to it.
const std::string kAskRetire = "AskOkCancel: 本当に引退させますか？ -> ";
const std::string kGivenAway = "Notify: 乗馬として無償で譲渡しました。";

// Id is the name's byte count, taken before the name is moved from; tests only compare it with
// another horse's Id, never with a literal.
HorseRecord Horse(std::string name, std::int16_t horseState, std::int16_t sex = 0) {
  HorseRecord horse;
  horse.Id = static_cast<std::int16_t>(name.size());
  horse.Name = std::move(name);
  horse.State = horseState;
  horse.Sex = sex;
  horse.Age = 4;
  horse.SP = 700;
  horse.ST = 600;
  return horse;
}

// Members are built in declaration order: dir before scripted, which uses dir.path(), and scripted
// before session, which uses its platform.
class RetirementTest : public ::testing::Test {
 protected:
  // The Save directory must exist before Stable's SaveGame writes into it.
  RetirementTest() { std::filesystem::create_directories(dir.path() / "Save"); }

  // Rows 1.. hold the horses named; the selected row is `selected`; the game is saved.
  void Stable(const std::vector<HorseRecord>& horses, std::int16_t selected) {
    // Only rows 1..n are written; rows beyond n keep whatever an earlier loop iteration left
    // there.
    state.HorseCount = static_cast<std::int16_t>(horses.size());
    for (std::size_t i = 0; i < horses.size(); ++i) state.Horses[i + 1] = horses[i];
    state.Farm.NowHorse = selected;
    // Saving here makes the files on disk match state, so later comparisons see only what retiring
    // wrote.
    SaveGame(session.game);
  }
  // Answers the questions in order (true: OK / Yes) and retires the selected horse.
  void Retire(std::initializer_list<bool> answers) {
    scripted.dialogs.answers.assign(answers);
    session.main.MenuRetire();
    // Answers left over mean the code asked fewer questions than the case expected.
    EXPECT_TRUE(scripted.dialogs.answers.empty()) << "questions left unasked";
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 1; i <= state.HorseCount; ++i) names.push_back(state.Horses[i].Name);
    return names;
  }
  std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    for (const HorseRecord& h :
         ReadDataFile(session.game, session.game.HorsePath(), ParseHorseFile)) {
      names.push_back(h.Name);
    }
    return names;
  }
  std::size_t StoredCount() {
    const auto stored = LoadStoredHorses(session.game);
    // No stored-horse file, as after removing OldPath, counts as zero stored.
    return stored ? stored->size() : 0;
  }
  std::vector<std::string>& Messages() { return scripted.dialogs.transcript; }

  TempDir dir;
  ScriptedPlatform scripted{GamePaths{BundledDataDir(), dir.path() / "Save"}, 7};
  Session session{scripted.platform()};
  GameState& state = session.game.state;
};

TEST_F(RetirementTest, EitherCancelChangesNothing) {
  // {false} refuses the first question and {true, false} the second; the transcript length equal
  // to the answer count shows nothing was asked after a refusal.
  for (const std::initializer_list<bool> answers :
       {std::initializer_list<bool>{false}, {true, false}}) {
    Stable({Horse("アカ", state::kRacehorse, 1), Horse("アオ", state::kRacehorse)}, 1);
    const auto before = state;
    const auto savedBefore = scripted.files.ReadAll(session.game.HorsePath());
    Messages().clear();
    Retire(answers);
    EXPECT_EQ(state.HorseCount, before.HorseCount);
    EXPECT_EQ(state.Horses, before.Horses);
    EXPECT_EQ(state.Farm, before.Farm);
    EXPECT_EQ(scripted.files.ReadAll(session.game.HorsePath()), savedBefore);
    EXPECT_EQ(Messages().front(), "AskOkCancel: アカ号を引退させますか？ -> " +
                                      std::string(answers.size() == 1 ? "Cancel" : "OK"));
    EXPECT_EQ(Messages().size(), answers.size());
  }
}

TEST_F(RetirementTest, AStallionSellsForHisG1WinsAndOtherMalesAreGivenAway) {
  struct Case {
    std::int16_t g1Wins;
    std::vector<std::string> messages;
    std::int32_t money;
  };
  // Money starts at 10000: one G1 win adds 5000 (15000), three add 30000 (40000), and none gives
  // the horse away with money unchanged.
  for (const Case& c :
       {Case{1,
             {"Notify: 種牡馬として買い手がつきました。", "Notify: 5000万円で売却しました。"},
             15000},
        Case{3,
             {"Notify: 種牡馬として買い手がつきました。", "Notify: 30000万円で売却しました。"},
             40000},
        Case{0, {kGivenAway}, 10000}}) {
    HorseRecord colt = Horse("クロ", state::kRacehorse, 1);
    // The first Results entry is read as the G1 win count.
    colt.Results = {c.g1Wins, 6, 2, 1};
    Stable({Horse("シロ", state::kFoal), colt, Horse("アオ", state::kRacehorse)}, 2);
    state.Farm.Money = 10000;
    Messages().clear();
    // Both confirmations OK, then no to storing; the transcript from index 3 on is the outcome.
    Retire({true, true, false});
    EXPECT_EQ(std::vector<std::string>(Messages().begin() + 3, Messages().end()), c.messages);
    EXPECT_EQ(state.Farm.Money, c.money);
    EXPECT_EQ(Names(), (std::vector<std::string>{"シロ", "アオ"}));
    EXPECT_EQ(SavedNames(), Names());
    // Row 2 held the colt; after rows close up it holds アオ, and the selection stays on row 2.
    EXPECT_EQ(state.Farm.NowHorse, 2);  // the same row, now the next horse
  }
  // With the case figures, StallionPrice gives 5000, 15000, 30000 and 50000 for 1 to 4 wins.
  EXPECT_EQ(StallionPrice(2), 15000);
  EXPECT_EQ(StallionPrice(4), 50000);
  // A huge win count yields the int32 maximum instead of overflowing to a negative price.
  EXPECT_EQ(StallionPrice(32767), 2147483647);  // clamped, never wrapped
}

TEST_F(RetirementTest, StoresTheHorseOnlyOnYesAlsoWhenTheMareStays) {
  struct Case {
    std::initializer_list<bool> answers;  // retire, really, store, keep as broodmare
    std::size_t stored;
    bool stays;
  };
  for (const Case& c :
       {Case{{true, true, true, true}, 1, true}, Case{{true, true, false, true}, 0, true},
        Case{{true, true, true, false}, 1, false}, Case{{true, true, false, false}, 0, false}}) {
    // Removing the old file each time makes StoredCount count only this iteration's record.
    std::filesystem::remove(session.game.OldPath());
    HorseRecord mare = Horse("ハナ", state::kRacehorse);
    mare.Prize = 4321;
    Stable({Horse("アオ", state::kRacehorse), mare}, 2);
    // Her starts stay under her number, whether or not her record is stored.
    const std::vector<StartRecord> starts{{mare.Id, 2, 5, 1, "ハナレース", 2000, 2, 1, 3000}};
    const GamePaths& paths = scripted.platform().paths;
    scripted.files.ReplaceAll(paths.StartsPath(), StartsFileBytes(starts, "Starts.txt"));
    Messages().clear();
    Retire(c.answers);
    EXPECT_EQ(StoredCount(), c.stored);
    EXPECT_EQ(std::get<std::vector<StartRecord>>(ReadStarts(scripted.files, paths)), starts);
    if (c.stored == 1) {
      EXPECT_EQ((*LoadStoredHorses(session.game))[0].Prize, 4321);
      EXPECT_EQ((*LoadStoredHorses(session.game))[0].Id, mare.Id);
    }
    // The third question is the store prompt, answered Yes only in the storing cases.
    EXPECT_EQ(Messages()[2], "AskYesNo: ハナ号のデータを保存しますか？ -> " +
                                 std::string(c.stored ? "Yes" : "No"));
    const std::vector<std::string> expected =
        c.stays ? std::vector<std::string>{"ハナ", "アオ"} : std::vector<std::string>{"アオ"};
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Messages().back(),
              c.stays ? "AskYesNo: ハナ号を繁殖に上げますか？ -> Yes" : kGivenAway);
  }
}

TEST_F(RetirementTest, ABroodmareKeptInAFullStableMovesToRowOne) {
  std::vector<HorseRecord> horses;
  for (int i = 1; i <= kMaxHorses; ++i)
    horses.push_back(Horse("ウマ" + std::to_string(i), state::kRacehorse));
  // horses[4] is row 5, the selected horse, entered in Race2 like the view's command index.
  horses[4].Command = static_cast<std::int16_t>(Command::Race2);
  Stable(horses, 5);
  session.main.view.commandIndex = static_cast<std::int16_t>(Command::Race2);
  // Confirm, confirm, don't store, keep: in a full stable the kept mare takes row 1 and rows 1 to
  // 4 shift down, so the count stays kMaxHorses.
  Retire({true, true, false, true});
  ASSERT_EQ(state.HorseCount, kMaxHorses);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"ウマ5", "ウマ1", "ウマ2", "ウマ3", "ウマ4", "ウマ6", "ウマ7",
                                      "ウマ8", "ウマ9", "ウマ10", "ウマ11", "ウマ12"}));
  EXPECT_EQ(state.Horses[1].State, state::kBroodmare);
  // Keeping her as a broodmare clears her race command, and the selection follows her to row 1.
  EXPECT_EQ(state.Horses[1].Command, 0);
  EXPECT_EQ(state.Farm.NowHorse, 1);
  EXPECT_EQ(SavedNames(), Names());
}

TEST_F(RetirementTest, TheLastRowLeavingSelectsRowOne) {
  // The selected horse is in the last row, so nothing moves up into it; selection falls back to
  // row 1 and row 2 is hidden.
  Stable({Horse("アオ", state::kRacehorse), Horse("クロ", state::kRacehorse, 1)}, 2);
  Retire({true, true, false});
  EXPECT_EQ(Names(), std::vector<std::string>{"アオ"});
  EXPECT_EQ(state.Farm.NowHorse, 1);
  EXPECT_FALSE(session.main.view.rows[2].visible);
}

TEST_F(RetirementTest, AFoalOrBroodmareLeavesFromItsOwnRowWithoutFurtherQuestions) {
  // Besides unborn, foal and broodmare, state value 5 also gets only the two confirmations, with
  // no store or keep question and nothing stored.
  for (std::int16_t leaving : {state::kUnborn, state::kFoal, state::kBroodmare, std::int16_t{5}}) {
    Stable({Horse("アオ", state::kRacehorse), Horse("チビ", leaving),
            Horse("クロ", state::kRacehorse, 1)},
           2);
    Messages().clear();
    Retire({true, true});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AskOkCancel: チビ号を引退させますか？ -> OK",
                                                    kAskRetire + "OK"}))
        << leaving;
    EXPECT_EQ(Names(), (std::vector<std::string>{"アオ", "クロ"}));
    EXPECT_EQ(SavedNames(), Names());
    EXPECT_EQ(StoredCount(), 0u);
  }
}

TEST_F(RetirementTest, AnEmptyStableHasNoOneToRetire) {
  // A lone foal leaves after two confirmations, emptying the stable.
  Stable({Horse("アオ", state::kFoal)}, 1);
  Retire({true, true});
  EXPECT_EQ(state.HorseCount, 0);
  // The vacated row is reset to a default record, not left holding the old horse.
  EXPECT_EQ(state.Horses[1], HorseRecord{});  // no copy of the horse that left
  Messages().clear();
  // With no horses, no question is asked; the only output is one notice.
  Retire({});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Notify: 引退させる馬がいません。"});
  EXPECT_EQ(state.HorseCount, 0);
}

// The stored record is written by the save that takes the horse out of the stable, never on
// its own: a save that fails leaves the horse in the stable and unstored, so that retiring it
// again stores it once.
TEST(RetirementSaveTest, AFailedSaveStoresNothingAndRetiringAgainStoresTheHorseOnce) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  const GamePaths paths{BundledDataDir(), dir.path() / "Save"};
  // Shows the main window and selects row 1 (ハナ) before retiring.
  const auto retire = [](Session& session, ScriptedDialogs& dialogs) {
    session.game.Show(FormId::Main);
    session.main.ClickName(1);
    // The two confirmations, storing the record, not keeping the mare; then, when the save is
    // refused, ending the game.
    dialogs.answers = {true, true, true, false, false};
    session.main.MenuRetire();
  };
  {
    // The first session only writes a two-horse save for the later sessions to share.
    ScriptedPlatform scripted{paths, 3};
    Session session{scripted.platform()};
    GameState& state = session.game.state;
    state.Farm.Year = 2;
    state.Farm.Week = 5;
    state.Horses[1] = Horse("ハナ", state::kRacehorse);
    state.Horses[2] = Horse("アオ", state::kRacehorse);
    state.HorseCount = 2;
    SaveGame(session.game);
  }
  {
    ScriptedPlatform scripted{paths, 3};
    testing::RefusingFiles files;
    // Only writes to the pending save path are refused, so the failure comes from the save that
    // removes the horse.
    files.refuses = [&](const std::filesystem::path& path) {
      return path == paths.PendingSavePath();
    };
    Platform refusing = testing::WithFiles(scripted, files);
    Session session{refusing};
    // The fifth answer, false, ends the game when the refused save is reported.
    EXPECT_THROW(retire(session, scripted.dialogs), ProgramEnded);
    EXPECT_EQ(files.refusals, 1);
    // No stored-horse file exists, so nothing was stored ahead of the failed save.
    EXPECT_FALSE(std::filesystem::exists(paths.OldPath()));
  }
  // A fresh session over the same save directory retires again; its fifth answer goes unused
  // because no save is refused.
  ScriptedPlatform scripted{paths, 3};
  Session session{scripted.platform()};
  retire(session, scripted.dialogs);
  EXPECT_EQ(scripted.dialogs.answers, std::deque<bool>{false}) << "no save was refused";
  const auto stored = LoadStoredHorses(session.game);
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ((*stored)[0].Name, "ハナ");
  // Exactly one stored record and one horse left show the earlier attempt stored nothing.
  EXPECT_EQ(session.game.state.HorseCount, 1);
}

TEST_F(RetirementTest, AnOldTxtThatCannotBeReadIsToldAndLeftAloneAndTheHorseRetires) {
  // The second line is not a valid record; the notice must name that line.
  const std::string damaged = "1,\"x\",1,1,1,1,1,1,1,1,1,1,1\r\nbroken\r\n";
  scripted.files.ReplaceAll(session.game.OldPath(), damaged);
  Stable({Horse("ハナ", state::kRacehorse), Horse("アオ", state::kRacehorse)}, 1);
  Messages().clear();
  Retire({true, true, true, false});
  // Six messages: two confirmations, the store question, the notice, the keep question and the
  // give-away notice.
  ASSERT_EQ(Messages().size(), 6u);
  EXPECT_TRUE(
      Messages()[3].starts_with("Notify: ハナ号のデータは保存できませんでした。\n"
                                "引退馬のファイルに誤りがあるため、そのままにしてあります。\n" +
                                session.game.OldPath().string() + " の 2 行目\n"))
      << Messages()[3];
  EXPECT_EQ(Messages().back(), kGivenAway);
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"アオ"});
  // The damaged file is left byte-for-byte as it was, while the horse still leaves the saved
  // stable.
  EXPECT_EQ(scripted.files.ReadAll(session.game.OldPath()), damaged);
}

}  // namespace
}  // namespace pg::testing
