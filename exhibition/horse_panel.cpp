/*
 * Builds the text the exhibition panel shows for one stored horse. The name is looked up through
 * the typed names, the abilities are drawn as stars, and the prize money and result tallies are
 * added as text.
 */
#include "exhibition/horse_panel.h"

#include <algorithm>
#include <string>

#include "core/latin_names.h"
#include "core/numeric.h"
#include "core/texts.h"

namespace pg {

std::string UncappedStars(std::int16_t value) {
  // A negative value shows no ★. A value of 1250 shows twelve ★ and no ☆, because the second loop
  // then starts past ten.
  const auto full = std::max<std::int64_t>(Int(value / 100.0), 0);
  std::string text;
  for (std::int64_t i = 0; i < full; ++i) text += "★";
  for (std::int64_t i = full; i < 10; ++i) text += "☆";
  return text;
}

HorsePanelView PanelFor(const HorseRecord& horse, const TypedNames& typed) {
  HorsePanelView panel;
  panel.name = ShownName(horse.Name, typed);
  panel.sp = UncappedStars(horse.SP);
  panel.st = UncappedStars(horse.ST);
  panel.price = MoneyText(horse.Prize);
  panel.races = std::to_string(horse.Races);
  // The four tallies in Results order: G1 wins, wins, seconds and thirds.
  for (std::size_t i = 0; i < panel.wins.size(); ++i)
    panel.wins[i] = std::to_string(horse.Results[i]);
  return panel;
}

}  // namespace pg
