#pragma once
// Every Qt window of the game, made for a session when its form is first shown (or when a
// caller asks for it) and registered with the platform then.

#include <optional>

#include "exhibition/qt/old_start_window.h"
#include "exhibition/qt/old_window.h"
#include "market/qt/selling_window.h"
#include "market/qt/service_window.h"
#include "platform/qt/qt_texts.h"
#include "platform/qt/qt_windows.h"
#include "race/qt/race_window.h"
#include "screens/qt/backup_window.h"
#include "screens/qt/farm_data_window.h"
#include "screens/qt/history_window.h"
#include "screens/qt/horse_data_window.h"
#include "screens/qt/main_window.h"
#include "screens/qt/month_window.h"
#include "screens/qt/msg_window.h"
#include "screens/qt/name_window.h"
#include "screens/qt/overview_window.h"
#include "screens/qt/program_window.h"
#include "screens/qt/title_window.h"
#include "screens/session.h"

namespace pg {

// The name a screen reader gives the window of `id` (its caption stays the game's own); a
// source of nullptr for a window not named yet.
TextSource WindowName(FormId id);

class GameWindows {
 public:
  GameWindows(Session& session, QtWindows& registry);
  GameWindows(const GameWindows&) = delete;
  GameWindows& operator=(const GameWindows&) = delete;

  MainWindow& main();
  TitleWindow& title();
  MsgWindow& msg();
  NameWindow& name();
  SellingWindow& selling();
  ServiceWindow& service();
  HorseDataWindow& horseData();
  FarmDataWindow& farmData();
  HistoryWindow& history();
  BackupWindow& backup();
  ProgramWindow& program();
  OverviewWindow& overview();
  MonthWindow& month();
  OldWindow& old();
  OldStartWindow& oldStart();
  RaceWindow& race();

  // The settings window over `owner`; a new race speed counts from the next race.
  void Settings(QWidget& owner);

 private:
  template <typename Window, typename... Args>
  Window& Made(std::optional<Window>& window, Args&&... args) {
    if (!window) {
      registry_.Register(window.emplace(std::forward<Args>(args)...));
      if (const TextSource name = WindowName(window->form().Id()); name.source != nullptr) {
        SetSpoken(*window, name);
      }
    }
    return *window;
  }

  Session& session_;
  QtWindows& registry_;
  // The stable window owns the dialogs opened over it, so it comes first and goes last.
  std::optional<MainWindow> main_;
  std::optional<TitleWindow> title_;
  std::optional<MsgWindow> msg_;
  std::optional<NameWindow> name_;
  std::optional<SellingWindow> selling_;
  std::optional<ServiceWindow> service_;
  std::optional<HorseDataWindow> horseData_;
  std::optional<FarmDataWindow> farmData_;
  std::optional<HistoryWindow> history_;
  std::optional<BackupWindow> backup_;
  std::optional<ProgramWindow> program_;
  std::optional<OverviewWindow> overview_;
  std::optional<MonthWindow> month_;
  std::optional<OldWindow> old_;
  std::optional<OldStartWindow> oldStart_;
  std::optional<RaceWindow> race_;
};

}  // namespace pg
