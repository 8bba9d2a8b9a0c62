#pragma once
// One run of the game: the game state with every window, wired together. The Qt program,
// paddock-sim and the tests all start the game through a Session.

#include "core/game.h"
#include "market/selling_form.h"
#include "market/service_form.h"
#include "race/race_form.h"
#include "screens/main_form.h"
#include "screens/msg_form.h"

namespace pg {

class Session {
 public:
  explicit Session(Platform& platform);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Game game;
  MainForm main;
  MsgForm msg;
  RaceForm race;
  SellingForm selling;
  ServiceForm service;
};

}  // namespace pg
