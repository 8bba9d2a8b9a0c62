#include "core/old_file.h"

#include "core/data_files.h"
#include "core/latin_names.h"
#include "core/texts.h"

namespace pg {

HorseRecord ReadStoredHorse(RecordReader& reader) {
  HorseRecord horse;
  horse.Id = reader.Int16("Id");
  horse.Name = reader.Text("Name");
  horse.SP = reader.Int16("SP");
  horse.ST = reader.Int16("ST");
  horse.Temper = reader.Int16("Temper");
  horse.Guts = reader.Int16("Guts");
  horse.Style = reader.Int16("Style");
  horse.Races = reader.Int16("Races");
  for (std::size_t k = 0; k < horse.Results.size(); ++k) {
    horse.Results[k] = reader.Int16("Results(" + std::to_string(k) + ")");
  }
  horse.Prize = reader.Int32("Prize");
  return horse;
}

std::vector<HorseRecord> ParseOldFile(RecordReader& reader) {
  std::vector<HorseRecord> horses;
  while (!reader.AtEnd()) horses.push_back(ReadStoredHorse(reader));
  return horses;
}

std::string StoredRecord(const HorseRecord& horse, const std::string& fileName) {
  RecordWriter writer(fileName);
  writer.Number(horse.Id);
  writer.Text(horse.Name);
  for (std::int64_t value :
       {horse.SP, horse.ST, horse.Temper, horse.Guts, horse.Style, horse.Races, horse.Results[0],
        horse.Results[1], horse.Results[2], horse.Results[3]}) {
    writer.Number(value);
  }
  writer.Number(horse.Prize);
  writer.EndRecord();
  return writer.Bytes();
}

std::optional<std::vector<HorseRecord>> LoadStoredHorses(Game& game) {
  return ReadDataFileIfExists(game, game.OldPath(), ParseOldFile);
}

std::optional<std::string> OldFileWithHorse(Game& game, const HorseRecord& horse) {
  FileInterface& files = game.platform.files;
  const auto path = game.OldPath();
  // The earlier records are copied as bytes, never read and written again, so nothing in
  // them can change; they are read only to be sure the file is whole.
  std::string bytes;
  try {
    if (files.Exists(path)) {
      bytes = ReadWholeFile(files, path);
      RecordReader reader(path.string(), bytes);
      ParseOldFile(reader);
    }
  } catch (const DataFileError& error) {
    game.Notify(Fill(Tr("Messages", "%1号のデータは保存できませんでした。"),
                     {ShownName(horse.Name, game.state.Names)}) +
                "\n" +
                Tr("Messages", "引退馬のファイルに誤りがあるため、そのままにしてあります。") +
                "\n" + BadFileText(error));
    return std::nullopt;
  }
  // A last line without its line end would run into the new record's first field.
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  return bytes + StoredRecord(horse, path.string());
}

}  // namespace pg
