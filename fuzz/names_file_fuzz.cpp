// Save/Names.txt from any bytes: every name that loads is one the naming box takes, written again
// byte for byte readable; and the katakana of any name the box takes is one the save can keep.

#include <string>
#include <vector>

#include "core/english_names.h"
#include "core/sjis.h"
#include "core/typed_names.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = pg::fuzz::Bytes(data, size);
  if (pg::IsLatinHorseName(bytes)) {
    const pg::KatakanaReading reading = pg::KatakanaForLatin(bytes);
    pg::fuzz::Check(!reading.katakana.empty() && pg::IsCp932Encodable(reading.katakana),
                    "a registrable name has no katakana the save can keep");
  }
  std::vector<pg::TypedName> names;
  try {
    pg::RecordReader reader("Names.txt", bytes);
    names = pg::ParseNamesFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  std::string written;
  try {
    written = pg::NamesFileBytes(names, "Names.txt");
  } catch (const pg::DataFileError&) {
    // Only a katakana field read without quotes can hold what a quoted field cannot carry.
    bool quote = false;
    for (const pg::TypedName& name : names) quote |= pg::fuzz::HasQuote(name.Katakana);
    pg::fuzz::Check(quote, "typed names cannot be written again");
    return 0;
  }
  for (const pg::TypedName& name : names) {
    pg::fuzz::Check(pg::IsLatinHorseName(name.Latin), "a name read is none the box takes");
  }
  pg::RecordReader again("Names.txt", written);
  pg::fuzz::Check(pg::ParseNamesFile(again) == names, "the typed names read back differently");
  return 0;
}
