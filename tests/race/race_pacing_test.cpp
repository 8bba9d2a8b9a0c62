// How a race is watched never changes it: a week whose races are watched at any speed, or
// skipped at any moment, saves the same farm and shows the same result lists as the headless
// paddock-sim advance on the same farm and seed. A skip leads to the result list, which stays
// for its wait unless a second press ends it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "race/race_view_show.h"
#include "screens/session.h"
#include "testing/memory_race_speed.h"
#include "testing/sim_run.h"
#include "testing/temp_dir.h"
#include "testing/two_race_farm.h"

namespace pg {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr std::uint32_t kSavePauseMs = 100;

// The moments of a race at which the player can press Space.
enum class Moment { Never, Introduction, Opening, CurtainWipe, HomeTurn, CloseUpWipe, ResultList };

const char* Name(Moment moment) {
  switch (moment) {
    case Moment::Never:
      return "never";
    case Moment::Introduction:
      return "introduction";
    case Moment::Opening:
      return "opening";
    case Moment::CurtainWipe:
      return "curtain wipe";
    case Moment::HomeTurn:
      return "home turn";
    case Moment::CloseUpWipe:
      return "close-up wipe";
    case Moment::ResultList:
      return "result list";
  }
  return "";
}

// The whole show on a blank canvas, so that its wipes wait as on screen, noting which moment
// of the race is on.
class WatchedShow : public RaceViewShow {
 public:
  explicit WatchedShow(Platform& platform)
      : RaceViewShow(platform, BlankCanvas(), nullptr), clock_(platform.clock) {
    onResultShown = [this](const std::vector<std::string>& list) { resultLists.push_back(list); };
  }

  void ClearStrips(const RaceForm& race) override {
    now = Moment::Never;
    presses = 0;
    resultTimed = false;
    RaceViewShow::ClearStrips(race);
  }
  void Fanfare(const RaceForm& race) override {
    now = Moment::Introduction;
    RaceViewShow::Fanfare(race);
  }
  void MusicStop(const RaceForm& race) override {
    if (now == Moment::Introduction) ++introductionsSilenced;
    RaceViewShow::MusicStop(race);
  }
  void FirstLeaderLines(const RaceForm& race) override {
    now = Moment::Opening;
    RaceViewShow::FirstLeaderLines(race);
  }
  void DeletePicRace(const RaceForm& race) override {
    now = Moment::CurtainWipe;
    RaceViewShow::DeletePicRace(race);
  }
  void HomeTurnCommentary(const RaceForm& race, std::int16_t line, int variant) override {
    now = Moment::HomeTurn;
    RaceViewShow::HomeTurnCommentary(race, line, variant);
  }
  void DispHorse(const RaceForm& race, std::int32_t base) override {
    const RaceState& state = race.State();
    const std::int32_t leader = race.Runners()[state.Order[1].Runner].Remaining;
    if (!Wiped() && leader <= kCloseUpMm) now = Moment::CloseUpWipe;
    RaceViewShow::DispHorse(race, base);
  }
  void ShowResult(const RaceForm& race) override {
    RaceViewShow::ShowResult(race);
    now = Moment::ResultList;
    resultShownAt = clock_.NowMs();
  }

  Moment now = Moment::Never;
  int presses = 0;  // in the race in hand
  std::uint32_t resultShownAt = 0;
  bool resultTimed = false;
  std::vector<std::vector<std::string>> resultLists;
  int introductionsSilenced = 0;

