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

// Appends the horse's stored fields as one record, creating the file when needed. The file is
// replaced whole and atomically, the earlier records byte for byte as they were, so a crash
// leaves either the old file or the old file plus the whole new record.
void StoreHorse(Game& game, const HorseRecord& horse);

}  // namespace pg
