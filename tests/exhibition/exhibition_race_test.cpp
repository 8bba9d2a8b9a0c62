// An exhibition race run whole through the real race window, in the game and in paddock-sim.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/old_file.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/sim_run.h"
#include "testing/temp_dir.h"

namespace pg::testing {
namespace {

// Eight horses with Ids 1..8, then a ninth of another farm that shares Id 1.
std::string StoredFile() {
  // Records are joined in file order, so row n of the window and the tool's entrant number n both
  // name names[n-1].
  std::string bytes;
  const std::vector<std::string> names = {"ハヤテ", "イナズマ", "サクラ", "ミカヅキ",    "ホクト",
                                          "カゼ",   "ツバサ",   "ヒカリ", "ベツノハヤテ"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    HorseRecord horse;
    // Rows 1 to 8 get Ids 1 to 8 and the ninth row reuses Id 1, so racing row 9 beside row 1 must
    // be refused as a repeated Id.
    horse.Id = static_cast<std::int16_t>(i < 8 ? i + 1 : 1);
    horse.Name = names[i];
    // SP climbs 40 a row and ST falls 30 a row, from 600 and 900 on the first horse to 920 and 660
    // on the ninth.
    horse.SP = static_cast<std::int16_t>(600 + 40 * i);
    horse.ST = static_cast<std::int16_t>(900 - 30 * i);
    horse.Temper = static_cast<std::int16_t>(i % 5);
    horse.Guts = static_cast<std::int16_t>((i * 3) % 5);
    horse.Style = static_cast<std::int16_t>(i % 5);
    bytes += StoredRecord(horse, "Old.txt");
  }
  return bytes;
}

using RunResult = SimRun;

// Every run goes through the tool's exhibition command, and callers pass only the options after
// it.
RunResult RunSim(const std::string& arguments) {
  return RunPaddockSim("exhibition " + arguments);
}

class ExhibitionRaceTest : public ::testing::Test {
 protected:
  ExhibitionRaceTest() {
    std::filesystem::create_directories(dir.path() / "Save");
    // The file exists before the title is shown, so the exhibition lists all nine rows from its
    // first opening.
    scripted.files.ReplaceAll(game.OldPath(), StoredFile());
  }
  TempDir dir;
  ScriptedPlatform scripted{GamePaths{BundledDataDir(), dir.path() / "Save"}, 11};
  Session session{scripted.platform()};
  Game& game = session.game;
};

TEST_F(ExhibitionRaceTest, RunsOneUnbookedRaceFromTheTitleAndBack) {
  // The distance dialog is modal, so the platform calls this driver while the dialog is shown, and
  // the driver accepts 12 at once.
  scripted.windows.driver = [&](Form& form) {
    ASSERT_EQ(form.Id(), FormId::OldStart);
    session.oldStart.distanceText = "12";
    session.oldStart.ClickStart();
  };
  game.Show(FormId::Title);
  session.title.ClickMode(TitleMode::Exhibition);
  ASSERT_TRUE(session.old.Visible());
  EXPECT_FALSE(session.title.Visible());
  for (int line = 0; line < 8; ++line) {
    session.old.ClickStored(line);
    session.old.ClickEnter();
  }
  // The ranks are set to a marked value before the start, so the check after the race proves an
  // exhibition leaves them untouched.
  game.state.RaceRank = {9, 9, 9, 9};
  // With eight entrants and the driver answering, this one click runs the whole race through the
  // real race window before it returns.
  session.old.ClickStart();

  const RaceState& race = session.race.State();
  EXPECT_EQ(race.RaceName, "エキシビジョン");
  EXPECT_EQ(race.RaceDistance, 12);
  EXPECT_EQ(race.Finished, 8);
  EXPECT_EQ(race.Tracked, 1);
  std::set<std::string> names;
  for (int n = 1; n <= kRunners; ++n) {
    names.insert(game.state.Runners[n].Name);
    EXPECT_EQ(game.state.Runners[n].Own, 0);
  }
  EXPECT_EQ(names.size(), 8u);  // only the entrants run: no rival came in
  EXPECT_EQ(game.state.RaceRank, (std::array<std::int16_t, 4>{9, 9, 9, 9}));
  EXPECT_FALSE(scripted.files.Exists(game.FarmPath()));
  EXPECT_FALSE(session.race.Visible());

  session.old.ClickCancel();
  EXPECT_TRUE(session.title.Visible());
  EXPECT_FALSE(session.old.Visible());
}

TEST_F(ExhibitionRaceTest, ToolRacesTheChosenRowsAndRefusesWhatTheWindowRefuses) {
  const std::string dirOption = "--dir " + dir.path().string() + " --seed 5 ";
  // Entrants are row numbers, given here in reverse; 9.5 is accepted by rounding to 10, which the
  // race text shows as 1000 m.
  const RunResult race = RunSim(dirOption + "--entrants 8,7,6,5,4,3,2,1 --distance 9.5");
  ASSERT_EQ(race.exitCode, 0);
  const auto result = std::find(race.lines.begin(), race.lines.end(), "Race 1: エキシビジョン");
  ASSERT_NE(result, race.lines.end());
  // The heading is followed by exactly eight more lines, and these end the output.
  ASSERT_EQ(race.lines.end() - result, 9);
  EXPECT_EQ(result[1].rfind("  1 gate ", 0), 0u) << result[1];
  EXPECT_NE(std::find(race.lines.begin(), race.lines.end(), "│芝　1000ｍで行われます"),
            race.lines.end());
  // The same options and seed give the same output line for line, and the tool leaves the stored
  // file as it was.
  EXPECT_EQ(RunSim(dirOption + "--entrants 8,7,6,5,4,3,2,1 --distance 9.5").lines, race.lines);
  EXPECT_EQ(scripted.files.ReadAll(game.OldPath()), StoredFile());

  // What the window refuses stops the run (1); a command line the tool cannot read is a usage
  // error (2), as for every command.
  const std::pair<const char*, int> refusals[] = {
      {"--entrants 1,2,3,4,5,6,7,9 --distance 20", 1},  // Id 1 twice
      {"--entrants 1,2,3,4,5,6,7 --distance 20", 1},
      {"--entrants 1,2,3,4,5,6,7,8,9 --distance 20", 1},
      {"--entrants 1,2,3,4,5,6,7,10 --distance 20", 1},
      {"--entrants 1,2,3,4,5,6,7,8 --distance 41", 1},
      {"--entrants 1,2,3,4,5,6,7,8 --distance 40.6", 1},
      {"--entrants 1,2,3,4,5,6,7,8", 2},
      {"--entrants 1,2,x --distance 20", 2},
      {"--entrants 1,2,3,4,5,6,7,8 --distance 20 --laps 2", 2},
  };
  // Each refusal must print nothing: row 10 does not exist among nine rows, and 40.6 rounds to 41.
  for (const auto& [refused, status] : refusals) {
    const RunResult run = RunSim(dirOption + refused);
    EXPECT_EQ(run.exitCode, status) << refused;
    EXPECT_TRUE(run.lines.empty()) << refused;
  }
}

}  // namespace
}  // namespace pg::testing
