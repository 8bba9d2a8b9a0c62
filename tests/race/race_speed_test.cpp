// The race speed: how it is read from the player's configuration, how it shortens the pauses
// of a race, and how a skip ends them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/memory_race_speed.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Only the exact texts "1", "2" and "4" map to a speed; an empty string, other numbers, spaces,
// suffixes and the full-width digit give nothing. Each speed's own text reads back to that speed.
TEST(RaceSpeedText, OnlyTheThreeSpeedsAreReadBack) {
  struct Case {
    const char* text;
    std::optional<RaceSpeed> speed;
  };
  const Case cases[] = {
      {"1", RaceSpeed::Normal}, {"2", RaceSpeed::Double}, {"4", RaceSpeed::Quadruple},
      {"", std::nullopt},       {"3", std::nullopt},      {"8", std::nullopt},
      {"0", std::nullopt},      {"-1", std::nullopt},     {"4x", std::nullopt},
      {" 2", std::nullopt},     {"２", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RaceSpeedFromText(c.text), c.speed) << '"' << c.text << '"';
  }
  for (RaceSpeed speed : {RaceSpeed::Normal, RaceSpeed::Double, RaceSpeed::Quadruple}) {
    EXPECT_EQ(RaceSpeedFromText(RaceSpeedText(speed)), speed);
  }
}

class RacePaceTest : public ::testing::Test {
 protected:
  RacePaceTest() { scripted.clock.Set(1000); }

  // The virtual time a pause of `ms` takes.
  std::uint32_t Timed(std::int32_t ms) {
    const std::uint32_t start = scripted.clock.NowMs();
    pace.Wait(ms);
    return scripted.clock.NowMs() - start;
  }

  testing::TempDir dir;
  ScriptedPlatform scripted{{testing::BundledDataDir(), dir.path()}};
  RacePace pace{scripted.platform()};
};

TEST_F(RacePaceTest, EveryPauseIsDividedByTheSpeed) {
  struct Case {
    RaceSpeed speed;
    std::int32_t ms;
    std::uint32_t lasts;
  };
  // Pauses are divided by the speed factor and truncated: 25 ms at 4× lasts 6 ms, since 25 / 4 =
  // 6.25. A zero or negative pause takes no time.
  const Case cases[] = {
      {RaceSpeed::Normal, 3000, 3000},   {RaceSpeed::Double, 3000, 1500},
      {RaceSpeed::Quadruple, 3000, 750}, {RaceSpeed::Quadruple, 25, 6},
      {RaceSpeed::Double, 0, 0},         {RaceSpeed::Normal, -5, 0},
  };
  pace.BeginRace();
  for (const Case& c : cases) {
    pace.SetSpeed(c.speed);
    const int roundsBefore = scripted.clock.eventRounds;
    EXPECT_EQ(Timed(c.ms), c.lasts) << c.ms << " ms at " << Factor(c.speed) << "×";
    // Even a pause of zero length runs at least one round of events.
    EXPECT_GT(scripted.clock.eventRounds, roundsBefore) << "the window is kept alive";
  }
}

TEST_F(RacePaceTest, AStepWaitsOnlyForWhatItsWorkLeft) {
  pace.SetSpeed(RaceSpeed::Double);
  const std::uint32_t stepStart = scripted.clock.NowMs();
  scripted.clock.Set(stepStart + 20);  // the step's work took 20 ms
  // The 100 ms step at 2× is due 50 ms after stepStart; 20 ms have already passed, so only the
  // remaining 30 ms are slept.
  pace.WaitSince(stepStart, 100);
  EXPECT_EQ(scripted.clock.NowMs(), stepStart + 50);
  scripted.clock.Set(stepStart + 300);  // a slow step is not paced, the events still run
  const int roundsBefore = scripted.clock.eventRounds;
  pace.WaitSince(stepStart, 100);
  EXPECT_EQ(scripted.clock.NowMs(), stepStart + 300);
  EXPECT_EQ(scripted.clock.eventRounds, roundsBefore + 1);
}

TEST_F(RacePaceTest, AKeyDuringAPauseChangesWhatIsLeftOfIt) {
  pace.BeginRace();
  pace.SetSpeed(RaceSpeed::Quadruple);
  int rounds = 0;
  // The hook runs once per event round, so only the first round of the pause sees the change of
  // speed.
  scripted.clock.onEvents = [&] {
    if (++rounds == 1) pace.SetSpeed(RaceSpeed::Normal);
  };
  // The first round sleeps the 200 ms of 4×; back at 1× the pause runs on to its 800 ms.
  EXPECT_EQ(Timed(800), 800u);
  EXPECT_EQ(rounds, 2);
  rounds = 0;
  pace.SetSpeed(RaceSpeed::Normal);
  scripted.clock.onEvents = [&] {
    if (++rounds == 1) pace.Skip();
  };
  EXPECT_EQ(Timed(5000), 5000u) << "the round in which the key came still passes";
  EXPECT_EQ(Timed(5000), 0u) << "a skipped race waits no more";
  EXPECT_EQ(rounds, 1) << "nor processes events";
}

