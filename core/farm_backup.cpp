#include "core/farm_backup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "core/data_files.h"

namespace pg {
namespace {

// The files of a farm, Farm.txt last: its presence marks a copy as whole.
constexpr const char* kFarmFiles[] = {"History.txt", "Old.txt", "Horse.txt", "Farm.txt"};

std::optional<std::int16_t> YearOfFolder(const std::string& name) {
  if (name.empty() || name.size() > 5) return std::nullopt;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int year = std::stoi(name);
  if (year < 1 || year > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(year);
}

Backup ReadBackup(FileInterface& files, const GamePaths& paths, const std::string& folder,
                  std::optional<std::int16_t> year) {
  try {
    SavedFarm farm = ReadFarmFolder(files, paths.BackupDir() / folder);
    // A yearly backup holds the farm as it began that year.
    if (year && (farm.farm.Year != *year || farm.farm.Week != 0)) {
      throw DataFileError((paths.BackupDir() / folder / "Farm.txt").string(), 1,
                          "the farm is not at the start of year " + std::to_string(*year));
    }
    return {folder, year, std::move(farm)};
  } catch (const DataFileError& error) {
    return {folder, year, error};
  }
}

// Farm.txt goes first, so that a removal cut short leaves no copy that looks whole.
void RemoveBackup(FileInterface& files, const std::filesystem::path& folder) {
  if (files.Exists(folder / "Farm.txt")) files.DeleteFile(folder / "Farm.txt");
  for (const std::string& name : files.List(folder)) files.DeleteFile(folder / name);
  files.DeleteFile(folder);
}

void MakeFolder(FileInterface& files, const std::filesystem::path& folder) {
  if (!files.Exists(folder)) files.MakeDir(folder);
}

// Save/Damaged/Horse-20261213-203508.txt for Save/Horse.txt moved aside at that moment.
std::filesystem::path DamagedName(FileInterface& files, const GamePaths& paths,
                                  const std::filesystem::path& file, const std::string& stamp) {
  const std::string base = file.stem().string() + "-" + stamp;
  std::filesystem::path target = paths.DamagedDir() / (base + file.extension().string());
  for (int n = 2; files.Exists(target); ++n) {
    target = paths.DamagedDir() / (base + "-" + std::to_string(n) + file.extension().string());
  }
  return target;
}

std::string DamagedStamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
}

}  // namespace

std::string YearFolderName(std::int16_t year) {
  char name[8];
  std::snprintf(name, sizeof name, "%04d", static_cast<int>(year));
  return name;
}

std::vector<Backup> ListBackups(FileInterface& files, const GamePaths& paths) {
  std::vector<Backup> backups;
  std::vector<std::pair<std::int16_t, std::string>> years;
  for (const std::string& name : files.List(paths.BackupDir())) {
    if (name == kBeforeRestoreFolder) {
      backups.push_back(ReadBackup(files, paths, name, std::nullopt));
    } else if (const std::optional<std::int16_t> year = YearOfFolder(name)) {
      years.emplace_back(*year, name);
    }
  }
  std::sort(years.rbegin(), years.rend());
  for (const auto& [year, name] : years) backups.push_back(ReadBackup(files, paths, name, year));
  return backups;
}

std::optional<Backup> NewestValidBackup(FileInterface& files, const GamePaths& paths) {
  for (Backup& backup : ListBackups(files, paths)) {
    if (backup.year && backup.Farm()) return std::move(backup);
  }
  return std::nullopt;
}

void WriteBackup(FileInterface& files, const GamePaths& paths, const std::string& folder) {
  const std::filesystem::path target = paths.BackupDir() / folder;
  // Read whole before the copy is touched: a file that vanished or cannot be read stops here.
  std::vector<std::string> contents;
  for (const char* name : kFarmFiles) {
    const std::filesystem::path source = paths.Save(name);
    const bool required = std::string_view(name) == "Farm.txt";
    contents.push_back(required || files.Exists(source) ? ReadWholeFile(files, source) : "");
  }
  MakeFolder(files, paths.BackupDir());
  MakeFolder(files, target);
  if (files.Exists(target / "Farm.txt")) files.DeleteFile(target / "Farm.txt");
  for (std::size_t i = 0; i < std::size(kFarmFiles); ++i) {
    files.ReplaceAll(target / kFarmFiles[i], contents[i]);
  }
  ReadFarmFolder(files, target);
}

std::optional<std::string> BackUpFarmYear(FileInterface& files, const GamePaths& paths,
                                          std::int16_t year) {
  try {
    WriteBackup(files, paths, YearFolderName(year));
    // Newest means nearest before the farm's year. Years after it are left from a farm played
    // on before a restore, or from one that went bankrupt: they go first, the farthest first.
    std::vector<Backup> yearly;
    for (Backup& backup : ListBackups(files, paths)) {
      if (backup.year) yearly.push_back(std::move(backup));
    }
    const auto rank = [year](const Backup& backup) {
      return *backup.year <= year ? std::pair(0, year - *backup.year)
                                  : std::pair(1, *backup.year - year);
    };
    std::stable_sort(yearly.begin(), yearly.end(),
                     [&](const Backup& a, const Backup& b) { return rank(a) < rank(b); });
    int kept = 0;
    for (const Backup& backup : yearly) {
      if (backup.Farm() && kept < kKeptBackupYears) {
        ++kept;
        continue;
      }
      RemoveBackup(files, paths.BackupDir() / backup.folder);
    }
  } catch (const FileError& error) {
    return error.what();
  } catch (const DataFileError& error) {
    return error.file + ":" + std::to_string(error.line) + ": " + error.message;
  }
  return std::nullopt;
}

std::string BackupFaultText(const std::string& fault) {
  return QCoreApplication::translate(
             "FarmBackup", "今年のバックアップを作れませんでした。牧場はこのまま続けられます。\n%1")
      .arg(QString::fromStdString(fault))
      .toStdString();
}

std::vector<std::filesystem::path> RestoreFarm(FileInterface& files, const GamePaths& paths,
                                               const SavedFarm& backup) {
  const PendingSave save = SaveOf(backup, paths);
  if (!SavedFarmProblem(files, paths)) {
    FinishPendingSave(files, paths);
    if (files.Exists(paths.FarmPath())) WriteBackup(files, paths, kBeforeRestoreFolder);
    CommitSave(files, paths, save);
    return {};
  }
  // The farm in place cannot be read. Its pending file goes aside first, so that the new one
  // can take its name; the other files go once the new one is whole, so that a stop between
  // the steps leaves either the old files or a save that the next load finishes.
  const std::string stamp = DamagedStamp();
  std::vector<std::filesystem::path> moved;
  const auto moveAside = [&](const std::filesystem::path& file) {
    if (!files.Exists(file)) return;
    MakeFolder(files, paths.DamagedDir());
    moved.push_back(DamagedName(files, paths, file, stamp));
    files.Rename(file, moved.back());
  };
  moveAside(paths.PendingSavePath());
  files.ReplaceAll(paths.PendingSavePath(), PendingSaveBytes(save));
  for (const std::filesystem::path& file :
       {paths.FarmPath(), paths.HorsePath(), paths.OldPath(), paths.HistoryPath()}) {
    moveAside(file);
  }
  ApplySave(files, paths, save);
  return moved;
}

std::vector<std::filesystem::path> MoveAside(FileInterface& files, const GamePaths& paths,
                                             std::initializer_list<std::filesystem::path> saved) {
  const std::string stamp = DamagedStamp();
  std::vector<std::filesystem::path> moved;
  for (const std::filesystem::path& file : saved) {
    if (!files.Exists(file)) continue;
    MakeFolder(files, paths.DamagedDir());
    moved.push_back(DamagedName(files, paths, file, stamp));
    files.Rename(file, moved.back());
  }
  return moved;
}

}  // namespace pg
