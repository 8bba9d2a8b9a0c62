// paddock-sim advance, run as the player would run it on a saved farm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/sim_run.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Keeps the lines that begin with `prefix`, in their order; rfind at position 0 only tests the
// start, so the prefix found elsewhere in a line does not count.
std::vector<std::string> StartingWith(const std::vector<std::string>& lines,
                                      const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// Each test builds a farm in a scripted session, saves it into a fresh temp Save folder, runs the
// built tool on that folder and reads the result back through a separate platform.
class AdvanceToolTest : public ::testing::Test {
 protected:
  // `dir` is declared before `scripted`, so its path exists when the platform's paths are made;
  // the Save folder itself is created in the body.
  AdvanceToolTest() : scripted({testing::BundledDataDir(), dir.path() / "Save"}) {
    std::filesystem::create_directories(dir.path() / "Save");
    GameState& state = session.game.state;
    state.Farm.Year = 2;
    state.Farm.Week = 30;
  }

  // Fills row `row` as a three-year-old racehorse with one result in Results[1] and the given
  // command, and raises HorseCount to cover the row, so rows can be added in any order.
  HorseRecord& AddHorse(std::int16_t row, std::int16_t command) {
    GameState& state = session.game.state;
    HorseRecord& horse = state.Horses[row];
    horse.Id = row;
    horse.Name = "ツールホース" + std::to_string(row);
    horse.State = state::kRacehorse;
    horse.Age = 3;
    horse.SP = horse.ST = 500;
    horse.SPGrowth = horse.STGrowth = 8;
    horse.GrowthLeft = 4;
    horse.Decline = 2;
    horse.Results[1] = 1;
    horse.Command = command;
    state.HorseCount = std::max(state.HorseCount, row);
    return horse;
  }

  void Save() { SaveGame(session.game); }

  // The saved farm as the game reads it back.
  GameState Saved() {
    // A second platform on the same folder, so nothing of the test's own session carries into what
    // is read.
    ScriptedPlatform reader({testing::BundledDataDir(), dir.path() / "Save"});
    Game fresh{reader.platform(), {}, {}};
    LoadPlayerData(fresh);
    LoadHorseData(fresh);
    return fresh.state;
  }

  std::string Dir() const { return "--dir " + dir.path().string(); }

  testing::TempDir dir;
  ScriptedPlatform scripted;
  Session session{scripted.platform()};
};

TEST_F(AdvanceToolTest, RacesInSlotsOneAndThreeRunThreeFirstAndAreBookedAndSaved) {
  AddHorse(1, 1);
  AddHorse(2, 5);
  AddHorse(3, 3);
  Save();
  const testing::SimRun run = testing::RunPaddockSim("advance " + Dir() + " --seed 7 --race-log");
  ASSERT_EQ(run.exitCode, 0);
  // Horse 2, on command 5, runs in no race, so only two Race lines are expected.
  const std::vector<std::string> races = StartingWith(run.lines, "Race ");
  ASSERT_EQ(races.size(), 2u);
  EXPECT_EQ(races[0].rfind("Race 3: ", 0), 0u) << races[0];
  EXPECT_EQ(races[1].rfind("Race 1: ", 0), 0u) << races[1];
  // Each race lists its eight places in order, each with the gate and the runner's name.
  std::vector<std::string> places;
  // A place line is two spaces, the place, "gate", a gate number and a name; the captured places
  // must run 1 to 8 for each race in turn.
  const std::regex placeLine("  ([1-8]) gate [1-8] .+");
  for (const std::string& line : run.lines) {
    std::smatch match;
    if (std::regex_match(line, match, placeLine)) places.push_back(match[1]);
  }
  EXPECT_EQ(places, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "1", "2", "3",
                                              "4", "5", "6", "7", "8"}));

  // After one week: each runner has one race booked, the farm counts two, and a runner's command
  // returns to 0 while command 5 stays.
  const GameState saved = Saved();
  EXPECT_EQ(saved.Farm.Week, 31);
  EXPECT_EQ(saved.Farm.TotalRaces, 2);
  EXPECT_EQ(saved.Horses[1].Races, 1);
  EXPECT_EQ(saved.Horses[3].Races, 1);
  EXPECT_EQ(saved.Horses[2].Races, 0);
  EXPECT_EQ(saved.Horses[1].Command, 0);
  EXPECT_EQ(saved.Horses[2].Command, 5);
}

