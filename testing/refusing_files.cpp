/*
 * Makes a write of a chosen path fail as a full or read-only disk would, and builds a scripted
 * platform around such files.
 */
#include "testing/refusing_files.h"

namespace pg::testing {

void RefusingFiles::ReplaceAll(const std::filesystem::path& path, const std::string& bytes) {
  // An unset `refuses` refuses nothing; a refused write is counted and throws before the disk is
  // touched.
  if (refuses && refuses(path)) {
    ++refusals;
    const std::error_code why = std::make_error_code(reason);
    throw FileError("cannot write " + path.string() + ": " + why.message(), path, why);
  }
  DiskFiles::ReplaceAll(path, bytes);
}

Platform WithFiles(ScriptedPlatform& scripted, FileInterface& files) {
  Platform platform = scripted.platform();
  return {platform.random, platform.clock,    platform.dialogs, platform.windows,
          files,           platform.lifetime, platform.paths};
}

}  // namespace pg::testing
