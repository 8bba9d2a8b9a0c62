// The wall time of a week with races in two slots, on the real clock with the real windows
// (offscreen unless QT_QPA_PLATFORM says otherwise): both races watched at 1×, at 4×, and
// each skipped with Space in its introduction, its result list then ended by Space again.
// Most of a skipped week is the game's own pauses around the races (the saves, the pause
// between races, the one-second pause box).
//
//   build/race_pacing_bench --benchmark_filter=Skipped     the quick one
//   build/race_pacing_bench                                all three (1× takes minutes)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/qt_platform.h"
#include "platform/scripted_platform.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"
#include "testing/memory_race_speed.h"
#include "testing/temp_dir.h"
#include "testing/two_race_farm.h"

namespace {

enum class Watching { AtNormalSpeed, AtQuadrupleSpeed, Skipped };

void BM_WeekWithTwoRaces(benchmark::State& bench, Watching watching) {
  pg::testing::TempDir dir;
  const std::filesystem::path start = dir.path() / "Start";
  const std::filesystem::path save = dir.path() / "Save";
  pg::testing::SaveTwoRaceFarm(start);
  pg::QtPlatform qt({pg::testing::BundledDataDir(), save}, 7);
  // The week's message boxes are answered at once; none is expected in this week.
  pg::ScriptedDialogs dialogs;
  pg::Platform platform{qt.random,   qt.clock,           dialogs, qt.windows, qt.files,
                        qt.lifetime, qt.platform().paths};
  pg::Session session(platform);
  pg::GameWindows windows(session, qt.windows);
  pg::testing::MemoryRaceSpeed speed(
      watching == Watching::AtQuadrupleSpeed ? pg::RaceSpeed::Quadruple : pg::RaceSpeed::Normal);
  session.race.SetSpeedSetting(&speed);
  const auto refresh = qt.clock.beforeEvents;
  int presses = 0;  // in the race in hand
  qt.clock.beforeEvents = [&] {
    // The first round of events in a race falls in its introduction's fanfare; the key comes
    // as the window system brings it, waking the pause it falls in.
    const pg::RacePace& pace = session.race.Pace();
    if (!pace.InRace()) {
      presses = 0;
    } else if (watching == Watching::Skipped &&
               (presses == 0 || (presses == 1 && pace.ShowingResult()))) {
      ++presses;
      QCoreApplication::postEvent(
          &windows.race(),
          new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }
    if (refresh) refresh();
  };
  session.game.state.Mode = pg::GameMode::Raising;
  for (auto _ : bench) {
    bench.PauseTiming();
    std::filesystem::remove_all(save);
    std::filesystem::copy(start, save);
    session.game.state.WeekAdvanced = false;
    session.game.Show(pg::FormId::Main);
    bench.ResumeTiming();
    session.main.ClickWeek();
  }
  if (session.game.state.Farm.Week != 32) bench.SkipWithError("the week did not run");
}
BENCHMARK_CAPTURE(BM_WeekWithTwoRaces, Normal, Watching::AtNormalSpeed)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WeekWithTwoRaces, Quadruple, Watching::AtQuadrupleSpeed)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WeekWithTwoRaces, Skipped, Watching::Skipped)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pg::InstallGameFont();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