// Skip succeeds only between BeginRace and the first skip. EndRace followed by BeginRace clears
// the skipped flag.
TEST_F(RacePaceTest, OnlyARunningRaceCanBeSkippedAndOnlyOnce) {
  EXPECT_FALSE(pace.Skip()) << "no race in hand";
  EXPECT_FALSE(pace.Skipped());
  pace.BeginRace();
  EXPECT_TRUE(pace.Skip());
  EXPECT_FALSE(pace.Skip());
  pace.EndRace();
  pace.BeginRace();
  EXPECT_FALSE(pace.Skipped()) << "the next race is watched again";
  EXPECT_EQ(Timed(100), 100u);
}

TEST_F(RacePaceTest, TheResultListWaitsAfterASkipUntilAFreshPress) {
  struct Case {
    const char* what;
    bool skippedInRace;
    bool repeatInRace;         // the skip was a held key's repeat
    std::vector<bool> onList;  // presses on the list, true for a held key's repeat
    std::uint32_t lasts;
  };
  // A skip carries over into the result list's Skipped flag but does not shorten the list's 5000
  // ms pause. Only a press that is not a held key's repeat ends that pause, and repeats before it
  // change nothing.
  const Case cases[] = {
      {"watched", false, false, {}, 5000},
      {"skipped", true, false, {}, 5000},
      {"skipped by a held key", true, true, {true, true}, 5000},
      {"a press on the list", false, false, {false}, 0},
      {"skipped, then a press on the list", true, false, {true, false}, 0},
  };
  for (const Case& c : cases) {
    pace.BeginRace();
    if (c.skippedInRace) {
      EXPECT_TRUE(pace.Skip(c.repeatInRace)) << c.what;
    }
    EXPECT_EQ(Timed(2000), c.skippedInRace ? 0u : 2000u) << c.what;
    pace.BeginResult();
    EXPECT_EQ(pace.Skipped(), c.skippedInRace) << c.what;
    std::size_t next = 0;
    scripted.clock.onEvents = [&] {
      if (next == c.onList.size()) return;
      pace.Skip(c.onList[next++]);
      // Marks the scripted clock as woken in the round that delivered the press.
      scripted.clock.woken = true;
    };
    EXPECT_EQ(Timed(5000), c.lasts) << c.what;
    scripted.clock.onEvents = nullptr;
    pace.EndRace();
    EXPECT_FALSE(pace.Skip()) << "nothing left to skip";
  }
}

class RaceFormSpeedTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  ScriptedPlatform scripted{{testing::BundledDataDir(), dir.path()}};
  Session session{scripted.platform()};
};

TEST_F(RaceFormSpeedTest, TheKeptSpeedIsShownAndEveryChangeIsKept) {
  struct Case {
    std::optional<RaceSpeed> kept;
    RaceSpeed shown;
    const char* label;
  };
  const Case cases[] = {
      {std::nullopt, RaceSpeed::Normal, "速度：1×"},
      {RaceSpeed::Double, RaceSpeed::Double, "速度：2×"},
      {RaceSpeed::Quadruple, RaceSpeed::Quadruple, "速度：4×"},
  };
  // Each case sets a stored preference and checks the speed and label that the form shows after
  // reading it. With nothing stored, the form falls back to 1×.
  for (const Case& c : cases) {
    testing::MemoryRaceSpeed setting(c.kept);
    session.race.SetSpeedSetting(&setting);
    EXPECT_EQ(session.race.Pace().Speed(), c.shown);
    EXPECT_EQ(session.race.view.lblSpeed.text, c.label);
    EXPECT_TRUE(setting.stored.empty()) << "reading the preference writes nothing";
  }
  testing::MemoryRaceSpeed setting;
  session.race.SetSpeedSetting(&setting);
  session.race.ChooseSpeed(RaceSpeed::Quadruple);
  session.race.ChooseSpeed(RaceSpeed::Quadruple);
  session.race.ChooseSpeed(RaceSpeed::Double);
  // Choosing the speed that is already set stores nothing, so the second Quadruple call adds no
  // entry.
  EXPECT_EQ(setting.stored, (std::vector<RaceSpeed>{RaceSpeed::Quadruple, RaceSpeed::Double}));
  EXPECT_EQ(session.race.view.lblSpeed.text, "速度：2×");
  session.race.SetSpeedSetting(nullptr);
  // Without a setting object, the form's pace is back at normal speed.
  EXPECT_EQ(session.race.Pace().Speed(), RaceSpeed::Normal);
}

}  // namespace
}  // namespace pg
