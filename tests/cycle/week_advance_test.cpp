// The whole week advance of the stable window, with a stand-in race window that writes
// chosen results, so the week's rules are seen apart from the race simulation.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "core/race_starts.h"
#include "core/save_game.h"
#include "race/runner_rows.h"
#include "screens/session.h"
#include "tests/cycle/cycle_fixture.h"

namespace pg {
namespace {

using testing::QueuedRandom;
using testing::TempDir;

// Runs the entered slots 3, 2, 1 as the race window does, writing the results set by the
// test and saving after each race.
class FakeRaceForm : public Form {
 public:
  // Registered under FormId::Race, so the week advance shows this form where the race window goes.
  explicit FakeRaceForm(Game& game) : Form(FormId::Race), game_(game) {}

  // Books nothing unless the form was shown.
  void Activate() override {
    if (!Visible()) return;
    const GamePaths& paths = game_.platform.paths;
    // Reads the save files before this activation writes any result.
    savedAtRace = {game_.platform.files.ReadAll(paths.FarmPath()),
                   game_.platform.files.ReadAll(paths.HistoryPath())};
    GameState& state = game_.state;
    // Goes from the highest slot down, skipping slots with no horse. SaveGame after each race puts
    // that result on disk before the next race.
    for (std::int16_t slot = kRaceSlots; slot >= 1; --slot) {
      if (state.RaceHorse[slot] == 0) continue;
      slotsRun.push_back(slot);
      runners.push_back(state.Runners[slot]);
      state.RaceRank[slot] = rank[slot];
      state.RacePrize[slot] = prize[slot];
      state.Farm.G1Flags |= g1Bits[slot];
      SaveGame(game_);
    }
    // Hiding itself lets the week advance go on.
    game_.Hide(FormId::Race);
  }

  // Index 0 is unused; rank 8 counts the race but adds no tally.
  std::array<std::int16_t, kRaceSlots + 1> rank{0, 8, 8, 8};
  std::array<std::int16_t, kRaceSlots + 1> prize{};
  std::array<std::int32_t, kRaceSlots + 1> g1Bits{};
  std::vector<std::int16_t> slotsRun;
  std::vector<RunnerRecord> runners;
  // Farm.txt and History.txt as the race window found them.
  std::pair<std::optional<std::string>, std::optional<std::string>> savedAtRace;

 private:
  Game& game_;
};

class WeekAdvanceTest : public ::testing::Test {
 protected:
  // The bundled data directory supplies the race programme. The created Save folder takes the
  // saves made during the week.
  WeekAdvanceTest()
      : scripted({testing::BundledDataDir(), dir.path() / "Save"}),
        platform{random,         scripted.clock,    scripted.dialogs,         scripted.windows,
                 scripted.files, scripted.lifetime, scripted.platform().paths},
        session(platform),
        race(session.game) {
    session.game.forms.Register(race);
    std::filesystem::create_directories(dir.path() / "Save");
    state().Farm.Week = 30;
    state().Farm.Year = 2;
  }

  GameState& state() { return session.game.state; }

  // A three-year-old with one win, so class 3 races accept it. HorseCount grows to the highest row
  // added.
  HorseRecord& AddHorse(std::int16_t row, std::int16_t command) {
    HorseRecord& horse = state().Horses[row];
    horse = HorseRecord{};
    horse.Id = row;
    horse.Name = "ホース" + std::to_string(row);
    horse.State = state::kRacehorse;
    horse.Age = 3;
    horse.SP = horse.ST = 400;
    horse.SPGrowth = horse.STGrowth = 8;
    horse.GrowthLeft = 5;
    horse.Decline = 2;
    horse.Results[1] = 1;
    horse.Command = command;
    state().HorseCount = std::max(state().HorseCount, row);
    return horse;
  }

  // Saves the farm as a player would find it, then presses "次週に進む".
  void AdvanceWeek() {
    // Makes the selector agree with the command the selected horse already holds.
    session.main.view.commandIndex = state().Horses[state().Farm.NowHorse].Command;
    SaveGame(session.game);
    session.main.Nextweek();
  }

