#pragma once
// Save/Names.txt: the names an English player typed for the farm's horses, in Latin letters as
// typed, beside the katakana the other files keep for them. One record per horse: its number,
// the Latin name, and the katakana it was stored under. The katakana ties a record to the horse
// as Horse.txt and Old.txt know it, so that a horse renamed since, or a horse of a later farm
// under a number used again, never shows a name typed for another.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "core/record_format.h"

namespace pg {

struct TypedName {
  std::int16_t HorseId = 0;
  std::string Latin;     // as the player typed it: "Storm Cat"
  std::string Katakana;  // as Horse.txt keeps it: "ストームキャット"

  bool operator==(const TypedName&) const = default;
};

// The farm's typed names in memory. A file that could not be read is left as it is on disk,
// never rewritten, and its horses read in the katakana until it is repaired.
struct TypedNames {
  std::vector<TypedName> records;
  std::optional<DataFileError> damage;
  // The file is there, or a name has been typed since it was read: the save writes it.
  bool kept = false;

  // The name typed for the horse that Horse.txt or Old.txt calls `katakana`, the latest one
  // typed when two horses were stored under the same katakana.
  std::optional<std::string> LatinFor(std::string_view katakana) const;
  // Naming horse `id`: in Latin letters, or, without them, in katakana, which drops a name
  // typed for it before.
  void Name(std::int16_t id, std::optional<std::string> latin, const std::string& katakana);
};

TypedName ReadTypedName(RecordReader& reader);
std::string NamesFileBytes(std::span<const TypedName> records, const std::string& fileName);
// Checks the file whole: a bad field, a name of other than Latin letters, a record cut short
// or a horse named twice throw DataFileError.
std::vector<TypedName> ParseNamesFile(RecordReader& reader);

// The names as the game keeps them: the records of the file, none without one, or why it cannot
// be read.
TypedNames ReadTypedNames(FileInterface& files, const GamePaths& paths);

// The bytes a save writes: none for a damaged file, and none while no name has been typed and
// the file is not there, so that a farm named in Japanese has no file.
std::optional<std::string> TypedNamesBytes(const TypedNames& names, const GamePaths& paths);

}  // namespace pg
