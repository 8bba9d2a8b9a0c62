#pragma once
// Reading one of the game's text files whole, and what the game does when a file is bad:
// it tells the player which file and which line, and ends without writing anything.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/game.h"
#include "core/record_format.h"

namespace pg {

// The file's bytes; a file that exists but cannot be read is a DataFileError.
std::string ReadWholeFile(FileInterface& files, const std::filesystem::path& path);

// "Save/Horse.txt の 3 行目": where the error is, as the player is told; the file alone for an
// error of the whole file.
std::string PlaceOf(const DataFileError& error);
// Which file and line is wrong and why, for the player.
std::string BadFileText(const DataFileError& error);

// Tells the player which file and line is wrong, then ends the program. Nothing is saved,
// so the saved game stays as it was for the player to repair or restore.
[[noreturn]] void EndOnBadDataFile(Game& game, const DataFileError& error);

// Parses the file at `path` with parse(RecordReader&) and returns its result; a bad file
// ends the program through EndOnBadDataFile. A missing file cannot be read, so it is bad
// too: a file the game can do without is read through ReadDataFileIfExists.
template <typename Parse>
auto ReadDataFile(Game& game, const std::filesystem::path& path, Parse&& parse) {
  try {
    RecordReader reader(path.string(), ReadWholeFile(game.platform.files, path));
    return std::forward<Parse>(parse)(reader);
  } catch (const DataFileError& error) {
    EndOnBadDataFile(game, error);
  }
}

// As ReadDataFile, but a missing file gives nothing, for the caller to decide what that means.
template <typename Parse>
auto ReadDataFileIfExists(Game& game, const std::filesystem::path& path, Parse&& parse) {
  using Result = decltype(ReadDataFile(game, path, std::forward<Parse>(parse)));
  if (!game.platform.files.Exists(path)) return std::optional<Result>();
  return std::optional<Result>(ReadDataFile(game, path, std::forward<Parse>(parse)));
}

}  // namespace pg