  // What a fresh start would read from the save files.
  std::pair<FarmState, std::vector<HorseRecord>> Saved() {
    // A second Game on the same platform reads only the files, as a fresh start would.
    Game fresh{platform, {}, {}};
    LoadPlayerData(fresh);
    LoadHorseData(fresh);
    const GameState& loaded = fresh.state;
    // Rows are counted from 1, so row 0 is skipped.
    return {loaded.Farm,
            {loaded.Horses.begin() + 1, loaded.Horses.begin() + 1 + loaded.HorseCount}};
  }

  std::vector<std::string> Messages() const { return scripted.dialogs.transcript; }
  bool Shown(const char* form) const {
    const auto& shown = scripted.windows.shown;
    return std::find(shown.begin(), shown.end(), form) != shown.end();
  }

  TempDir dir;
  ScriptedPlatform scripted;
  QueuedRandom random;
  Platform platform;
  Session session;
  FakeRaceForm race;
};

TEST_F(WeekAdvanceTest, EntriesInSlotsOneAndThreeRunThreeFirstAndAreBookedAndSaved) {
  HorseRecord& inSlot1 = AddHorse(1, 1);
  AddHorse(2, 4);
  HorseRecord& inSlot3 = AddHorse(3, 3);
  const RunnerRecord runner1 = PlayerRunner(inSlot1);
  const RunnerRecord runner3 = PlayerRunner(inSlot3);
  // Slot 1 finishes at rank 2 with 300, and slot 3 at rank 1 with 1000. Row 2 trains, so slot 2
  // has no entry.
  race.rank = {0, 2, 0, 1};
  race.prize = {0, 300, 0, 1000};

  AdvanceWeek();

  EXPECT_EQ(race.slotsRun, (std::vector<std::int16_t>{3, 1}));
  EXPECT_EQ(race.runners, (std::vector<RunnerRecord>{runner3, runner1}));
  const auto& horses = state().Horses;
  // Rows 1 and 3 each had one win before the race. Row 1 gains a rank 2 tally and row 3 gains a
  // second win.
  EXPECT_EQ(horses[1].Results, (std::array<std::int16_t, 4>{0, 1, 1, 0}));
  EXPECT_EQ(horses[1].Prize, 300);
  EXPECT_EQ(horses[3].Results, (std::array<std::int16_t, 4>{0, 2, 0, 0}));
  EXPECT_EQ(horses[3].Prize, 1000);
  EXPECT_EQ(horses[1].Command, 0);
  EXPECT_EQ(horses[3].Command, 0);
  EXPECT_EQ(horses[2].Command, 4);
  const FarmState& farm = state().Farm;
  EXPECT_EQ(farm.Week, 31);
  // Upkeep of 10 for each of 3 horses, two race fees of 50 and one training fee of 10, then 1300
  // in prizes.
  EXPECT_EQ(farm.Money, 10000 - 30 - 2 * 50 - 10 + 1300);
  EXPECT_EQ(farm.TotalRaces, 2);
  EXPECT_EQ(farm.FarmResults, (std::array<std::int16_t, 4>{0, 1, 1, 0}));
  EXPECT_EQ(state().RaceHorse, (std::array<std::int16_t, 4>{}));
  EXPECT_TRUE(Shown("frmMsg"));

  const auto [savedFarm, savedHorses] = Saved();
  EXPECT_EQ(savedFarm, farm);
  EXPECT_EQ(savedHorses, std::vector<HorseRecord>(horses.begin() + 1, horses.begin() + 4));
}

// Each booked result is one start of the file, of the race of the week just left, added after
// the starts already there.
TEST_F(WeekAdvanceTest, TheWeeksStartsAreItsBookedResults) {
  // A start already in the file, which must stay first.
  const StartRecord earlier{9, 1, 3, 2, "ムカシ", 1600, 3, 4, 0};
  scripted.files.ReplaceAll(scripted.platform().paths.StartsPath(),
                            StartsFileBytes(std::vector{earlier}, "Starts.txt"));
  AddHorse(1, 1);
  AddHorse(2, 4);
  AddHorse(3, 3);
  race.rank = {0, 0, 0, 2};
  race.prize = {0, 20000, 0, 500};

  AdvanceWeek();

  // Shadows the race form member and reads the week 30 programme of a slot.
  const auto race = [this](int slot) { return state().Program[slot][30]; };
  // Slot 1 is listed before slot 3, although the race window ran slot 3 first. Each distance is
  // the programme's distance times 100.
  const std::vector<StartRecord> expected = {
      earlier,
      {1, 2, 30, 1, race(1).Name, static_cast<std::int16_t>(race(1).Distance * 100),
       race(1).RaceClass, 1, 20000},
      {3, 2, 30, 3, race(3).Name, static_cast<std::int16_t>(race(3).Distance * 100),
       race(3).RaceClass, 2, 500},
  };
  EXPECT_EQ(
      std::get<std::vector<StartRecord>>(ReadStarts(scripted.files, scripted.platform().paths)),
      expected);
  EXPECT_FALSE(session.game.startsToSave) << "the week's starts are no longer held";
}

TEST_F(WeekAdvanceTest, AHorseThatMovedRowsRunsInItsSlotAndIsCreditedInItsNewRow) {
  AddHorse(1, 0);
  AddHorse(2, 0);
  AddHorse(3, 0);
  HorseRecord& moved = AddHorse(4, 1);
  // Row 3 still holds slot 1 in RaceHorse, while the horse commanding slot 1 is now in row 4.
  state().RaceHorse = {0, 3, 0, 0};  // entered from row 3 before a purchase moved it
  race.rank = {0, 1, 8, 8};
  race.prize = {0, 500, 0, 0};
  AdvanceWeek();
  EXPECT_EQ(race.slotsRun, std::vector<std::int16_t>{1});
  // Rank 1 adds a win to row 4, which already had one win, and row 3 gets no race.
  EXPECT_EQ(moved.Results[1], 2);
  EXPECT_EQ(state().Horses[3].Races, 0);
}

TEST_F(WeekAdvanceTest, APressDuringTheWeeksPausesStartsNoSecondWeek) {
  AddHorse(1, 4);
  bool pressed = false;
  // While the clock handles events, clicks the week button once during the advance.
  scripted.clock.onEvents = [&] {
    if (pressed || !session.main.AdvancingWeek()) return;
    pressed = true;
    session.main.ClickWeek();
  };
  AdvanceWeek();
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(session.main.AdvancingWeek());
  // Only one week passes, both in memory and on disk.
  EXPECT_EQ(state().Farm.Week, 31);
  EXPECT_EQ(Saved().first.Week, 31);
}

TEST_F(WeekAdvanceTest, RetireDropsTheLastRowAndMovesASelectionThatWasOnIt) {
  // Retiring the last row moves a selection on it to row 1; a selection on any other row stays.
  const std::pair<std::int16_t, std::int16_t> cases[] = {{5, 1}, {3, 3}};
  for (const auto& [selected, selectedAfter] : cases) {
    // Adding the rows again restores HorseCount to 5 for the second case.
    for (std::int16_t row = 1; row <= 5; ++row) AddHorse(row, 0);
    MainView& view = session.main.view;
    // Fills row 5's view so the test can see Retire clear it.
    view.rows[5] = StableRowView{true, true, "ホース5", "牡", "3", "休養"};
    state().Farm.NowHorse = selected;
    session.main.Retire();
    EXPECT_EQ(state().HorseCount, 4);
    EXPECT_EQ(state().Farm.NowHorse, selectedAfter);
    EXPECT_FALSE(view.rows[5].visible);
    EXPECT_EQ(view.rows[5].sex + view.rows[5].age + view.rows[5].command, "");
  }
}

TEST_F(WeekAdvanceTest, AWeekWithoutEntriesShowsNoRace) {
  AddHorse(1, 7);
  AdvanceWeek();
  // With no horse in a race slot the race form is never shown, but the notice form still is.
  EXPECT_FALSE(Shown("frmRace"));
  EXPECT_TRUE(Shown("frmMsg"));
  EXPECT_EQ(state().Farm.TotalRaces, 0);
}

TEST_F(WeekAdvanceTest, MessagesComeInTheOrderOfTheWeek) {
  state().Farm.Year = 6;
  state().Farm.Week = 46;
  state().Farm.LoanYear = 5;
  state().Farm.G1Flags = kAllG1Flags;
  AddHorse(1, 0);
  HorseRecord& trainee = AddHorse(2, 6);
  // A fatigue of 75 gives a risk of 25 squared, 625 in 10000.
  trainee.Fatigue = 60;  // 75 after hard training: a draw below 0.0625 injures
  random.values = {0.9f, 0.9f, 0.9f, 0.9f, 0.0f};  // row 1's weight, then row 2's roll
  random.fallback = 0.9f;
  AdvanceWeek();
  // The horse step's injury notice comes first, then the G1 sweep, then the loan collection of
  // week 46.
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Notify: ホース2号に故障が発生!!",
                            "Notify: おめでとうございます！あなたは全ＧＩを制覇しました！",
                            "Notify: 引き続き「エクストラモード」をお楽しみ下さい！",
                            "Notify: マーシー銀行の久住です。貸し付け金の回収に参りました。",
                            "Notify: 5000万円、確かにお預かり致します。",
                            "Notify: ご返済は残り9回となりました。",
                            "Notify: それでは、また来年の年の瀬に参ります(ニヤリ)",
                        }));
  const FarmState& farm = state().Farm;
  // The sweep from Stage 1 clears the flags and sets Stage 2, and collecting the loan moves
  // LoanYear from 5 to 6.
  EXPECT_EQ(farm.Stage, 2);
  EXPECT_EQ(farm.G1Flags, 0);
  EXPECT_EQ(farm.LoanYear, 6);
  // Upkeep of 20 for two horses, a training fee of 10 and the loan repayment of 5000.
  EXPECT_EQ(farm.Money, 10000 - 20 - 10 - 5000);
  EXPECT_EQ(Saved().first, farm);
}

