#pragma once
// The panel of the exhibition window that shows one stored horse: its name, its abilities as
// stars and its career figures.

#include <array>
#include <string>

#include "core/horse_record.h"
#include "core/texts.h"
#include "core/typed_names.h"

namespace pg {

struct HorsePanelView {
  std::string name = Tr("HorsePanel", "馬名");          // lblHorseName
  std::string sp = "☆☆☆☆☆☆☆☆☆☆", st = "☆☆☆☆☆☆☆☆☆☆";     // lblSP, lblST
  std::string price = "--------";                       // lblPrice
  std::string races = "0";                              // lblRace
  std::array<std::string, 4> wins{"0", "0", "0", "0"};  // lblWin(0..3)

  bool operator==(const HorsePanelView&) const = default;
};

// One "★" per full hundred of the value, then "☆" up to ten places. Champions stored here
// may pass a thousand, and the panel then shows every star they earned.
std::string UncappedStars(std::int16_t value);

HorsePanelView PanelFor(const HorseRecord& horse, const TypedNames& typed);

}  // namespace pg
