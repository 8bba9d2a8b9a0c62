// One full redraw of the race view and the radar strip, as every 100 ms step makes it:
// the draw operations computed and painted with the sprite sheet on Qt's raster engine.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/qt_platform.h"
#include "race/qt/race_canvas.h"
#include "race/race_view.h"

namespace {

pg::RunnerTable MidRaceField() {
  pg::RunnerTable runners{};
  const char* names[] = {"",         "アカツキ", "ブラック", "サクラ",    "アオゾラ",
                         "ヒマワリ", "ミドリノ", "ユウヒ",   "モモタロウ"};
  for (int gate = 1; gate <= pg::kRunners; ++gate) {
    runners[gate].Name = names[gate];
    runners[gate].Remaining = 1200000 + 1700 * ((gate * 5) % 8) - 900 * gate;
  }
  return runners;
}

void FullRedraw(benchmark::State& state) {
  QImage race(pg::kViewWidth, pg::kRaceViewHeight, QImage::Format_RGB32);
  QImage radar(pg::kViewWidth, pg::kRadarHeight, QImage::Format_RGB32);
  QImage msg(pg::kViewWidth, pg::kMsgHeight, QImage::Format_RGB32);
  pg::ImageCanvas canvas(race, radar, msg);
  pg::RunnerTable runners = MidRaceField();
  pg::RunnerNames names;
  for (int gate = 1; gate <= pg::kRunners; ++gate) names[gate] = runners[gate].Name;
  std::int32_t step = 300;
  for (auto _ : state) {
    const std::int32_t base = runners[1].Remaining;
    canvas.Draw(pg::Picture::Radar, {pg::ClearOp{pg::kLaneGreen}});
    canvas.Draw(pg::Picture::Radar, pg::RadarOps(runners, base));
    canvas.Draw(pg::Picture::Race, pg::RaceViewOps(base, 20, runners, names, step));
    benchmark::DoNotOptimize(race.constBits());
    // The field moves on as in a race, so each redraw scrolls.
    for (int gate = 1; gate <= pg::kRunners; ++gate) runners[gate].Remaining -= 1800 + gate * 10;
    if (runners[1].Remaining < 300000) runners = MidRaceField();
    ++step;
  }
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pg::InstallGameFont();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
