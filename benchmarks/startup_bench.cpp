// Startup of the game to its title window against a minimal Qt Widgets program that shows
// one empty window, each run as a fresh process; and the processor time the game uses while
// its one-second pause box is up. Needs a display (run it under Xvfb with a window manager).
//
//   build/startup_bench                 the comparison (wall time, peak memory)
//   build/startup_bench --child MODE    one run of MODE: empty, title, title_en, pause or
//                                       language (the time the language choice takes)

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/language.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/user_settings.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace {

// Waits, boundedly, until the window is on screen and painted once.
void WaitUntilShown(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    if (waited.elapsed() > 10000) std::_Exit(3);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  window.repaint();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int RunChild(const std::string& mode, int argc, char** argv) {
  QApplication app(argc, argv);
  if (mode == "empty") {
    QWidget window;
    window.resize(529, 452);
    window.show();
    WaitUntilShown(window);
    std::_Exit(0);
  }
  if (mode == "language") {
    // What the language adds to a start: choosing it and loading its translations.
    for (const pg::Language language : {pg::Language::Japanese, pg::Language::English}) {
      QElapsedTimer timer;
      timer.start();
      pg::UseLanguage(pg::ChooseLanguage(language, std::nullopt, QLocale::system().uiLanguages()));
      std::printf("choosing and loading %s: %.3f ms\n", pg::LanguageCode(language).c_str(),
                  static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::fflush(stdout);
    std::_Exit(0);
  }
  pg::InstallGameFont();
  pg::testing::TempDir folder;
  // The language as the game chooses it: the settings, then the desktop; title_en in English.
  const std::optional<pg::Language> chosen =
      mode == "title_en" ? std::optional(pg::Language::English) : std::nullopt;
  pg::UseLanguage(pg::ChooseLanguage(
      chosen, pg::LoadLanguageSetting(QString::fromStdString((folder.path() / "conf").string())),
      QLocale::system().uiLanguages()));
  pg::QtPlatform qt({folder.path() / "Data", folder.path() / "Save"}, std::nullopt);
  pg::Session session(qt.platform());
  pg::GameWindows windows(session, qt.windows);
  session.game.Show(pg::FormId::Title);
  WaitUntilShown(windows.title());
  if (mode == "pause") {
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = CpuSeconds();
    session.game.ShowModal(pg::FormId::Msg, pg::FormId::Title);
    const double cpu = CpuSeconds() - cpuBefore;
    std::printf("pause box: %lld ms on the clock, %.1f ms of processor time (%.2f %%)\n",
                static_cast<long long>(wall.elapsed()), cpu * 1000,
                100.0 * cpu * 1000 / static_cast<double>(wall.elapsed()));
    std::fflush(stdout);
  }
  std::_Exit(0);
}

// Runs this program as a child in `mode`; gives its wall time and its peak resident memory.
void RunOnce(const char* mode, benchmark::State& state, long& peakKb) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "startup_bench", "--child", mode, static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the child failed");
  state.SetIterationTime(elapsed.count());
  peakKb = std::max(peakKb, usage.ru_maxrss);
}

void StartupToWindow(benchmark::State& state, const char* mode) {
  long peakKb = 0;
  for (auto _ : state) RunOnce(mode, state, peakKb);
  state.counters["peak_MiB"] = static_cast<double>(peakKb) / 1024.0;
}

BENCHMARK_CAPTURE(StartupToWindow, empty_qt_window, "empty")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(StartupToWindow, game_title, "title")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(StartupToWindow, game_title_english, "title_en")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