TEST_F(WeekAdvanceTest, ARaceWindowClosingInLoanWeekCollectsTheLoanOnlyOnce) {
  state().Farm.Year = 7;
  state().Farm.Week = 46;
  state().Farm.LoanYear = 6;
  state().Farm.Money = 6000;
  AddHorse(1, 2);
  // The race in slot 2 runs and its window closes within week 46.
  race.rank = {0, 8, 4, 8};
  AdvanceWeek();
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Notify: マーシー銀行の久住です。貸し付け金の回収に参りました。",
                            "Notify: 5000万円、確かにお預かり致します。",
                            "Notify: ご返済は残り8回となりました。",
                            "Notify: それでは、また来年の年の瀬に参ります(ニヤリ)",
                        }));
  // Upkeep of 10, a race fee of 50 and a single collection of 5000.
  EXPECT_EQ(state().Farm.Money, 6000 - 10 - 50 - 5000);
  EXPECT_EQ(Saved().first.Money, 6000 - 10 - 50 - 5000);
}

TEST_F(WeekAdvanceTest, SeasonNoticesCloseTheWeek) {
  struct Case {
    std::int16_t week;
    std::vector<std::string> messages;
  };
  // The week is the one the advance leaves: week 47 gives the auction notice, week 15 gives the
  // breeding notice, and week 16 gives none.
  const Case cases[] = {
      {47, {"Notify: 今週はセリ市で新しい馬を買うことができます。"}},
      {15, {"Notify: 今月は繁殖牝馬に種付をすることができます。"}},
      {16, {}},
  };
  AddHorse(1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    scripted.dialogs.transcript.clear();
    // AdvanceWeek moves the week on, so each case sets its own week.
    state().Farm.Week = c.week;
    AdvanceWeek();
    EXPECT_EQ(Messages(), c.messages);
  }
}

