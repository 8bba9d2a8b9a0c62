#pragma once
// Every Qt window of the game, made for a session and registered with the platform.

#include "exhibition/qt/old_start_window.h"
#include "exhibition/qt/old_window.h"
#include "market/qt/selling_window.h"
#include "market/qt/service_window.h"
#include "platform/qt/qt_windows.h"
#include "race/qt/race_window.h"
#include "screens/qt/farm_data_window.h"
#include "screens/qt/horse_data_window.h"
#include "screens/qt/main_window.h"
#include "screens/qt/msg_window.h"
#include "screens/qt/name_window.h"
#include "screens/qt/program_window.h"
#include "screens/qt/title_window.h"
#include "screens/session.h"

namespace pg {

class GameWindows {
 public:
  GameWindows(Session& session, QtWindows& registry);
  GameWindows(const GameWindows&) = delete;
  GameWindows& operator=(const GameWindows&) = delete;

  // The stable window owns the dialogs opened over it, so it is made first and goes last.
  MainWindow main;
  TitleWindow title;
  MsgWindow msg;
  NameWindow name;
  SellingWindow selling;
  ServiceWindow service;
  HorseDataWindow horseData;
  FarmDataWindow farmData;
  ProgramWindow program;
  OldWindow old;
  OldStartWindow oldStart;
  RaceWindow race;
};

}  // namespace pg
