#pragma once
// Race names as the player reads them. The bundled calendar's races and the exhibition have
// English names of our own, kept in the translation beside the Japanese ones; a race of a
// player-edited Program.txt that has none shows its Japanese name.

#include <string>

namespace pg {

// The race the game runs outside the calendar, between retired horses.
inline constexpr const char* kExhibitionRaceName = "エキシビジョン";

std::string ShownRaceName(const std::string& name);

}  // namespace pg
