#include "screens/qt/game_windows.h"

namespace pg {

GameWindows::GameWindows(Session& session, QtWindows& registry)
    : main(session.main),
      title(session.title),
      msg(session.msg, &main),
      name(session.name, &main),
      selling(session.selling, &main),
      service(session.service, &main),
      horseData(session.horseData, &main),
      farmData(session.farmData, &main),
      program(session.program, &main),
      old(session.old),
      oldStart(session.oldStart, &old),
      race(session.race, session.game.platform, &main) {
  for (GameWindow* window : std::initializer_list<GameWindow*>{&main, &title, &msg, &name, &selling,
                                                               &service, &horseData, &farmData,
                                                               &program, &old, &oldStart, &race}) {
    registry.Register(*window);
  }
}

}  // namespace pg
