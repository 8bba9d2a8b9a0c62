/*
 * Prints a race to stdout as text instead of drawing it. It is a RaceViewShow over a blank canvas
 * whose constructor routes each commentary line to printf. ShowResult lets the base class finish
 * the result, then prints a header and one line per finisher in place order.
 */
#include "apps/sim/race_log.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/race_names.h"
#include "race/race_form.h"

namespace pg::sim {

RaceLog::RaceLog(Platform& platform) : RaceViewShow(platform, BlankCanvas(), nullptr) {
  LogCommentary(*this, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
}

void RaceLog::ShowResult(const RaceForm& form) {
  RaceViewShow::ShowResult(form);
  const RaceState& race = form.State();
  std::printf("Race %d: %s\n", race.RaceNo, ShownRaceName(race.RaceName).c_str());
  for (int place = 1; place <= race.Finished; ++place) {
    // `Placing` is indexed by place from 1; its gate value indexes ShownNames.
    const std::int16_t gate = race.Placing[place];
    std::printf("  %d gate %d %s\n", place, gate,
                form.ShownNames()[static_cast<std::size_t>(gate)].c_str());
  }
  std::fflush(stdout);
}

}  // namespace pg::sim
