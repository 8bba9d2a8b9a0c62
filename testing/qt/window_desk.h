#pragma once
// The real Qt windows of the game set up for a test: offscreen, with recorded message boxes,
// a clock on which pauses cost no time, and a hand for each modal window that waits for the
// player. Header-only, since only the window tests link Qt Widgets.

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/save_game.h"
#include "platform/qt/qt_platform.h"
#include "platform/scripted_platform.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg::testing {

// A modal window the hand leaves open is closed after this long and noted, so a test can
// never hang.
inline constexpr int kStuckAfterMs = 5000;

class DrivenWindows : public WindowInterface {
 public:
  explicit DrivenWindows(QtWindows& real) : real_(real) {}
  void Show(Form& form, bool modal) override { real_.Show(form, modal); }
  void Hide(Form& form) override { real_.Hide(form); }
  void RunUntilHidden(Form& form) override {
    real_.RefreshVisible();
    if (const auto hand = hands.find(form.Id()); hand != hands.end()) hand->second(form);
    if (!form.Visible()) return;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      stuck.push_back(FormName(form.Id()));
      form.SetVisible(false);
      real_.Hide(form);
    });
    watchdog.start(kStuckAfterMs);
    real_.RunUntilHidden(form);
  }

  std::map<FormId, std::function<void(Form&)>> hands;
  std::vector<std::string> stuck;

 private:
  QtWindows& real_;
};

// Every window of a session, on the bundled data and a fresh Save folder.
struct WindowDesk {
  WindowDesk() {
    std::filesystem::create_directories(dir.path() / "Save");
    clock.onEvents = [this] {
      qtWindows.RefreshVisible();
      QCoreApplication::processEvents();
    };
  }

  // Saves a stable of these horses in `week` and enters it from the title, as a player would.
  void OpenStable(const std::vector<HorseRecord>& horses, std::int16_t week) {
    GameState& state = session.game.state;
    state.HorseCount = static_cast<std::int16_t>(horses.size());
    for (std::size_t i = 0; i < horses.size(); ++i) state.Horses[i + 1] = horses[i];
    state.Farm.Week = week;
    SaveGame(session.game);
    session.game.Show(FormId::Title);
    QTest::mouseClick(ui.title().findChild<QLabel*>(QStringLiteral("lblMode0")), Qt::LeftButton);
  }

  TempDir dir;
  SeededRandom random{std::uint64_t{11}};
  VirtualClock clock;
  ScriptedDialogs dialogs;
  QtWindows qtWindows;
  DrivenWindows windows{qtWindows};
  DiskFiles files;
  ScriptedLifetime lifetime;
  Platform platform{random,
                    clock,
                    dialogs,
                    windows,
                    files,
                    lifetime,
                    GamePaths{BundledDataDir(), dir.path() / "Save"}};
  Session session{platform};
  GameWindows ui{session, qtWindows};
};

template <typename T>
T* Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no control %s", name);
  return child;
}

inline QString Text(QWidget& window, const char* label) {
  return Child<QLabel>(window, label)->text();
}

inline void Click(QWidget& window, const char* button) {
  QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

inline void ClickLine(QListWidget* list, int line) {
  list->scrollToItem(list->item(line));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(line)).center());
}

}  // namespace pg::testing
