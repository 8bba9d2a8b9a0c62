#include "core/farm_backup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "core/data_files.h"
#include "core/race_starts.h"
#include "core/typed_names.h"

namespace pg {
namespace {

// The files of a farm, Farm.txt last: its presence marks a copy as whole.
constexpr const char* kFarmFiles[] = {"Ledger.txt", "History.txt", "Old.txt", "Horse.txt",
                                      "Farm.txt"};

// The files a farm may be without, copied when they read whole: one that cannot be read stays
// where it is for the player to repair, and must not cost the farm its backup.
// The path is a plain function, not a pointer to GamePaths' member: GCC 12 with
// -fsanitize=undefined called the wrong member through an indexed table of those.
struct SideFile {
  std::filesystem::path (*path)(const GamePaths&);
  bool (*readsWhole)(FileInterface&, const GamePaths&);
};
constexpr SideFile kSideFiles[] = {
    {[](const GamePaths& paths) { return paths.StartsPath(); },
     [](FileInterface& files, const GamePaths& paths) {
       return std::holds_alternative<std::vector<StartRecord>>(ReadStarts(files, paths));
     }},
    {[](const GamePaths& paths) { return paths.NamesPath(); },
     [](FileInterface& files, const GamePaths& paths) {
       return !ReadTypedNames(files, paths).damage;
     }},
};
// A replaced farm's folder: the prefix, then the date and time of the restore, and a number
// from 2 on when a restore in the same second took that name. Older versions kept one farm,
// under the prefix alone.
constexpr std::string_view kReplacedPrefix = "BeforeRestore";
constexpr const char* kStampFormat = "yyyyMMdd-HHmmss";

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::int16_t> YearOfFolder(const std::string& name) {
  if (name.size() != 4 || !AllDigits(name)) return std::nullopt;
  const int year = std::stoi(name);
  if (year < 1) return std::nullopt;
  return static_cast<std::int16_t>(year);
}

// Orders replaced farms by the time of their restore; the undated folder of older versions
// comes before every dated one.
struct ReplacedKey {
  std::string stamp;
  int number = 0;
  auto operator<=>(const ReplacedKey&) const = default;
};

std::optional<ReplacedKey> ReplacedKeyOfFolder(std::string_view name) {
  if (name == kReplacedPrefix) return ReplacedKey{};
  if (!name.starts_with(kReplacedPrefix) || name.size() < kReplacedPrefix.size() + 16)
    return std::nullopt;
  const std::string_view stamp = name.substr(kReplacedPrefix.size() + 1, 15);
  const std::string_view rest = name.substr(kReplacedPrefix.size() + 16);
  if (name[kReplacedPrefix.size()] != '-' || !AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' ||
      !AllDigits(stamp.substr(9)))
    return std::nullopt;
  if (rest.empty()) return ReplacedKey{std::string(stamp), 1};
  if (rest[0] != '-' || rest.size() > 4 || !AllDigits(rest.substr(1))) return std::nullopt;
  return ReplacedKey{std::string(stamp), std::stoi(std::string(rest.substr(1)))};
}

std::string ReplacedAtText(const ReplacedKey& key) {
  if (key.stamp.empty()) return {};
  return QDateTime::fromString(QString::fromStdString(key.stamp), QLatin1String(kStampFormat))
      .toString(QStringLiteral("yyyy-MM-dd HH:mm"))
      .toStdString();
}

Backup ReadBackup(FileInterface& files, const GamePaths& paths, const std::string& folder,
                  std::optional<std::int16_t> year, std::string replacedAt) {
  try {
    SavedFarm farm = ReadFarmFolder(files, paths.BackupDir() / folder);
    // A yearly backup holds the farm as it began that year.
    if (year && (farm.farm.Year != *year || farm.farm.Week != 0)) {
      throw DataFileError((paths.BackupDir() / folder / "Farm.txt").string(), 1,
                          "the farm is not at the start of year " + std::to_string(*year));
    }
    return {folder, year, std::move(replacedAt), std::move(farm)};
  } catch (const DataFileError& error) {
    return {folder, year, std::move(replacedAt), error};
  }
}

// Removes only what the game writes into a backup folder, Farm.txt first so that a removal cut
// short leaves no copy that looks whole, then the folder once nothing else is in it. A link is
// never followed and nothing else is looked into: a folder the game did not make, or one that
// holds anything more, stays.
void RemoveBackup(FileInterface& files, const GamePaths& paths, const std::string& name) {
  const std::filesystem::path folder = paths.BackupDir() / name;
  if (files.Kind(paths.BackupDir()) != FileKind::Folder || files.Kind(folder) != FileKind::Folder) {
    return;
  }
  const auto removeWritten = [&](const std::string& file) {
    for (const std::filesystem::path& path : {folder / file, folder / (file + ".tmp")}) {
      if (files.Kind(path) == FileKind::File) files.DeleteFile(path);
    }
  };
  // Farm.txt first, so that a removal cut short leaves no copy that looks whole.
  for (auto file = std::rbegin(kFarmFiles); file != std::rend(kFarmFiles); ++file)
    removeWritten(*file);
  for (const SideFile& side : kSideFiles) removeWritten(side.path(paths).filename().string());
  if (files.List(folder).empty()) files.DeleteFile(folder);
}

void MakeFolder(FileInterface& files, const std::filesystem::path& folder) {
  if (!files.Exists(folder)) files.MakeDir(folder);
}

// Save/Damaged/Horse-20261213-203508.txt for Save/Horse.txt moved aside at that moment.
std::filesystem::path DamagedName(FileInterface& files, const GamePaths& paths,
                                  const std::filesystem::path& file, const std::string& stamp) {
  const std::string base = file.stem().string() + "-" + stamp;
  std::filesystem::path target = paths.DamagedDir() / (base + file.extension().string());
  for (int n = 2; files.Kind(target) != FileKind::Missing; ++n) {
    target = paths.DamagedDir() / (base + "-" + std::to_string(n) + file.extension().string());
  }
  return target;
}

std::string NowStamp() {
  return QDateTime::currentDateTime().toString(QLatin1String(kStampFormat)).toStdString();
}

// A new folder name for the farm a restore replaces now.
std::string NewReplacedFolder(FileInterface& files, const GamePaths& paths) {
  const std::string base = std::string(kReplacedPrefix) + "-" + NowStamp();
  std::string name = base;
  for (int n = 2; files.Kind(paths.BackupDir() / name) != FileKind::Missing; ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

struct Move {
  std::filesystem::path from;
  std::filesystem::path to;
};

// Moves every file of the farm in Save into Save/Damaged, each move recorded as it is made, so
// that a failure can put them back.
void MoveFarmAside(FileInterface& files, const GamePaths& paths, std::vector<Move>& moves) {
  const std::string stamp = NowStamp();
  for (const std::filesystem::path& file :
       {paths.PendingSavePath(), paths.FarmPath(), paths.HorsePath(), paths.OldPath(),
        paths.HistoryPath(), paths.LedgerPath()}) {
    if (!files.Exists(file)) continue;
    MakeFolder(files, paths.DamagedDir());
    const std::filesystem::path target = DamagedName(files, paths, file, stamp);
    files.Rename(file, target);
    moves.push_back({file, target});
  }
}

// Past the pending file the restore is made: a file that cannot be replaced now is replaced by
// the next load, which finishes the pending file as it finishes any save cut short.
void ApplyMadeRestore(FileInterface& files, const GamePaths& paths, const PendingSave& save) {
  try {
    ApplySave(files, paths, save);
  } catch (const FileError&) {
  }
}

void DropReplacedFarms(FileInterface& files, const GamePaths& paths,
                       const std::vector<Backup>& dropped) {
  for (const Backup& backup : dropped) {
    try {
      RemoveBackup(files, paths, backup.folder);
    } catch (const FileError&) {
      // The restore is made; a farm that could not be removed is merely kept longer.
    }
  }
}

// The restore over a farm that cannot be read. The new farm is written first under its own
// name, so that a full disk stops the restore before anything moves; then the unreadable files
// go aside, and the new file takes the pending file's name only once they all have. A stop on
// the way leaves every file in Save or in Save/Damaged, and the restoring file, with which the
// next start finishes the step (FinishCutShortRestore).
RestoreResult ReplaceUnreadableFarm(FileInterface& files, const GamePaths& paths,
                                    const PendingSave& save) {
  files.ReplaceAll(paths.RestoringPath(), PendingSaveBytes(save));
  const bool hadDamagedFolder = files.Exists(paths.DamagedDir());
  std::vector<Move> moves;
  try {
    MoveFarmAside(files, paths, moves);
    files.Rename(paths.RestoringPath(), paths.PendingSavePath());
  } catch (const FileError&) {
    // Undone, the restoring file first, so that the next start cannot finish a restore that
    // was reported as failed.
    files.DeleteFile(paths.RestoringPath());
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
      files.Rename(move->to, move->from);
    if (!hadDamagedFolder && files.Kind(paths.DamagedDir()) == FileKind::Folder &&
        files.List(paths.DamagedDir()).empty()) {
      files.DeleteFile(paths.DamagedDir());
    }
    throw;
  }
  ApplyMadeRestore(files, paths, save);
  RestoreResult result;
  for (const Move& move : moves) result.movedAside.push_back(move.to);
  return result;
}

}  // namespace

std::string YearFolderName(std::int16_t year) {
  char name[8];
  std::snprintf(name, sizeof name, "%04d", static_cast<int>(year));
  return name;
}

std::vector<Backup> ListBackups(FileInterface& files, const GamePaths& paths) {
  std::vector<std::pair<ReplacedKey, std::string>> replaced;
  std::vector<std::pair<std::int16_t, std::string>> years;
  for (const std::string& name : files.List(paths.BackupDir())) {
    if (files.Kind(paths.BackupDir() / name) != FileKind::Folder) continue;
    if (const std::optional<ReplacedKey> key = ReplacedKeyOfFolder(name)) {
      replaced.emplace_back(*key, name);
    } else if (const std::optional<std::int16_t> year = YearOfFolder(name)) {
      years.emplace_back(*year, name);
    }
  }
  std::sort(replaced.rbegin(), replaced.rend());
  std::sort(years.rbegin(), years.rend());
  std::vector<Backup> backups;
  for (const auto& [key, name] : replaced) {
    backups.push_back(ReadBackup(files, paths, name, std::nullopt, ReplacedAtText(key)));
  }
  for (const auto& [year, name] : years) {
    backups.push_back(ReadBackup(files, paths, name, year, {}));
  }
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
  std::vector<std::optional<std::string>> sides;
  for (const SideFile& side : kSideFiles) {
    const std::filesystem::path source = side.path(paths);
    const bool kept = files.Exists(source) && side.readsWhole(files, paths);
    sides.push_back(kept ? std::optional(ReadWholeFile(files, source)) : std::nullopt);
  }
  MakeFolder(files, paths.BackupDir());
  const FileKind kind = files.Kind(target);
  if (kind == FileKind::Missing) {
    files.MakeDir(target);
  } else if (kind != FileKind::Folder) {
    // A link or a file under a backup's name is not the game's: it is left alone.
    throw FileError("not a folder the game made: " + target.string());
  }
  if (files.Kind(target / "Farm.txt") == FileKind::File) files.DeleteFile(target / "Farm.txt");
  for (std::size_t i = 0; i < std::size(kSideFiles); ++i) {
    const std::filesystem::path copy = target / kSideFiles[i].path(paths).filename();
    if (sides[i]) {
      files.ReplaceAll(copy, *sides[i]);
    } else if (files.Exists(copy)) {
      files.DeleteFile(copy);
    }
  }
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
      RemoveBackup(files, paths, backup.folder);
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

std::vector<Backup> ReplacedFarmsToDrop(FileInterface& files, const GamePaths& paths) {
  const bool kept = !SavedFarmProblem(files, paths) &&
                    (files.Exists(paths.FarmPath()) || files.Exists(paths.PendingSavePath()));
  if (!kept) return {};
  std::vector<Backup> dropped;
  int keep = kKeptReplacedFarms - 1;
  for (Backup& backup : ListBackups(files, paths)) {
    if (backup.year) continue;
    if (backup.Farm() && keep > 0) {
      --keep;
    } else {
      dropped.push_back(std::move(backup));
    }
  }
  return dropped;
}

RestoreResult RestoreFarm(FileInterface& files, const GamePaths& paths, const SavedFarm& backup) {
  FinishCutShortRestore(files, paths);
  const PendingSave save = SaveOf(backup, paths);
  if (SavedFarmProblem(files, paths)) return ReplaceUnreadableFarm(files, paths, save);
  FinishPendingSave(files, paths);
  RestoreResult result;
  result.dropped = ReplacedFarmsToDrop(files, paths);
  if (files.Exists(paths.FarmPath())) {
    const std::string folder = NewReplacedFolder(files, paths);
    try {
      WriteBackup(files, paths, folder);
      files.ReplaceAll(paths.PendingSavePath(), PendingSaveBytes(save));
    } catch (const FileError&) {
      RemoveBackup(files, paths, folder);
      throw;
    } catch (const DataFileError&) {
      RemoveBackup(files, paths, folder);
      throw;
    }
    result.keptAs = folder;
  } else {
    files.ReplaceAll(paths.PendingSavePath(), PendingSaveBytes(save));
  }
  ApplyMadeRestore(files, paths, save);
  DropReplacedFarms(files, paths, result.dropped);
  return result;
}

void FinishCutShortRestore(FileInterface& files, const GamePaths& paths) {
  if (!files.Exists(paths.RestoringPath())) return;
  const PendingSave save = ReadPendingFile(files, paths, paths.RestoringPath());
  std::vector<Move> moves;
  MoveFarmAside(files, paths, moves);
  files.Rename(paths.RestoringPath(), paths.PendingSavePath());
  ApplySave(files, paths, save);
}

std::vector<std::filesystem::path> MoveAside(FileInterface& files, const GamePaths& paths,
                                             std::initializer_list<std::filesystem::path> saved) {
  const std::string stamp = NowStamp();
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
