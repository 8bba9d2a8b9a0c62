#pragma once
// Copies of the farm kept in Save/Backup: one folder for the farm as it began each of the
// five latest years, and one for the farm as it stood before the last restore, so that a
// restore can be undone. Putting a copy back in place, and moving damaged saves aside.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/platform.h"
#include "core/record_format.h"
#include "core/saved_farm.h"

namespace pg {

inline constexpr int kKeptBackupYears = 5;
inline constexpr const char* kBeforeRestoreFolder = "BeforeRestore";

struct Backup {
  std::string folder;                // its folder's name in Save/Backup
  std::optional<std::int16_t> year;  // the year a yearly backup begins; none before a restore
  std::variant<SavedFarm, DataFileError> content;

  const SavedFarm* Farm() const { return std::get_if<SavedFarm>(&content); }
};

// "0008": the folder of the farm as it began year 8.
std::string YearFolderName(std::int16_t year);

// Every backup, the farm before the last restore first, then the years from the newest.
// Other folders and files of Save/Backup are left out.
std::vector<Backup> ListBackups(FileInterface& files, const GamePaths& paths);

// The newest yearly backup that reads as a valid farm.
std::optional<Backup> NewestValidBackup(FileInterface& files, const GamePaths& paths);

// Copies the four files of the saved farm into Save/Backup/`folder`, each through the atomic
// replace and Farm.txt last, so that a folder without Farm.txt is a copy cut short; then reads
// the copy back. Throws FileError, or DataFileError when the copy is no valid farm.
void WriteBackup(FileInterface& files, const GamePaths& paths, const std::string& folder);

// At the turn of the year: the farm as it begins `year` is kept, then every yearly backup but
// the five newest valid ones is removed, newest being nearest before `year` (backups of later
// years, left from a farm played on before a restore or gone bankrupt, count after them). Gives why
// the backup failed, nothing when it is whole; the older backups are then left as they were.
std::optional<std::string> BackUpFarmYear(FileInterface& files, const GamePaths& paths,
                                          std::int16_t year);
// What the player is told when the year's backup failed.
std::string BackupFaultText(const std::string& fault);

// Puts `backup` in place as the saved farm, all its files as one save. A farm that can be read
// is first kept as the backup before the restore, so that the step can be undone; one that
// cannot is moved into Save/Damaged with the date and time in its names, never deleted. Gives
// the files so moved. Throws FileError when a file cannot be written or moved.
std::vector<std::filesystem::path> RestoreFarm(FileInterface& files, const GamePaths& paths,
                                               const SavedFarm& backup);

// Moves each of `saved` that exists into Save/Damaged, the date and time in its name, never
// over a file already there; gives where they went. Throws FileError when one cannot be moved.
std::vector<std::filesystem::path> MoveAside(FileInterface& files, const GamePaths& paths,
                                             std::initializer_list<std::filesystem::path> saved);

}  // namespace pg
