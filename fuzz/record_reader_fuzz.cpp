// The record reader on any bytes: the first byte chooses the kinds of field asked for, the
// rest is the file. Whatever it reads must survive a write and a second read unchanged.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/record_format.h"
#include "fuzz/fuzz_check.h"

namespace {

using Value = std::variant<std::string, std::int64_t>;

enum class Kind { Text, Int16, Int32, Small };

Kind KindAt(std::uint8_t pattern, int field) {
  return static_cast<Kind>((pattern >> (2 * (field % 4))) & 3);
}

Value ReadField(pg::RecordReader& reader, Kind kind) {
  switch (kind) {
    case Kind::Text:
      return reader.Text("Text");
    case Kind::Int16:
      return std::int64_t{reader.Int16("Int16")};
    case Kind::Int32:
      return std::int64_t{reader.Int32("Int32")};
    case Kind::Small:
      return reader.Number("Small", -47, 47);
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pattern = data[0];
  std::vector<Value> values;
  try {
    pg::RecordReader reader("fuzz.txt", pg::fuzz::Bytes(data + 1, size - 1));
    while (!reader.AtEnd())
      values.push_back(ReadField(reader, KindAt(pattern, int(values.size()))));
  } catch (const pg::DataFileError&) {
  }

  pg::RecordWriter writer("again.txt");
  try {
    for (const Value& value : values) {
      if (const auto* text = std::get_if<std::string>(&value)) {
        writer.Text(*text);
      } else {
        writer.Number(std::get<std::int64_t>(value));
      }
    }
  } catch (const pg::DataFileError&) {
    // A text read without quotes may hold a double quote, which no quoted field can carry.
    bool quoteInText = false;
    for (const Value& value : values) {
      if (const auto* text = std::get_if<std::string>(&value))
        quoteInText |= pg::fuzz::HasQuote(*text);
    }
    pg::fuzz::Check(quoteInText, "a text that was read cannot be written");
    return 0;
  }
  writer.EndRecord();

  pg::RecordReader again("again.txt", writer.Bytes());
  for (std::size_t i = 0; i < values.size(); ++i) {
    pg::fuzz::Check(ReadField(again, KindAt(pattern, int(i))) == values[i],
                    "a field reads back differently after writing");
  }
  pg::fuzz::Check(again.AtEnd(), "the written record holds more than was read");
  return 0;
}
