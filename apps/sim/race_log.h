#pragma once
// What paddock-sim prints of a race: every commentary window as it is shown, then the
// result list ("Race N: NAME" and one "  PLACE gate GATE NAME" line per runner).

#include "race/race_view_show.h"

namespace pg::sim {

class RaceLog : public RaceViewShow {
 public:
  explicit RaceLog(Platform& platform);
  void ShowResult(const RaceForm& form) override;
};

}  // namespace pg::sim
