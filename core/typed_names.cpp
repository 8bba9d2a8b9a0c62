/*
 * Keeps the Latin names typed for the farm's horses as a list of records, and reads and writes
 * them as a record file with three fields per horse. ReadTypedNames loads the file once: it sets
 * kept when the file exists and holds any DataFileError in damage instead of letting it escape.
 * Name then edits the list. TypedNamesBytes gives file text only when the read succeeded and the
 * file existed or a name changed. LatinFor finds a name by its katakana.
 */
#include "core/typed_names.h"

#include <algorithm>
#include <set>

#include "core/data_files.h"
#include "core/english_names.h"

namespace pg {
namespace {

// The field count that ParseNamesFile hands to EndRecord after reading each record.
constexpr int kNameFields = 3;

}  // namespace

std::optional<std::string> TypedNames::LatinFor(std::string_view katakana) const {
  // Scanning from the back returns the record added last, because Name appends each new record at
  // the end.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (record->Katakana == katakana) return record->Latin;
  }
  return std::nullopt;
}

void TypedNames::Name(std::int16_t id, std::optional<std::string> latin,
                      const std::string& katakana) {
  // A damaged file is never changed, so names typed after a failed read are not recorded.
  if (damage) return;
  const auto before = records.size();
  // Dropping every record of this id first keeps at most one record per horse, the same rule
  // ParseNamesFile enforces on reading.
  std::erase_if(records, [id](const TypedName& record) { return record.HorseId == id; });
  if (latin) {
    records.push_back({id, *std::move(latin), katakana});
    kept = true;
  } else if (records.size() != before) {
    kept = true;
  }
}

TypedName ReadTypedName(RecordReader& reader) {
  TypedName record;
  record.HorseId = static_cast<std::int16_t>(reader.Number("HorseId", 0, INT16_MAX));
  // Taken before the text fields are read, so both field errors report this same line.
  const int line = reader.Line();
  record.Latin = reader.Text("Latin");
  if (!IsLatinHorseName(record.Latin)) {
    reader.Fail(line, "Latin " + Excerpt(record.Latin) + " is not a name in Latin letters");
  }
  record.Katakana = reader.Text("Katakana");
  if (record.Katakana.empty()) reader.Fail(line, "Katakana is empty");
  return record;
}

std::string NamesFileBytes(std::span<const TypedName> records, const std::string& fileName) {
  RecordWriter writer(fileName);
  for (const TypedName& record : records) {
    writer.Number(record.HorseId);
    writer.Text(record.Latin);
    writer.Text(record.Katakana);
    writer.EndRecord();
  }
  return writer.Bytes();
}

std::vector<TypedName> ParseNamesFile(RecordReader& reader) {
  std::vector<TypedName> records;
  std::set<std::int16_t> named;
  while (!reader.AtEnd()) {
    const int line = reader.Line();
    records.push_back(ReadTypedName(reader));
    reader.EndRecord(kNameFields);
    // The insert fails when the id was already read: two records for horse 12 fail on the second
    // one.
    if (!named.insert(records.back().HorseId).second) {
      reader.Fail(line, "horse " + std::to_string(records.back().HorseId) + " is named twice");
    }
  }
  return records;
}

TypedNames ReadTypedNames(FileInterface& files, const GamePaths& paths) {
  TypedNames names;
  const std::filesystem::path path = paths.NamesPath();
  // No file leaves kept false and the list empty.
  if (!files.Exists(path)) return names;
  // This is set before parsing, so a file that exists but fails to parse still counts as present.
  names.kept = true;
  try {
    RecordReader reader(path.string(), ReadWholeFile(files, path));
    names.records = ParseNamesFile(reader);
  } catch (const DataFileError& error) {
    names.damage = error;
  }
  return names;
}

std::optional<std::string> TypedNamesBytes(const TypedNames& names, const GamePaths& paths) {
  if (names.damage || !names.kept) return std::nullopt;
  return NamesFileBytes(names.records, paths.NamesPath().string());
}

}  // namespace pg
