/*
 * Reads a game text file whole and turns a DataFileError into the place and reason shown to the
 * player, or into the end of the program.
 */
#include "core/data_files.h"
#include "core/texts.h"

namespace pg {

std::string ReadWholeFile(FileInterface& files, const std::filesystem::path& path) {
  std::optional<std::string> bytes = files.ReadAll(path);
  if (!bytes) throw DataFileError(path.string(), 0, "the file cannot be read");
  return std::move(*bytes);
}

std::string PlaceOf(const DataFileError& error) {
  if (error.line <= 0) return error.file;
  return Fill(Tr("Messages", "%1 の %2 行目"), {error.file, std::to_string(error.line)});
}

std::string BadFileText(const DataFileError& error) {
  return PlaceOf(error) + "\n" + error.message;
}

void EndOnBadDataFile(Game& game, const DataFileError& error) {
  game.Notify(Tr("Messages", "ファイルに誤りがあるため、ゲームを終了します。") + "\n" +
              BadFileText(error));
  game.EndProgram();
}

}  // namespace pg
