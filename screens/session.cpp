#include "screens/session.h"

namespace pg {

Session::Session(Platform& platform) : game{platform, {}, {}}, main(game), msg(game), race(game) {
  game.forms.Register(main);
  game.forms.Register(msg);
  game.forms.Register(race);
}

}  // namespace pg
