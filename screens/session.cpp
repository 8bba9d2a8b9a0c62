#include "screens/session.h"

namespace pg {

Session::Session(Platform& platform)
    : game{platform, {}, {}},
      main(game),
      msg(game),
      race(game),
      selling(game, main),
      service(game, main) {
  game.forms.Register(main);
  game.forms.Register(msg);
  game.forms.Register(race);
  game.forms.Register(selling);
  game.forms.Register(service);
}

}  // namespace pg
