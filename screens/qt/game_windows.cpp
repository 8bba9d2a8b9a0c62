/*
 * Names each game window for screen readers and builds each window only when it is first asked
 * for. The constructor gives the QtWindows registry one provider per form, so the platform can ask
 * for a window by FormId, and only then does that window get made and registered. Each accessor
 * passes its window the session's form and its owner window. Asking for an owner builds that owner
 * first: month() builds program(), which builds main(). Only the title and stable windows are
 * given a settings callback, and each gets it once.
 */
#include "screens/qt/game_windows.h"

#include "screens/qt/help_window.h"
#include "screens/qt/settings_window.h"

namespace pg {

TextSource WindowName(FormId id) {
  switch (id) {
    case FormId::Title:
      return QtText("WindowName", "タイトル — Paddock Glory Offline");
    case FormId::Main:
      return QtText("WindowName", "牧場 — Paddock Glory Offline");
    case FormId::Msg:
      return QtText("WindowName", "お待ちください — Paddock Glory Offline");
    case FormId::Race:
      return QtText("WindowName", "レース — Paddock Glory Offline");
    case FormId::Selling:
      return QtText("WindowName", "セリ市 — Paddock Glory Offline");
    case FormId::Service:
      return QtText("WindowName", "種付 — Paddock Glory Offline");
    case FormId::Name:
      return QtText("WindowName", "名前の入力 — Paddock Glory Offline");
    case FormId::HorseData:
      return QtText("WindowName", "成績 — Paddock Glory Offline");
    case FormId::FarmData:
      return QtText("WindowName", "通算成績 — Paddock Glory Offline");
    case FormId::Program:
      return QtText("WindowName", "番組表 — Paddock Glory Offline");
    case FormId::Overview:
      return QtText("WindowName", "厩舎一覧 — Paddock Glory Offline");
    case FormId::Month:
      return QtText("WindowName", "月ごとの番組表 — Paddock Glory Offline");
    case FormId::Old:
      return QtText("WindowName", "引退馬のレース — Paddock Glory Offline");
    case FormId::OldStart:
      return QtText("WindowName", "距離の選択 — Paddock Glory Offline");
    case FormId::History:
      return QtText("WindowName", "牧場の歩み — Paddock Glory Offline");
    case FormId::Backup:
      return QtText("WindowName", "バックアップから再開 — Paddock Glory Offline");
    case FormId::Count:
      break;
  }
  // Count leads here, and then Made gives the window no spoken name.
  return {"WindowName", nullptr};
}

GameWindows::GameWindows(Session& session, QtWindows& registry)
    : session_(session), registry_(registry) {
  // The F1 filter guards itself with a static, so a second GameWindows installs nothing more.
  InstallHelpKey();
  // Each provider is a factory, so no window exists until the registry first calls for it.
  registry.Provide(FormId::Main, [this]() -> GameWindow& { return main(); });
  registry.Provide(FormId::Title, [this]() -> GameWindow& { return title(); });
  registry.Provide(FormId::Msg, [this]() -> GameWindow& { return msg(); });
  registry.Provide(FormId::Name, [this]() -> GameWindow& { return name(); });
  registry.Provide(FormId::Selling, [this]() -> GameWindow& { return selling(); });
  registry.Provide(FormId::Service, [this]() -> GameWindow& { return service(); });
  registry.Provide(FormId::HorseData, [this]() -> GameWindow& { return horseData(); });
  registry.Provide(FormId::FarmData, [this]() -> GameWindow& { return farmData(); });
  registry.Provide(FormId::History, [this]() -> GameWindow& { return history(); });
  registry.Provide(FormId::Backup, [this]() -> GameWindow& { return backup(); });
  registry.Provide(FormId::Program, [this]() -> GameWindow& { return program(); });
  registry.Provide(FormId::Old, [this]() -> GameWindow& { return old(); });
  registry.Provide(FormId::OldStart, [this]() -> GameWindow& { return oldStart(); });
  registry.Provide(FormId::Race, [this]() -> GameWindow& { return race(); });
  registry.Provide(FormId::Overview, [this]() -> GameWindow& { return overview(); });
  registry.Provide(FormId::Month, [this]() -> GameWindow& { return month(); });
}

MainWindow& GameWindows::main() {
  // Whether the window already existed is read before Made, so openSettings is attached only when
  // the window is built. Later calls return the same window untouched.
  const bool made = main_.has_value();
  MainWindow& window = Made(main_, session_.main, session_.playUntil);
  // The callback goes through this and main_, so it stays valid for as long as this object and its
  // window live.
  if (!made) window.openSettings = [this] { Settings(*main_); };
  return window;
}
TitleWindow& GameWindows::title() {
  const bool made = title_.has_value();
  TitleWindow& window = Made(title_, session_.title);
  if (!made) window.openSettings = [this] { Settings(*title_); };
  return window;
}
MsgWindow& GameWindows::msg() {
  // Passing &main() builds the stable window first when needed, so each dialog has its owner at
  // construction.
  return Made(msg_, session_.msg, &main());
}
NameWindow& GameWindows::name() {
  return Made(name_, session_.name, &main());
}
SellingWindow& GameWindows::selling() {
  return Made(selling_, session_.selling, &main());
}
ServiceWindow& GameWindows::service() {
  return Made(service_, session_.service, &main());
}
HorseDataWindow& GameWindows::horseData() {
  return Made(horseData_, session_.horseData, &main());
}
FarmDataWindow& GameWindows::farmData() {
  return Made(farmData_, session_.farmData, &main());
}
HistoryWindow& GameWindows::history() {
  return Made(history_, session_.history, &main());
}
BackupWindow& GameWindows::backup() {
  return Made(backup_, session_.backup, &main());
}
ProgramWindow& GameWindows::program() {
  return Made(program_, session_.program, &main());
}
OverviewWindow& GameWindows::overview() {
  return Made(overview_, session_.overview, session_.playUntil, &main());
}
MonthWindow& GameWindows::month() {
  // The month view opens over the calendar window rather than the stable; program() in turn builds
  // main().
  return Made(month_, session_.month, &program());
}
OldWindow& GameWindows::old() {
  // Only the exhibition window is built with no owner passed; oldStart opens over it.
  return Made(old_, session_.old);
}
OldStartWindow& GameWindows::oldStart() {
  return Made(oldStart_, session_.oldStart, &old());
}
RaceWindow& GameWindows::race() {
  // Only the race window also takes the game's platform object.
  return Made(race_, session_.race, session_.game.platform, &main());
}

void GameWindows::Settings(QWidget& owner) {
  OpenSettings(&owner);
  // The speed is reloaded after OpenSettings returns, so the race form reads whatever the player
  // chose there.
  session_.race.ReloadSpeed();
}

}  // namespace pg