// The race log in English: the caller's lines, the race's English name and the runners in
// Latin letters, and not one Japanese character.
TEST_F(AdvanceToolTest, TheRaceLogCallsTheRaceInEnglish) {
  AddHorse(1, 1);
  Save();
  const testing::SimRun run =
      testing::RunPaddockSim("advance " + Dir() + " --seed 7 --race-log --lang en");
  ASSERT_EQ(run.exitCode, 0);
  for (const std::string& line : run.lines) {
    // UTF-8 lead bytes of kana, kanji and full-width forms (U+3000 to U+FFEF).
    const bool japanese = std::any_of(line.begin(), line.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0xE3 && byte <= 0xEF;
    });
    EXPECT_FALSE(japanese) << line;
  }
  for (const char* call :
       {"And they're off!", "They pass the 800 metre pole", "and that's the official result"}) {
    EXPECT_NE(run.output.find(call), std::string::npos) << call;
  }
  // The runner's Japanese name comes out romanized, with its long vowels marked.
  EXPECT_NE(run.output.find("Tsūruhōsu1"), std::string::npos) << run.output;
}

TEST_F(AdvanceToolTest, SeveralWeeksPrintTheSeasonNotice) {
  // Three weeks from week 45 end at week 0 of year 3, as the checks below expect, so the horse
  // ages to 4 and the auction notice is the only line printed.
  session.game.state.Farm.Week = 45;
  AddHorse(1, 0);
  Save();
  const testing::SimRun run = testing::RunPaddockSim("advance " + Dir() + " --weeks 3 --seed 1");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines,
            std::vector<std::string>{"Notify: 今週はセリ市で新しい馬を買うことができます。"});
  const GameState saved = Saved();
  EXPECT_EQ(saved.Farm.Year, 3);
  EXPECT_EQ(saved.Farm.Week, 0);
  EXPECT_EQ(saved.Horses[1].Age, 4);
}

TEST_F(AdvanceToolTest, BankruptcyEndsTheRunAsInTheGame) {
  // With 5 in funds the run ends in bankruptcy within five weeks; the tool still exits 0, and
  // Horse.txt is not in the Save folder afterwards.
  session.game.state.Farm.Money = 5;
  AddHorse(1, 0);
  Save();
  const testing::SimRun run = testing::RunPaddockSim("advance " + Dir() + " --weeks 5");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "Notify: おめでとうございます！",
                           "Notify: あなたは破産しました！ゲームオーバーです！",
                           "Notify: ゲームを終了します。",
                       }));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Save" / "Horse.txt"));
}

TEST_F(AdvanceToolTest, RefusesWhatItCannotRun) {
  struct Case {
    const char* what;
    std::string farmFile;  // empty: no saved farm at all
    std::string arguments;
    int exitCode;  // 1 for what the farm holds, 2 for the command line
  };
  const Case cases[] = {
      {"no saved farm", "", "", 1},
      {"a bad farm file", "0,1,x,10000\r\n", "", 1},
      {"weeks not a number", "0,1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n", " --weeks many", 2},
      {"an unknown option", "0,1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n", " --week 2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty Save folder, so one case's Farm.txt never reaches the next.
    std::filesystem::remove_all(dir.path() / "Save");
    std::filesystem::create_directories(dir.path() / "Save");
    if (!c.farmFile.empty()) {
      // Written in binary, so the CRLF line ends reach the tool as they are.
      FILE* file = std::fopen((dir.path() / "Save" / "Farm.txt").c_str(), "wb");
      std::fputs(c.farmFile.c_str(), file);
      std::fclose(file);
    }
    const testing::SimRun run = testing::RunPaddockSim("advance " + Dir() + c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

TEST_F(AdvanceToolTest, AnUnnamedFoalStopsTheRunInsteadOfWaiting) {
  // A horse named kUnnamed waits for a name the tool cannot ask a player for, so the run must end
  // with 1.
  AddHorse(1, 0).Name = kUnnamed;
  Save();
  const testing::SimRun run = testing::RunPaddockSim("advance " + Dir());
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
}  // namespace pg
