#pragma once
// Copies of the farm kept in Save/Backup: one folder for the farm as it began each of the
// five latest years, and one for each of the five latest farms a restore replaced, so that a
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
inline constexpr int kKeptReplacedFarms = 5;

struct Backup {
  std::string folder;                // its folder's name in Save/Backup
  std::optional<std::int16_t> year;  // the year a yearly backup begins; none for a replaced farm
  // When a restore replaced the farm, as "2026-12-14 10:34"; empty for a yearly backup and for
  // the one replaced farm older versions kept, whose folder bears no date.
  std::string replacedAt;
  std::variant<SavedFarm, DataFileError> content;

  const SavedFarm* Farm() const { return std::get_if<SavedFarm>(&content); }
};

// "0008": the folder of the farm as it began year 8.
std::string YearFolderName(std::int16_t year);

// Every backup: the farms restores replaced from the newest, then the years from the newest.
// Only folders named as the game names them count (a year is exactly four digits); links,
// files and other names in Save/Backup are left out, and left alone by every step here.
std::vector<Backup> ListBackups(FileInterface& files, const GamePaths& paths);

// The newest yearly backup that reads as a valid farm.
std::optional<Backup> NewestValidBackup(FileInterface& files, const GamePaths& paths);

// Copies the four files of the saved farm, and Starts.txt and Names.txt when they read whole, into
// Save/Backup/`folder`, each through the atomic
// replace and Farm.txt last, so that a folder without Farm.txt is a copy cut short; then reads
// the copy back. Throws FileError (also for a `folder` that is a link or a file), or
// DataFileError when the copy is no valid farm.
void WriteBackup(FileInterface& files, const GamePaths& paths, const std::string& folder);

// At the turn of the year: the farm as it begins `year` is kept, then every yearly backup but
// the five newest valid ones is removed, newest being nearest before `year` (backups of later
// years, left from a farm played on before a restore or gone bankrupt, count after them). Gives
// why the backup failed, nothing when it is whole; the older backups are then left as they were.
std::optional<std::string> BackUpFarmYear(FileInterface& files, const GamePaths& paths,
                                          std::int16_t year);
// What the player is told when the year's backup failed.
std::string BackupFaultText(const std::string& fault);

// The replaced farms that a restore made now would remove, to keep the newest five with the one
// it adds: none when the farm in place is not kept (it cannot be read, or there is none).
std::vector<Backup> ReplacedFarmsToDrop(FileInterface& files, const GamePaths& paths);

struct RestoreResult {
  // The files of an unreadable farm, moved into Save/Damaged with the date and time in their
  // names, never deleted.
  std::vector<std::filesystem::path> movedAside;
  // The folder in Save/Backup that keeps the readable farm the restore replaced.
  std::optional<std::string> keptAs;
  // The oldest replaced farms removed (ReplacedFarmsToDrop).
  std::vector<Backup> dropped;
};

// Puts `backup` in place as the saved farm, all its files as one save. A farm that can be read
// is first kept as a replaced farm, so that the step can be undone; one that cannot is moved
// into Save/Damaged. Throws FileError when a file cannot be written or moved; the saved farm is
// then as it was, now and at the next start. Once the new farm's pending file is whole the
// restore is made, and a file that then cannot be replaced is left to the next load.
RestoreResult RestoreFarm(FileInterface& files, const GamePaths& paths, const SavedFarm& backup);

// Finishes a restore over an unreadable farm that was stopped before it was made, if there is
// one: what is left of that farm is moved aside, then the restored farm is put in place. Throws
// FileError when a file cannot be moved, DataFileError when the restoring file is damaged.
void FinishCutShortRestore(FileInterface& files, const GamePaths& paths);

// Moves each of `saved` that exists into Save/Damaged, the date and time in its name, never
// over a file already there; gives where they went. Throws FileError when one cannot be moved.
std::vector<std::filesystem::path> MoveAside(FileInterface& files, const GamePaths& paths,
                                             std::initializer_list<std::filesystem::path> saved);

}  // namespace pg
