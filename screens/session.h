#pragma once
// One run of the game: the game state with every window, wired together. The Qt program,
// paddock-sim and the tests all start the game through a Session.

#include "core/game.h"
#include "exhibition/old_form.h"
#include "exhibition/old_start_form.h"
#include "market/selling_form.h"
#include "market/service_form.h"
#include "race/race_form.h"
#include "screens/backup_form.h"
#include "screens/farm_data_form.h"
#include "screens/history_form.h"
#include "screens/horse_data_form.h"
#include "screens/main_form.h"
#include "screens/month_form.h"
#include "screens/msg_form.h"
#include "screens/name_form.h"
#include "screens/overview_form.h"
#include "screens/play_until.h"
#include "screens/program_form.h"
#include "screens/title_form.h"

namespace pg {

class Session {
 public:
  explicit Session(Platform& platform);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Game game;
  MainForm main;
  MsgForm msg;
  TitleForm title;
  NameForm name;
  RaceForm race;
  SellingForm selling;
  ServiceForm service;
  HorseDataForm horseData;
  FarmDataForm farmData;
  ProgramForm program;
  OldForm old;
  OldStartForm oldStart;
  HistoryForm history;
  BackupForm backup;
  OverviewForm overview;
  MonthForm month;
  PlayUntil playUntil;
};

}  // namespace pg
