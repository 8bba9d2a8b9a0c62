/*
 * Resolves the paths from DIR, but falls back to the game's default data folder when DIR has no
 * data folder of its own.
 */
#include "apps/sim/sim_paths.h"

#include "platform/game_folder.h"

namespace pg::sim {

GamePaths SimPaths(const std::filesystem::path& dir) {
  GamePaths paths = ResolveGamePaths(dir, CurrentFolderEnvironment());
  if (!std::filesystem::is_directory(paths.dataDir)) {
    paths.dataDir = ResolveGamePaths(std::nullopt, CurrentFolderEnvironment()).dataDir;
  }
  return paths;
}

}  // namespace pg::sim
