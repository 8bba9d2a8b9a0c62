#pragma once
// Where paddock-sim finds a farm's files.

#include <filesystem>

#include "core/platform.h"

namespace pg::sim {

// Saves in DIR/Save; the data in DIR/Data when the folder has its own, else the game's own
// data (beside the program, or installed), so that a folder holding only a saved farm works.
GamePaths SimPaths(const std::filesystem::path& dir);

}  // namespace pg::sim
