/*
 * Builds Old.txt's new bytes with the horse added and writes them whole through the game's files;
 * bytes that cannot be made throw.
 */
#include "testing/stored_horses.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/old_file.h"

namespace pg::testing {

void StoreHorse(Game& game, const HorseRecord& horse) {
  const std::optional<std::string> bytes = OldFileWithHorse(game, horse);
  if (!bytes) throw std::logic_error("Old.txt of the test cannot be read");
  game.platform.files.ReplaceAll(game.OldPath(), *bytes);
}

}  // namespace pg::testing
