/*
 * Builds the game and then each form over it. Members are initialised in declaration order, so
 * game exists before every form that is handed it. Selling, service, overview, month and playUntil
 * also take the main form. Every form except playUntil is then registered with the game's form
 * list.
 */
#include "screens/session.h"

namespace pg {

Session::Session(Platform& platform)
    : game{platform, {}, {}},
      main(game),
      msg(game),
      title(game),
      name(game),
      race(game),
      selling(game, main),
      service(game, main),
      horseData(game),
      farmData(game),
      program(game),
      old(game),
      oldStart(game),
      history(game),
      backup(game),
      overview(game, main),
      month(game, main),
      playUntil(game, main) {
  game.forms.Register(main);
  game.forms.Register(msg);
  game.forms.Register(title);
  game.forms.Register(name);
  game.forms.Register(race);
  game.forms.Register(selling);
  game.forms.Register(service);
  game.forms.Register(horseData);
  game.forms.Register(farmData);
  game.forms.Register(program);
  game.forms.Register(old);
  game.forms.Register(oldStart);
  game.forms.Register(history);
  game.forms.Register(backup);
  game.forms.Register(overview);
  game.forms.Register(month);
}

}  // namespace pg
