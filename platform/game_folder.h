#pragma once
// Where the game keeps its files, and the command-line options both programs share:
//   --dir DIR   data in DIR/Data, saves in DIR/Save
//   --seed N    every random draw of the run repeats
// Without --dir, the program's own folder is used when it holds Data and can be written;
// otherwise (an installed game) data comes from the installed data folder and saves go to
// $XDG_DATA_HOME/paddock-glory/Save (by default ~/.local/share/paddock-glory/Save).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace pg {

struct CommandLineOptions {
  std::optional<std::filesystem::path> dir;
  std::optional<std::uint64_t> seed;
  std::vector<std::string> rest;  // arguments the shared options do not know, in order
};

// Throws std::invalid_argument with a message for the user on a missing or bad value.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& args);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

struct FolderEnvironment {
  std::filesystem::path programFolder;
  std::filesystem::path installedDataDir;
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
};

// The environment of this process.
FolderEnvironment CurrentFolderEnvironment();

GamePaths ResolveGamePaths(const std::optional<std::filesystem::path>& dir,
                           const FolderEnvironment& environment);

}  // namespace pg
