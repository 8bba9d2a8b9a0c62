/*
 * Keeps the saved farm's files changing together, and tells whether they can be read. A save is
 * first made into each file's bytes, by SaveOf or ReadPendingFile. CommitSave writes those bytes
 * joined into one pending file, then replaces each file and deletes the pending file last, so
 * FinishPendingSave can replay a save cut short. SavedFarmRecord and SavedStable read without
 * writing: they take a restore's pending file, then a save's, before the plain files. The problem
 * checks parse only to catch a DataFileError and return it, the farm and its stable before the
 * kept History.txt and Old.txt.
 */
#include "core/saved_farm.h"

#include <array>

#include "core/data_files.h"
#include "core/old_file.h"
#include "core/program_entry.h"
#include "core/save_game.h"

namespace pg {
namespace {

// Each name is written as a quoted text record ahead of its file's records in the pending file;
// ParsePending tells the sections apart only by comparing the text it reads with these same
// constants.
constexpr const char* kHistorySection = "History.txt";
constexpr const char* kOldSection = "Old.txt";
constexpr const char* kLedgerSection = "Ledger.txt";
constexpr const char* kStartsSection = "Starts.txt";
constexpr const char* kNamesSection = "Names.txt";

// Reads the file whole and runs `parse` over it, giving the reader the path's text so that a
// DataFileError it raises points at this file.
template <typename Parse>
auto ParseFile(FileInterface& files, const std::filesystem::path& path, Parse&& parse) {
  RecordReader reader(path.string(), ReadWholeFile(files, path));
  return parse(reader);
}

// When the file is absent, `result` keeps what it held, so an optional left unset means the file
// was not there.
template <typename Parse, typename Result>
void ParseIfExists(FileInterface& files, const std::filesystem::path& path, Parse&& parse,
                   Result& result) {
  if (files.Exists(path)) result = ParseFile(files, path, parse);
}

// Why the file at `path` cannot be read whole, or nothing when it can or is not there.
template <typename Parse>
std::optional<DataFileError> FileProblem(FileInterface& files, const std::filesystem::path& path,
                                         Parse&& parse) {
  // The parsed value is dropped: only whether parsing throws matters here, and exceptions of other
  // types pass through.
  try {
    if (files.Exists(path)) ParseFile(files, path, parse);
  } catch (const DataFileError& error) {
    return error;
  }
  return std::nullopt;
}

// Two horses entered in one race slot cannot arise in play: the stable window ends the game
// on them, so a farm holding them cannot be played.
void CheckRaceEntries(const std::vector<HorseRecord>& horses, const std::filesystem::path& path) {
  std::array<bool, kRaceSlots + 1> entered{};
  for (const HorseRecord& horse : horses) {
    if (horse.Command < 1 || horse.Command > kRaceSlots) continue;
    if (entered[horse.Command]) {
      throw DataFileError(path.string(), 0,
                          "two horses are entered in race slot " + std::to_string(horse.Command));
    }
    entered[horse.Command] = true;
  }
}

// Records of one kind up to the next section name or the end.
template <typename ReadRecord>
auto ReadSection(RecordReader& reader, ReadRecord&& read) {
  // decltype does not call `read`, so nothing is consumed here. A text record ends the section, as
  // a section name does in the pending file; a name right after another gives an empty vector.
  std::vector<decltype(read(reader))> records;
  while (!reader.AtEnd() && !reader.NextIsText()) records.push_back(read(reader));
  return records;
}

// The pending file as parsed. An unset optional means the section was absent, which differs from a
// section present with no records: the first leaves that file as it is, the second writes it with
// no records.
struct PendingContent {
  FarmState farm;
  std::vector<HorseRecord> horses;
  std::optional<std::vector<YearRecord>> history;
  std::optional<std::vector<HorseRecord>> old;
  std::optional<std::vector<LedgerRecord>> ledger;
  std::optional<std::vector<StartRecord>> starts;
  std::optional<std::vector<TypedName>> names;
};

// The farm record and the stable come first with no name before them. After them each named
// section may appear once, in any order, and a repeated or unknown name fails.
PendingContent ParsePending(RecordReader& reader) {
  PendingContent content;
  content.farm = ReadFarmRecord(reader);
  content.horses = ReadSection(reader, ReadHorseRecord);
  // Checked once all of them are read, so the failure is reported at the last line read.
  if (content.horses.size() > kMaxHorses) {
    reader.Fail(reader.LastLine(), "more than " + std::to_string(kMaxHorses) + " horses");
  }
  while (!reader.AtEnd()) {
    // Taken before the name is read, so that a failure of this section points at its name's line.
    const int line = reader.Line();
    const std::string section = reader.Text("Section");
    if (section == kHistorySection && !content.history) {
      content.history = ReadSection(reader, ReadYearRecord);
      const std::vector<YearRecord>& years = *content.history;
      // History years must rise strictly: years 3, 5, 5 fail when i is 2.
      for (std::size_t i = 1; i < years.size(); ++i) {
        if (years[i].Year <= years[i - 1].Year) reader.Fail(line, "years out of order");
      }
    } else if (section == kOldSection && !content.old) {
      content.old = ReadSection(reader, ReadStoredHorse);
    } else if (section == kLedgerSection && !content.ledger) {
      content.ledger = ReadSection(reader, ReadLedgerRecord);
    } else if (section == kStartsSection && !content.starts) {
      content.starts = ReadSection(reader, ReadStartRecord);
    } else if (section == kNamesSection && !content.names) {
      content.names = ReadSection(reader, ReadTypedName);
    } else {
      reader.Fail(line, "unexpected section " + Excerpt(section));
    }
  }
  return content;
}

// Each stored horse in StoredRecord form, one after another; no horses gives an empty string.
std::string OldFileBytes(const std::vector<HorseRecord>& old, const std::string& fileName) {
  std::string bytes;
  for (const HorseRecord& horse : old) bytes += StoredRecord(horse, fileName);
  return bytes;
}

// The pending file that the next load finishes: a restore's comes before any save's.
std::optional<std::filesystem::path> NextPendingFile(FileInterface& files, const GamePaths& paths) {
  // The restore's pending file is tried first, so while both exist the readers below see the
  // restore's farm.
  for (const std::filesystem::path& file : {paths.RestoringPath(), paths.PendingSavePath()}) {
    if (files.Exists(file)) return file;
  }
  return std::nullopt;
}

}  // namespace

// History, stored horses and ledger are always set, even when empty, so committing this replaces
// those files too; Starts.txt and Names.txt are replaced only when the farm has them.
PendingSave SaveOf(const SavedFarm& saved, const GamePaths& paths) {
  return {
      .farm = FarmFileBytes(saved.farm, paths.FarmPath().string()),
      .horses = HorseFileBytes(saved.horses, paths.HorsePath().string()),
      .history = HistoryFileBytes(saved.history, paths.HistoryPath().string()),
      .old = OldFileBytes(saved.old, paths.OldPath().string()),
      .ledger = LedgerFileBytes(saved.ledger, paths.LedgerPath().string()),
      .starts = saved.starts
                    ? std::optional(StartsFileBytes(*saved.starts, paths.StartsPath().string()))
                    : std::nullopt,
      .names = saved.names ? std::optional(NamesFileBytes(*saved.names, paths.NamesPath().string()))
                           : std::nullopt,
  };
}

// The farm and stable bytes lead with no name before them, as ParsePending expects. Each present
// section gets its name in quotes and CRLF, a text record, then the file's own bytes; an absent
// section writes nothing, not even its name.
std::string PendingSaveBytes(const PendingSave& save) {
  std::string bytes = save.farm + save.horses;
  const auto section = [&bytes](const char* name, const std::optional<std::string>& content) {
    if (!content) return;
    bytes += std::string("\"") + name + "\"\r\n" + *content;
  };
  section(kHistorySection, save.history);
  section(kOldSection, save.old);
  section(kLedgerSection, save.ledger);
  section(kStartsSection, save.starts);
  section(kNamesSection, save.names);
  return bytes;
}

// Farm.txt and Horse.txt are always replaced, the others only when their bytes are given. The
// pending file goes last: a stop before that leaves it in place, and replaying it writes the same
// whole bytes again.
void ApplySave(FileInterface& files, const GamePaths& paths, const PendingSave& save) {
  files.ReplaceAll(paths.FarmPath(), save.farm);
  files.ReplaceAll(paths.HorsePath(), save.horses);
  if (save.history) files.ReplaceAll(paths.HistoryPath(), *save.history);
  if (save.old) files.ReplaceAll(paths.OldPath(), *save.old);
  if (save.ledger) files.ReplaceAll(paths.LedgerPath(), *save.ledger);
  if (save.starts) files.ReplaceAll(paths.StartsPath(), *save.starts);
  if (save.names) files.ReplaceAll(paths.NamesPath(), *save.names);
  files.DeleteFile(paths.PendingSavePath());
}

// The pending file must be whole on disk before any farm file changes; a stop midway could
// otherwise leave Farm.txt new and Horse.txt old, with nothing left to finish them.
void CommitSave(FileInterface& files, const GamePaths& paths, const PendingSave& save) {
  files.ReplaceAll(paths.PendingSavePath(), PendingSaveBytes(save));
  ApplySave(files, paths, save);
}

PendingSave ReadPendingSave(FileInterface& files, const GamePaths& paths) {
  return ReadPendingFile(files, paths, paths.PendingSavePath());
}

// The whole file is parsed before any bytes are made, so a damaged file throws here and the caller
// writes nothing. The bytes are made again from the parsed records by the writers a save uses;
// they are not copied out of the file.
PendingSave ReadPendingFile(FileInterface& files, const GamePaths& paths,
                            const std::filesystem::path& file) {
  const PendingContent content = ParseFile(files, file, ParsePending);
  PendingSave save{
      .farm = FarmFileBytes(content.farm, paths.FarmPath().string()),
      .horses = HorseFileBytes(content.horses, paths.HorsePath().string()),
      .history = std::nullopt,
      .old = std::nullopt,
      .ledger = std::nullopt,
      .starts = std::nullopt,
      .names = std::nullopt,
  };
  if (content.history)
    save.history = HistoryFileBytes(*content.history, paths.HistoryPath().string());
  if (content.old) save.old = OldFileBytes(*content.old, paths.OldPath().string());
  if (content.ledger) save.ledger = LedgerFileBytes(*content.ledger, paths.LedgerPath().string());
  if (content.starts) save.starts = StartsFileBytes(*content.starts, paths.StartsPath().string());
  if (content.names) save.names = NamesFileBytes(*content.names, paths.NamesPath().string());
  return save;
}

// No pending file means no save was cut short. Otherwise the read throws on a damaged file before
// ApplySave writes anything.
void FinishPendingSave(FileInterface& files, const GamePaths& paths) {
  if (!files.Exists(paths.PendingSavePath())) return;
  ApplySave(files, paths, ReadPendingSave(files, paths));
}

// A pending file's farm wins over Farm.txt, since that is the one the next load puts in place.
std::optional<FarmState> SavedFarmRecord(FileInterface& files, const GamePaths& paths) {
  if (const std::optional<std::filesystem::path> pending = NextPendingFile(files, paths))
    return ParseFile(files, *pending, ParsePending).farm;
  if (!files.Exists(paths.FarmPath())) return std::nullopt;
  return ParseFile(files, paths.FarmPath(), ParseFarmFile);
}

std::vector<HorseRecord> SavedStable(FileInterface& files, const GamePaths& paths,
                                     const FarmState& farm) {
  // Checked before any pending file: a bankrupt farm has no stable even when a pending file holds
  // one.
  if (IsBankruptMark(farm)) return {};
  if (const std::optional<std::filesystem::path> pending = NextPendingFile(files, paths))
    return ParseFile(files, *pending, ParsePending).horses;
  if (!files.Exists(paths.HorsePath())) return {};
  return ParseFile(files, paths.HorsePath(), ParseHorseFile);
}

SavedFarm ReadFarmFolder(FileInterface& files, const std::filesystem::path& folder) {
  SavedFarm saved;
  // The folder stands as the save directory of these paths; no data directory is given.
  const GamePaths in{.dataDir = {}, .saveDir = folder};
  // All four files are checked before any is parsed, so a missing file is reported ahead of a
  // damaged one.
  for (const std::filesystem::path& path :
       {in.FarmPath(), in.HorsePath(), in.OldPath(), in.HistoryPath()}) {
    if (!files.Exists(path)) throw DataFileError(path.string(), 0, "the file is missing");
  }
  saved.farm = ParseFile(files, in.FarmPath(), ParseFarmFile);
  saved.horses = ParseFile(files, in.HorsePath(), ParseHorseFile);
  // Race slots are checked on the stable alone, as FarmFilesProblem checks them for the game's own
  // files.
  CheckRaceEntries(saved.horses, in.HorsePath());
  saved.old = ParseFile(files, in.OldPath(), ParseOldFile);
  saved.history = ParseFile(files, in.HistoryPath(), ParseHistoryFile);
  saved.ledger = ReadLedger(files, in).records;
  // Starts and names stay unset when their file is absent.
  ParseIfExists(files, in.StartsPath(), ParseStartsFile, saved.starts);
  ParseIfExists(files, in.NamesPath(), ParseNamesFile, saved.names);
  return saved;
}

std::optional<DataFileError> FarmFilesProblem(FileInterface& files, const GamePaths& paths) {
  try {
    // Only a save's pending file is looked at. When it is there, its farm and stable stand in for
    // Farm.txt and Horse.txt, which are then not read.
    std::optional<PendingContent> pending;
    ParseIfExists(files, paths.PendingSavePath(), ParsePending, pending);
    std::vector<HorseRecord> horses;
    if (pending) {
      horses = pending->horses;
    } else if (!files.Exists(paths.FarmPath())) {
      // A first run may find the stored horses of an earlier farm, never a stable or a past.
      for (const std::filesystem::path& path : {paths.HorsePath(), paths.HistoryPath()}) {
        // Old.txt is not in the list, so stored horses alone pass. The problem is returned rather
        // than thrown, which skips the race check below.
        if (files.Exists(path)) {
          return DataFileError(
              paths.FarmPath().string(), 0,
              "the file is missing while " + path.filename().string() + " is there");
        }
      }
    } else {
      // The Horse.txt of a bankrupt mark is left unparsed, since the next load starts over without
      // it.
      const FarmState farm = ParseFile(files, paths.FarmPath(), ParseFarmFile);
      if (!IsBankruptMark(farm)) ParseIfExists(files, paths.HorsePath(), ParseHorseFile, horses);
    }
    // The error names the file the horses came from. With no farm at all the list is empty and
    // nothing can clash.
    CheckRaceEntries(horses, pending ? paths.PendingSavePath() : paths.HorsePath());
  } catch (const DataFileError& error) {
    return error;
  }
  return std::nullopt;
}

std::optional<DataFileError> OldFileProblem(FileInterface& files, const GamePaths& paths) {
  return FileProblem(files, paths.OldPath(), ParseOldFile);
}

std::optional<DataFileError> HistoryFileProblem(FileInterface& files, const GamePaths& paths) {
  return FileProblem(files, paths.HistoryPath(), ParseHistoryFile);
}

std::vector<DataFileError> KeptFileProblems(FileInterface& files, const GamePaths& paths) {
  std::optional<PendingContent> pending;
  // A damaged pending file leaves `pending` unset, so both kept files are then checked.
  try {
    ParseIfExists(files, paths.PendingSavePath(), ParsePending, pending);
  } catch (const DataFileError&) {
    // The farm itself cannot be read: FarmFilesProblem tells.
  }
  std::vector<DataFileError> problems;
  // A file the pending file holds a section for will be replaced whole, so its present content is
  // not looked at.
  if (!pending || !pending->history) {
    if (auto problem = HistoryFileProblem(files, paths)) problems.push_back(std::move(*problem));
  }
  if (!pending || !pending->old) {
    if (auto problem = OldFileProblem(files, paths)) problems.push_back(std::move(*problem));
  }
  return problems;
}

// Only one problem is returned: the farm's own, else History.txt's, else Old.txt's.
std::optional<DataFileError> SavedFarmProblem(FileInterface& files, const GamePaths& paths) {
  if (std::optional<DataFileError> problem = FarmFilesProblem(files, paths)) return problem;
  std::vector<DataFileError> kept = KeptFileProblems(files, paths);
  if (kept.empty()) return std::nullopt;
  return kept.front();
}

}  // namespace pg
