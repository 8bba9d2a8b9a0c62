#pragma once
// The saved farm as one whole: Farm.txt, Horse.txt, Old.txt and History.txt of a folder, the
// pending file through which several of them change together, and the check that tells
// whether a farm can be read before anything of it is used.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/farm_history.h"
#include "core/farm_state.h"
#include "core/horse_record.h"
#include "core/money_ledger.h"
#include "core/platform.h"
#include "core/race_starts.h"
#include "core/record_format.h"
#include "core/typed_names.h"

namespace pg {

// The four files of a farm as the game reads them.
struct SavedFarm {
  FarmState farm;
  std::vector<HorseRecord> horses;
  std::vector<HorseRecord> old;  // the stored horses, their 13 fields filled
  std::vector<YearRecord> history;
  // Ledger.txt, which a farm kept before the ledger existed lacks: none then, and none when it
  // cannot be read, so that a restore begins the farm's ledger afresh.
  std::vector<LedgerRecord> ledger;
  std::optional<std::vector<StartRecord>> starts;  // none in a backup made before the file began
  std::optional<std::vector<TypedName>> names;     // none where no name was typed in English
};

// A save to make whole, as the files' bytes: the farm and its stable always, the history and
// the stored horses and the starts when they change with them.
struct PendingSave {
  std::string farm;
  std::string horses;
  std::optional<std::string> history;
  std::optional<std::string> old;
  std::optional<std::string> ledger;
  std::optional<std::string> starts;
  std::optional<std::string> names;
};

// The bytes of each file of a farm, for putting it in place whole.
PendingSave SaveOf(const SavedFarm& saved, const GamePaths& paths);

// The pending file: the farm record, the stable, then for each other file a record holding
// only its name as text, followed by that file's records.
std::string PendingSaveBytes(const PendingSave& save);

// Writes the pending file, each file through the atomic replace, then removes the pending
// file: a stop at any moment leaves the files as they were or a pending file that the next
// load finishes.
void CommitSave(FileInterface& files, const GamePaths& paths, const PendingSave& save);
// The second half alone, for a caller that has written the pending file itself.
void ApplySave(FileInterface& files, const GamePaths& paths, const PendingSave& save);

// Reads the pending file of a save cut short; throws DataFileError when it is damaged.
PendingSave ReadPendingSave(FileInterface& files, const GamePaths& paths);
// The same for a pending file under another name (a restore's).
PendingSave ReadPendingFile(FileInterface& files, const GamePaths& paths,
                            const std::filesystem::path& file);
// Finishes a save cut short, if there is one. A damaged pending file throws DataFileError and
// nothing is written.
void FinishPendingSave(FileInterface& files, const GamePaths& paths);

// The farm record the game loads at its next start, read without writing anything: that of a
// restore or a save cut short while its pending file is there, else Farm.txt; nothing when no farm
// is saved yet. Throws DataFileError for a file that cannot be read.
std::optional<FarmState> SavedFarmRecord(FileInterface& files, const GamePaths& paths);
// The stable that goes with `farm` (as SavedFarmRecord read it), read without writing anything:
// none for a farm marked bankrupt, which starts over; else that of a restore or a save cut
// short, else
// Horse.txt, or none without one.
std::vector<HorseRecord> SavedStable(FileInterface& files, const GamePaths& paths,
                                     const FarmState& farm);

// Reads the farm kept in `folder` (a backup): all four files must be there, and Starts.txt and
// Names.txt are read when they are. Throws
// DataFileError for the first that cannot be read as the game would load it.
SavedFarm ReadFarmFolder(FileInterface& files, const std::filesystem::path& folder);

// Why the farm itself cannot be played, or nothing when it can: the pending file, else
// Farm.txt and its stable Horse.txt. A folder with no farm yet is a new farm, and can be
// played, unless a stable or a history is there without its Farm.txt.
std::optional<DataFileError> FarmFilesProblem(FileInterface& files, const GamePaths& paths);

// Why Old.txt, the stored horses, or History.txt, the farm's past, cannot be read, or nothing
// when it can or is not there. The farm plays on without them: what needs one says so when
// used, and nothing writes a file that cannot be read.
std::optional<DataFileError> OldFileProblem(FileInterface& files, const GamePaths& paths);
std::optional<DataFileError> HistoryFileProblem(FileInterface& files, const GamePaths& paths);

// History.txt and Old.txt as the next load keeps them (those a pending file replaces are
// not looked at): why each that cannot be read cannot, History.txt first.
std::vector<DataFileError> KeptFileProblems(FileInterface& files, const GamePaths& paths);

// Why the saved farm of Save/ cannot be taken whole, its four files and the pending file, or
// nothing when it can: FarmFilesProblem, then KeptFileProblems.
std::optional<DataFileError> SavedFarmProblem(FileInterface& files, const GamePaths& paths);

}  // namespace pg
