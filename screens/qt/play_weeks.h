#pragma once
// Playing weeks until one needs the player, from whichever window the player asked in: the
// stable's menu or the overview's button. Escape pressed in any window while the weeks are
// played stops the run once the week in play is over.

#include <QWidget>
#include <functional>

#include "screens/play_until.h"

namespace pg {

// Plays at most `weeks` weeks with `run`, telling `afterWeek` (when given) at the end of each,
// then says below `tellBelow` why the run stopped. Does nothing while a run is under way.
void PlayWeeksWatched(PlayUntil& run, int weeks, QWidget& tellBelow,
                      const std::function<void()>& afterWeek = {});

}  // namespace pg