TEST_F(WeekAdvanceTest, BankruptcyEndsTheGameWithoutSavingAndDeletesTheHorses) {
  // Upkeep at Stage 3 is 2 × 10 × 3 = 60, which leaves -20.
  state().Farm.Money = 40;
  state().Farm.Stage = 3;
  AddHorse(1, 0);
  AddHorse(2, 0);
  SaveGame(session.game);
  session.main.view.commandIndex = 0;
  // Bankruptcy ends the program by throwing ProgramEnded out of Nextweek, before the notice form
  // is shown.
  EXPECT_THROW(session.main.Nextweek(), ProgramEnded);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Notify: おめでとうございます！",
                            "Notify: あなたは破産しました！ゲームオーバーです！",
                            "Notify: ゲームを終了します。",
                        }));
  EXPECT_FALSE(std::filesystem::exists(session.game.HorsePath()));
  EXPECT_FALSE(Shown("frmMsg"));
  // The farm record is marked to start over at the next start.
  const std::string farmFile = *scripted.files.ReadAll(session.game.FarmPath());
  RecordReader reader("Farm.txt", farmFile);
  const FarmState saved = ParseFarmFile(reader);
  EXPECT_EQ(saved.Year, 0);
  EXPECT_EQ(saved.Week, 0);
}

