#pragma once
// Save/Old.txt: the horses stored at retirement for the exhibition races, one record of 13
// fields per horse (Id, Name, SP, ST, Temper, Guts, Style, Races, Results[0..3], Prize), in
// the order they were stored. The file only ever grows.

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/horse_record.h"
#include "core/record_format.h"

namespace pg {

// The stored horses of the file, in file order; only the 13 stored fields are filled. Throws
// DataFileError naming the line of anything malformed.
std::vector<HorseRecord> ParseOldFile(RecordReader& reader);
// One stored horse, leaving the reader after it.
HorseRecord ReadStoredHorse(RecordReader& reader);
// One horse's record, CR LF included.
std::string StoredRecord(const HorseRecord& horse, const std::string& fileName);

// Every stored horse of Save/Old.txt, or nothing when the file does not exist. A bad file
// is reported to the player and ends the program.
std::optional<std::vector<HorseRecord>> LoadStoredHorses(Game& game);

// The bytes of Old.txt with the horse's stored fields added as one record, the earlier records
// byte for byte as they were, for the save that retires the horse to write with the stable.
// When Old.txt cannot be read, the player is told which file and line, and there is nothing to
// write: the file stays as it is for the player to repair or restore.
std::optional<std::string> OldFileWithHorse(Game& game, const HorseRecord& horse);

}  // namespace pg
