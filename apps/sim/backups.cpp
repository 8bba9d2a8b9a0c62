#include "apps/sim/backups.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/sim/sim_paths.h"
#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "platform/disk_files.h"
#include "platform/farm_lock.h"
#include "platform/game_folder.h"

namespace pg::sim {

const char* const kBackupsUsage =
    "  backups --dir DIR          list the backups of the farm in DIR/Save/Backup: the farm\n"
    "                           before the last restore, then the years from the newest\n";
const char* const kRestoreUsage =
    "  restore --dir DIR --year Y | --undo\n"
    "                           put the backup of year Y (or, with --undo, the farm before\n"
    "                           the last restore) in place; the farm it replaces is kept\n"
    "                           as the backup before the restore\n";

namespace {

struct Refused {
  std::string message;
  int status = 1;
};

struct Options {
  std::filesystem::path dir;
  std::optional<std::int16_t> year;
  bool undo = false;
};

Options ParseOptions(int argc, char** argv, bool restore) {
  CommandLineOptions shared;
  try {
    shared = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  } catch (const std::invalid_argument& error) {
    throw Refused{error.what(), 2};
  }
  if (!shared.dir) throw Refused{"--dir DIR is required", 2};
  Options options{.dir = *shared.dir, .year = std::nullopt, .undo = false};
  for (std::size_t i = 0; i < shared.rest.size(); ++i) {
    const std::string& arg = shared.rest[i];
    if (restore && arg == "--undo") {
      options.undo = true;
    } else if (restore && arg == "--year" && i + 1 < shared.rest.size()) {
      const std::string& text = shared.rest[++i];
      int year = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
      if (error != std::errc{} || end != text.data() + text.size() || year < 1 ||
          year > INT16_MAX) {
        throw Refused{"--year needs a year of 1 or more, not \"" + text + "\"", 2};
      }
      options.year = static_cast<std::int16_t>(year);
    } else {
      throw Refused{"unknown or incomplete option " + arg, 2};
    }
  }
  if (restore && options.year.has_value() == options.undo) {
    throw Refused{"one of --year Y and --undo is required", 2};
  }
  return options;
}

GamePaths ExistingFarm(const Options& options) {
  const GamePaths paths = SimPaths(options.dir);
  if (!std::filesystem::is_directory(paths.saveDir)) {
    throw Refused{options.dir.string() + " holds no Save folder"};
  }
  return paths;
}

std::string Describe(const Backup& backup) {
  const std::string name =
      backup.year ? "year " + std::to_string(*backup.year) : std::string("before restore");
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

int Backups(const Options& options) {
  DiskFiles files;
  const GamePaths paths = ExistingFarm(options);
  const std::vector<Backup> backups = ListBackups(files, paths);
  if (backups.empty()) std::printf("no backups in %s\n", paths.BackupDir().c_str());
  for (const Backup& backup : backups) std::printf("%s\n", Describe(backup).c_str());
  return 0;
}

int Restore(const Options& options) {
  DiskFiles files;
  const GamePaths paths = ExistingFarm(options);
  const std::vector<Backup> backups = ListBackups(files, paths);
  const Backup* chosen = nullptr;
  for (const Backup& backup : backups) {
    if (options.undo ? !backup.year : backup.year == options.year) chosen = &backup;
  }
  if (chosen == nullptr) {
    throw Refused{options.undo ? "there is no farm kept from before a restore"
                               : "there is no backup of year " + std::to_string(*options.year)};
  }
  if (chosen->Farm() == nullptr) throw Refused{"the backup is " + Describe(*chosen)};
  const FarmLock lock(paths);
  if (lock.InUse()) throw Refused{"the farm is open in the game; close the game first"};
  const std::vector<std::filesystem::path> moved = RestoreFarm(files, paths, *chosen->Farm());
  std::printf("restored %s\n", Describe(*chosen).c_str());
  for (const std::filesystem::path& file : moved) {
    std::printf("moved the unreadable farm's %s aside\n", file.c_str());
  }
  if (moved.empty()) {
    std::printf("the farm it replaced is kept in %s\n",
                (paths.BackupDir() / kBeforeRestoreFolder).c_str());
  }
  return 0;
}

int Run(const char* command, int argc, char** argv, bool restore) {
  try {
    const Options options = ParseOptions(argc, argv, restore);
    return restore ? Restore(options) : Backups(options);
  } catch (const Refused& refused) {
    std::fprintf(stderr, "paddock-sim %s: %s\n", command, refused.message.c_str());
    return refused.status;
  } catch (const FileError& error) {
    std::fprintf(stderr, "paddock-sim %s: %s\n", command, error.what());
    return 1;
  }
}

}  // namespace

int RunBackups(int argc, char** argv) {
  return Run("backups", argc, argv, false);
}

int RunRestore(int argc, char** argv) {
  return Run("restore", argc, argv, true);
}

}  // namespace pg::sim
