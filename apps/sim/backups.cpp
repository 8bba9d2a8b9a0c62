// paddock-sim backups and restore: the copies of a farm kept in DIR/Save/Backup, listed and
// put back in place, headless.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "apps/sim/commands.h"
#include "apps/sim/parse_number.h"
#include "apps/sim/sim_farm_lock.h"
#include "apps/sim/sim_paths.h"
#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "platform/disk_files.h"
#include "platform/game_folder.h"

namespace pg::sim {
namespace {

// A refusal of the farm or folder, printed by Run after the command's name with status 1, unlike a
// UsageError's 2.
struct Refused {
  std::string message;
};

// Shared by both commands; year, undo and takeLock are read only for restore.
struct Options {
  std::filesystem::path dir;
  std::optional<std::int16_t> year;
  bool undo = false;
  bool takeLock = false;
};

// No take-lock here: listing never takes the farm's lock.
const Option kBackupsOptions[] = {
    {"dir", "DIR", "The game folder whose backups are listed."},
    {"seed", "S", "Accepted as by the other commands; nothing is drawn."},
};

const Option kRestoreOptions[] = {
    {"dir", "DIR", "The game folder whose farm is restored."},
    {"year", "Y", "Put the backup of year Y in place."},
    {"undo", nullptr, "Put the farm the last restore replaced back in place."},
    {"seed", "S", "Accepted as by the other commands; nothing is drawn."},
    kTakeLockOption,
};

// For backups only dir is read. For restore, --year must lie in 1..INT16_MAX, so 40000 or 0 is
// refused before the cast to int16_t.
Options ReadOptions(const QCommandLineParser& line, bool restore) {
  Options options{.dir = SharedOptions(line).dir.value(),
                  .year = std::nullopt,
                  .undo = false,
                  .takeLock = false};
  if (!restore) return options;
  options.undo = line.isSet(QStringLiteral("undo"));
  options.takeLock = line.isSet(QStringLiteral("take-lock"));
  if (const std::optional<std::string> text = Value(line, "year")) {
    int year = 0;
    if (!ParseNumber(*text, year) || year < 1 || year > INT16_MAX)
      throw UsageError{"--year needs a year of 1 or more, not \"" + *text + "\""};
    options.year = static_cast<std::int16_t>(year);
  }
  // Exactly one of the two: both given or neither leaves the two sides equal, and the line is
  // refused.
  if (options.year.has_value() == options.undo)
    throw UsageError{"one of --year Y and --undo is required"};
  return options;
}

// Only the Save folder is required; the backups in it are read later, by ListBackups.
GamePaths ExistingFarm(const Options& options) {
  const GamePaths paths = SimPaths(options.dir);
  if (!std::filesystem::is_directory(paths.saveDir)) {
    throw Refused{options.dir.string() + " holds no Save folder"};
  }
  return paths;
}

// A backup with a year is a yearly copy; one without is a farm a restore replaced, named by
// replacedAt when that is known.
std::string Name(const Backup& backup) {
  if (backup.year) return "year " + std::to_string(*backup.year);
  if (backup.replacedAt.empty()) return "before restore";
  return "before the restore of " + backup.replacedAt;
}

// Farm() is null for a backup that could not be read, and its content then holds the
// DataFileError. A readable one prints as in "year 3: year 3 week 12, funds 500, horses 4, G1
// checklist 7/23".
std::string Describe(const Backup& backup) {
  const std::string name = Name(backup);
  const SavedFarm* saved = backup.Farm();
  if (saved == nullptr) {
    const DataFileError& error = std::get<DataFileError>(backup.content);
    return name + ": damaged: " + error.file + ":" + std::to_string(error.line) + ": " +
           error.message;
  }
  const FarmState& farm = saved->farm;
  return name + ": year " + std::to_string(farm.Year) + " week " + std::to_string(farm.Week) +
         ", funds " + std::to_string(farm.Money) + ", horses " +
         std::to_string(saved->horses.size()) + ", G1 checklist " +
         std::to_string(ChecklistCount(farm.G1Flags)) + "/23";
}

// Reads without the lock. An empty list still exits 0, after saying so.
int Backups(const Options& options) {
  DiskFiles files;
  const GamePaths paths = ExistingFarm(options);
  const std::vector<Backup> backups = ListBackups(files, paths);
  if (backups.empty()) std::printf("no backups in %s\n", paths.BackupDir().c_str());
  for (const Backup& backup : backups) std::printf("%s\n", Describe(backup).c_str());
  return 0;
}

// Takes the lock, picks the backup, refuses a damaged one, then reports every file RestoreFarm
// moved, kept or removed.
int Restore(const Options& options) {
  DiskFiles files;
  const GamePaths paths = ExistingFarm(options);
  // Taken before the backups are read, so that a restore running meanwhile finishes first.
  FarmLock lock(paths);
  if (const std::optional<std::string> refusal = FarmRefusal(lock, options.dir, options.takeLock))
    throw Refused{*refusal};
  const std::vector<Backup> backups = ListBackups(files, paths);
  // The replaced farms come newest first: --undo takes the newest.
  const auto chosen = std::find_if(backups.begin(), backups.end(), [&](const Backup& backup) {
    return options.undo ? !backup.year : backup.year == options.year;
  });
  if (chosen == backups.end()) {
    throw Refused{options.undo ? "there is no farm kept from before a restore"
                               : "there is no backup of year " + std::to_string(*options.year)};
  }
  // A damaged backup is refused before RestoreFarm is called.
  if (chosen->Farm() == nullptr) throw Refused{"the backup is " + Describe(*chosen)};
  // movedAside lists files of an unreadable current farm, keptAs names the copy of the replaced
  // farm, and dropped lists older replaced farms removed beyond kKeptReplacedFarms.
  const RestoreResult result = RestoreFarm(files, paths, *chosen->Farm());
  std::printf("restored %s\n", Describe(*chosen).c_str());
  for (const std::filesystem::path& file : result.movedAside) {
    std::printf("moved the unreadable farm's %s aside\n", file.c_str());
  }
  if (result.keptAs) {
    std::printf("the farm it replaced is kept in %s\n",
                (paths.BackupDir() / *result.keptAs).c_str());
  }
  for (const Backup& dropped : result.dropped) {
    std::printf("removed %s, keeping the %d newest replaced farms\n", Describe(dropped).c_str(),
                kKeptReplacedFarms);
  }
  return 0;
}

// ReadOptions stays outside the try, so its UsageError reaches RunCommandLine and ends with status
// 2; a Refused or FileError ends here with status 1.
int Run(const char* command, const QCommandLineParser& line, bool restore) {
  const Options options = ReadOptions(line, restore);
  try {
    return restore ? Restore(options) : Backups(options);
  } catch (const Refused& refused) {
    std::fprintf(stderr, "paddock-sim %s: %s\n", command, refused.message.c_str());
  } catch (const FileError& error) {
    std::fprintf(stderr, "paddock-sim %s: %s\n", command, error.what());
  }
  return 1;
}

int RunBackups(const QCommandLineParser& line) {
  return Run("backups", line, false);
}

int RunRestore(const QCommandLineParser& line) {
  return Run("restore", line, true);
}

}  // namespace

// DirRequired: the line reader refuses a line without --dir before RunBackups is called.
const Command kBackupsCommand{
    .name = "backups",
    .usage =
        "  backups --dir DIR          list the backups of the farm in DIR/Save/Backup: the farms\n"
        "                           restores replaced, then the years, each from the newest\n",
    .options = kBackupsOptions,
    .run = RunBackups,
    .shared = Shared::DirRequired,
};

// DirRequired, so the line reader refuses a missing --dir before RunRestore is called.
const Command kRestoreCommand{
    .name = "restore",
    .usage =
        "  restore --dir DIR --year Y | --undo [--take-lock]\n"
        "                           put the backup of year Y (or, with --undo, the farm the\n"
        "                           last restore replaced) in place, keeping the farm it\n"
        "                           replaces; the 5 latest replaced farms are kept\n",
    .options = kRestoreOptions,
    .run = RunRestore,
    .shared = Shared::DirRequired,
};

}  // namespace pg::sim
