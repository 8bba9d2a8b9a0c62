#pragma once
// The farm's lock, as the paddock-sim commands that write a farm take it.

#include <filesystem>
#include <optional>
#include <string>

#include "apps/sim/command_line.h"
#include "platform/farm_lock.h"

namespace pg::sim {

inline constexpr Option kTakeLockOption{
    "take-lock", nullptr,
    "Take over the farm's lock when this computer cannot check its holder: a program of another "
    "computer (or of this one before its machine id changed), or a lock file that cannot be read."};

// Why the command may not write the farm in `dir`; nothing when `lock` holds it. With takeLock, a
// lock whose holder cannot be checked is taken over first; a program running on this computer
// is never overruled.
std::optional<std::string> FarmRefusal(FarmLock& lock, const std::filesystem::path& dir,
                                       bool takeLock);

}  // namespace pg::sim