TEST_F(WeekAdvanceTest, ZeroFundsAfterTheWeekIsNoBankruptcy) {
  // 20 less the upkeep of 2 × 10 at Stage 1 leaves exactly 0, which does not count as bankruptcy.
  state().Farm.Money = 20;
  AddHorse(1, 0);
  AddHorse(2, 0);
  AdvanceWeek();
  EXPECT_EQ(state().Farm.Money, 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Shown("frmMsg"));
}

// --- The farm's history at the turn of the year ----------------------------------------------

class YearEndHistoryTest : public WeekAdvanceTest {
 protected:
  std::filesystem::path HistoryPath() const { return platform.paths.HistoryPath(); }
  std::optional<std::string> History() { return scripted.files.ReadAll(HistoryPath()); }
  void WriteHistory(const std::string& bytes) { scripted.files.ReplaceAll(HistoryPath(), bytes); }

  // Week 47 of year 2 with the farm's totals so far and one horse entered in slot 2, whose
  // win with a prize of 20000 and the checklist bit of 有馬記念 must be in the year's record.
  void YearsLastWeek() {
    FarmState& farm = state().Farm;
    farm.Year = 2;
    farm.Week = 47;
    farm.Money = 8000;
    farm.TotalPrize = 3000;
    farm.TotalRaces = 9;
    farm.FarmResults = {1, 2, 3, 1};
    // Bits 0 and 2 are set, and the race adds bit 22.
    farm.G1Flags = 0b101;
    AddHorse(1, 2);
    AddHorse(2, 0);
    // Only slot 2 is entered, by row 1; the ranks for slots 1 and 3 go unused.
    race.rank = {0, 8, 0, 8};
    race.prize = {0, 0, 20000, 0};
    race.g1Bits = {0, 0, 1 << 22, 0};
  }
};

// Funds after upkeep (20), the race fee (50) and the prize; every total with the race.
constexpr const char* kYearTwo = "2,27930,23000,10,3,2,3,1,2\r\n";