 private:
  ClockInterface& clock_;
};

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct SavedFarm {
  std::string farm;
  std::string horses;
  bool operator==(const SavedFarm&) const = default;
};

// The farm record in full and the size of the horse file, for a readable failure.
void PrintTo(const SavedFarm& saved, std::ostream* out) {
  *out << saved.farm << " with " << saved.horses.size() << " bytes of horses";
}

SavedFarm Saved(const std::filesystem::path& saveDir) {
  return {Bytes(saveDir / "Farm.txt"), Bytes(saveDir / "Horse.txt")};
}

struct WatchedWeek {
  SavedFarm saved;
  std::vector<std::vector<std::string>> resultLists;
  int skips = 0;
  int introductionsSilenced = 0;           // races whose music stopped in their introduction
  std::uint32_t clockMs = 0;               // the week's length on the virtual clock
  std::vector<std::uint32_t> resultWaits;  // how long each race's result list stayed
};

// Plays the farm's week as the player would: watching each race at `speed`, pressing Space
// once in each race when `moment` comes and, with `again`, once more on its result list.
WatchedWeek Watch(RaceSpeed speed, Moment moment, bool again = false) {
  testing::TempDir dir;
  testing::SaveTwoRaceFarm(dir.path());
  ScriptedPlatform scripted({testing::BundledDataDir(), dir.path()}, kSeed);
  Session session(scripted.platform());
  testing::MemoryRaceSpeed setting(speed);
  session.race.SetSpeedSetting(&setting);
  WatchedShow show(scripted.platform());
  session.race.SetShow(&show);
  WatchedWeek week;
  scripted.clock.onEvents = [&] {
    const RacePace& pace = session.race.Pace();
    if (show.now == Moment::ResultList && !pace.InRace() && !show.resultTimed) {
      show.resultTimed = true;
      week.resultWaits.push_back(scripted.clock.NowMs() - show.resultShownAt);
    }
    if (!pace.InRace() || moment == Moment::Never) return;
    const bool first = show.presses == 0 && show.now == moment;
    const bool second = again && show.presses == 1 && show.now == Moment::ResultList;
    if (first || second) {
      session.race.Skip();
      scripted.clock.woken = true;
      ++show.presses;
      ++week.skips;
    }
  };
  session.game.state.Mode = GameMode::Raising;
  session.game.Show(FormId::Main);
  session.main.ClickWeek();
  EXPECT_EQ(scripted.dialogs.transcript, std::vector<std::string>{}) << "both entries stand";
  week.saved = Saved(dir.path());
  week.resultLists = show.resultLists;
  week.introductionsSilenced = show.introductionsSilenced;
  week.clockMs = scripted.clock.NowMs();
  return week;
}

class RacePacingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::TempDir dir;
    testing::SaveTwoRaceFarm(dir.path() / "Save");
    start_ = new SavedFarm(Saved(dir.path() / "Save"));
    const testing::SimRun run =
        testing::RunPaddockSim("advance --dir " + dir.path().string() + " --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    headless_ = new SavedFarm(Saved(dir.path() / "Save"));
    watched_ = new WatchedWeek(Watch(RaceSpeed::Normal, Moment::Never));
  }
  static void TearDownTestSuite() {
    delete start_;
    delete headless_;
    delete watched_;
  }

  static SavedFarm* start_;
  static SavedFarm* headless_;
  static WatchedWeek* watched_;
};

SavedFarm* RacePacingTest::start_ = nullptr;
SavedFarm* RacePacingTest::headless_ = nullptr;
WatchedWeek* RacePacingTest::watched_ = nullptr;

TEST_F(RacePacingTest, WatchedInFullTheWeekSavesWhatTheHeadlessAdvanceSaves) {
  EXPECT_NE(*headless_, *start_) << "the week must have run and booked its races";
  EXPECT_EQ(watched_->saved, *headless_);
  ASSERT_EQ(watched_->resultLists.size(), 2u);
  EXPECT_EQ(watched_->resultLists[0].size(), 10u) << "heading, eight places, closing line";
}

TEST_F(RacePacingTest, EverySpeedAndSkipMomentEndsTheWeekTheSame) {
  const Moment moments[] = {Moment::Never,       Moment::Introduction, Moment::Opening,
                            Moment::CurtainWipe, Moment::HomeTurn,     Moment::CloseUpWipe,
                            Moment::ResultList};
  for (RaceSpeed speed : {RaceSpeed::Normal, RaceSpeed::Double, RaceSpeed::Quadruple}) {
    for (Moment moment : moments) {
      if (speed == RaceSpeed::Normal && moment == Moment::Never) continue;  // the baseline
      SCOPED_TRACE(std::string(Name(moment)) + " at " + RaceSpeedText(speed) + "×");
      const WatchedWeek week = Watch(speed, moment);
      EXPECT_EQ(week.skips, moment == Moment::Never ? 0 : 2) << "each race skipped once";
      EXPECT_EQ(week.introductionsSilenced, 2) << "the music stops with each introduction";
      EXPECT_EQ(week.saved, *headless_);
      EXPECT_EQ(week.resultLists, watched_->resultLists);
      EXPECT_LT(week.clockMs, watched_->clockMs);
    }
  }
}

TEST_F(RacePacingTest, TheResultListStaysAfterASkipUntilItsWaitEndsOrASecondPress) {
  const Moment moments[] = {Moment::Never,       Moment::Introduction, Moment::Opening,
                            Moment::CurtainWipe, Moment::HomeTurn,     Moment::CloseUpWipe,
                            Moment::ResultList};
  for (RaceSpeed speed : {RaceSpeed::Normal, RaceSpeed::Quadruple}) {
    const std::uint32_t fullWait = 5000 / static_cast<std::uint32_t>(Factor(speed));
    for (Moment moment : moments) {
      for (bool again : {false, true}) {
        if (again && (moment == Moment::Never || moment == Moment::ResultList)) continue;
        SCOPED_TRACE(std::string(Name(moment)) + (again ? " and on the list" : "") + " at " +
                     RaceSpeedText(speed) + "×");
        const WatchedWeek week = Watch(speed, moment, again);
        // The list shows while the result is saved (the save's own pause), then for its wait.
        const bool ended = again || moment == Moment::ResultList;
        const std::uint32_t wait = kSavePauseMs + (ended ? 0 : fullWait);
        EXPECT_EQ(week.resultWaits, (std::vector<std::uint32_t>{wait, wait}));
        EXPECT_EQ(week.saved, *headless_);
        EXPECT_EQ(week.resultLists, watched_->resultLists);
      }
    }
  }
}

}  // namespace
}  // namespace pg