TEST_F(YearEndHistoryTest, TheTurnOfTheYearAppendsTheYearsFiguresAndNothingElseChanges) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    std::optional<std::string> after;
  };
  const std::string yearOne = "1,9000,3000,5,1,0,1,1,1\r\n";
  // A last line without CR LF gains its line end. A file that already holds year 2 is left as it
  // is.
  const Case cases[] = {
      {"an old farm without a history starts one", std::nullopt, kYearTwo},
      {"a history is appended to", yearOne, yearOne + kYearTwo},
      {"a last line without its line end keeps its record", "1,9000,3000,5,1,0,1,1,1",
       yearOne + kYearTwo},
      {"a year already recorded is not recorded again", yearOne + kYearTwo + "",
       yearOne + kYearTwo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop shares the fixture's files, so each case starts from its own history file.
    std::filesystem::remove(HistoryPath());
    if (c.before) WriteHistory(*c.before);
    scripted.dialogs.transcript.clear();
    // Resets the farm's figures and rows 1 and 2, so every case starts the same year end.
    YearsLastWeek();
    AdvanceWeek();
    EXPECT_EQ(History(), c.after);
    // The week says what it always says at the turn of the year, and nothing more.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Notify: 今週はセリ市で新しい馬を買うことができます。"});
    EXPECT_EQ(Saved().first, state().Farm);
  }
}

TEST_F(YearEndHistoryTest, OnlyTheWeekThatTurnsTheYearWritesARecord) {
  AddHorse(1, 0);
  // Leaving weeks 0, 30 and 46 writes no history file at all.
  for (const std::int16_t week : {std::int16_t{0}, std::int16_t{30}, std::int16_t{46}}) {
    state().Farm.Week = week;
    AdvanceWeek();
    EXPECT_FALSE(History().has_value()) << week;
  }
}

TEST_F(YearEndHistoryTest, ADamagedHistoryIsLeftAloneAndTheGameSaysSoOnce) {
  // The x in the third field makes the file unreadable.
  const std::string damaged = "1,9000,x,5,1,0,1,1,1\r\n";
  WriteHistory(damaged);
  // Over two year ends the file stays unchanged, and the warning is shown once in all.
  for (int year = 0; year < 2; ++year) {
    YearsLastWeek();
    AdvanceWeek();
    EXPECT_EQ(History(), damaged);
  }
  const std::vector<std::string> messages = Messages();
  EXPECT_EQ(
      std::count(messages.begin(), messages.end(), std::string("Notify: ") + kHistoryUnreadable),
      1);
}

// A stop at any moment of the week must leave the farm and its history agreeing: the first save
// of the new year, made before the races, already carries the ended year's record.
TEST_F(YearEndHistoryTest, TheNewYearsFirstSaveAlreadyCarriesTheEndedYearsRecord) {
  const std::string yearOne = "1,9000,3000,5,1,0,1,1,1\r\n";
  WriteHistory(yearOne);
  YearsLastWeek();
  AdvanceWeek();
  // The files as the race window found them, before its result was booked.
  const auto& [farm, history] = race.savedAtRace;
  ASSERT_TRUE(farm && history);
  RecordReader farmReader("Farm.txt", *farm);
  // The farm saved before the race is already in year 3, and the history already holds year 2 as
  // its second record.
  EXPECT_EQ(ParseFarmFile(farmReader).Year, 3);
  RecordReader historyReader("History.txt", *history);
  const std::vector<YearRecord> records = ParseHistoryFile(historyReader);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Year, 2);
  // The week's last save has the figures with the race booked.
  EXPECT_EQ(History(), yearOne + kYearTwo);
}

TEST_F(YearEndHistoryTest, TheTurnOfTheYearKeepsTheFarmAsItBeginsTheYear) {
  YearsLastWeek();
  AdvanceWeek();
  // The folder is named for year 3, the year just begun, with four digits.
  const std::filesystem::path backup = platform.paths.BackupDir() / "0003";
  for (const char* name : {"Farm.txt", "Horse.txt", "Old.txt", "History.txt"}) {
    const std::optional<std::string> saved = scripted.files.ReadAll(platform.paths.Save(name));
    // A save file that does not exist must have an empty copy in the backup.
    EXPECT_EQ(scripted.files.ReadAll(backup / name), saved.value_or("")) << name;
  }
  // Other weeks keep nothing.
  AdvanceWeek();
  // The next advance, from week 0, adds no second backup folder.
  EXPECT_EQ(scripted.files.List(platform.paths.BackupDir()), std::vector<std::string>{"0003"});
}

}  // namespace
}  // namespace pg
