#include "core/record_format.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/sjis.h"

namespace pg {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr std::size_t kExcerptCharacters = 24;

// The bytes of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (first < 0x20 || first == 0x7F) return true;
  // U+0080..U+009F, the second set of control characters.
  return first == 0xC2 && character.size() == 2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string Escaped(std::string_view character) {
  std::string escaped;
  for (const char byte : character) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(byte));
    escaped += hex;
  }
  return escaped;
}

std::string_view FirstCharacter(std::string_view text) {
  return text.substr(0, CharacterLength(static_cast<unsigned char>(text[0])));
}

// The file is decoded in pieces, so that no copy of it is ever made in UTF-16 and a byte that
// does not decode is looked for within its piece alone. A piece ends between two characters,
// found by walking them from the start of the file: a Shift_JIS lead byte begins a character
// of two bytes, every other byte is one.
constexpr std::size_t kDecodePiece = std::size_t{1} << 16;

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t PieceEnd(std::string_view bytes, std::size_t start) {
  const std::size_t goal = std::min(bytes.size(), start + kDecodePiece);
  std::size_t end = start;
  while (end < goal) end += IsLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
  return std::min(end, bytes.size());
}

int LineEnds(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The 0-based line of `bytes`, which do not decode, that holds the first byte that does not:
// each step decodes the lines up to a line end near the middle and keeps the half at fault, so
// the search decodes the bytes about twice over all, and makes no decoder per line. Line ends
// are plain bytes in Shift_JIS (no second byte of a character is CR or LF), so lines decode
// alone.
int FirstUndecodableLine(std::string_view bytes) {
  int line = 0;
  for (;;) {
    std::size_t split = bytes.find('\n', bytes.size() / 2);
    if (split == std::string_view::npos || split + 1 >= bytes.size())
      split = bytes.rfind('\n', bytes.size() / 2);
    if (split == std::string_view::npos || split + 1 >= bytes.size()) return line;
    const std::string_view front = bytes.substr(0, split + 1);
    if (DecodeCp932(front)) {
      line += LineEnds(front);
      bytes.remove_prefix(front.size());
    } else {
      bytes = front;
    }
  }
}

}  // namespace

std::string Excerpt(std::string_view utf8) {
  std::string shown = "\"";
  std::size_t pos = 0;
  for (std::size_t shownCharacters = 0; pos < utf8.size() && shownCharacters < kExcerptCharacters;
       ++shownCharacters) {
    const std::string_view character = FirstCharacter(utf8.substr(pos));
    shown += IsControl(character) ? Escaped(character) : std::string(character);
    pos += character.size();
  }
  shown += "\"";
  if (pos < utf8.size()) {
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char byte) {
      return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    shown += "... (" + std::to_string(characters) + " characters)";
  }
  return shown;
}

DataFileError::DataFileError(std::string file_, int line_, std::string message_)
    : std::runtime_error(file_ + ":" + std::to_string(line_) + ": " + message_),
      file(std::move(file_)),
      line(line_),
      message(std::move(message_)) {}

RecordReader::RecordReader(std::string fileName, std::string_view bytes)
    : fileName_(std::move(fileName)) {
  text_.reserve(bytes.size());
  int line = 1;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = PieceEnd(bytes, start);
    const std::string_view piece = bytes.substr(start, end - start);
    const std::optional<std::string> text = DecodeCp932(piece);
    if (!text) Fail(line + FirstUndecodableLine(piece), "bad encoding: not a Shift_JIS character");
    text_ += *text;
    line += LineEnds(piece);
    start = end;
  }
}

void RecordReader::Fail(int line, const std::string& message) const {
  throw DataFileError(fileName_, line, message);
}

bool RecordReader::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

void RecordReader::ConsumeLineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

void RecordReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

void RecordReader::SkipBlanksAndLineEnds() {
  for (;;) {
    SkipBlanks();
    if (!AtLineEnd()) return;
    ConsumeLineEnd();
  }
}

bool RecordReader::AtEnd() {
  SkipBlanksAndLineEnds();
  return pos_ >= text_.size();
}

bool RecordReader::NextIsText() {
  return !AtEnd() && text_[pos_] == '"';
}

int RecordReader::Line() {
  SkipBlanksAndLineEnds();
  return line_;
}

void RecordReader::EndField(std::string_view field) {
  SkipBlanks();
  lastFieldLine_ = line_;
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else if (AtLineEnd()) {
    ConsumeLineEnd();
  } else {
    Fail(line_, "unexpected " + Excerpt(FirstCharacter(std::string_view(text_).substr(pos_))) +
                    " after " + std::string(field));
  }
}

std::string_view RecordReader::RawField(std::string_view field, bool& quoted) {
  SkipBlanksAndLineEnds();
  const int startLine = line_;
  if (pos_ >= text_.size()) {
    Fail(lastFieldLine_,
         "truncated record: " + std::string(field) + " missing at the end of the file");
  }
  quoted = text_[pos_] == '"';
  const std::string_view text = text_;
  std::string_view value;
  if (quoted) {
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      Fail(startLine, "unterminated quote in " + std::string(field));
    }
    value = text.substr(pos_ + 1, close - pos_ - 1);
    line_ += LineEnds(value);
    pos_ = close + 1;
  } else {
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::size_t end = pos_;
    while (end > begin && IsBlank(text_[end - 1])) --end;
    value = text.substr(begin, end - begin);
    if (value.empty()) Fail(startLine, "missing field " + std::string(field));
  }
  EndField(field);
  return value;
}

void RecordReader::EndRecord(int fields) {
  const int line = lastFieldLine_;
  int count = fields;
  while (!AtEnd() && line_ == line) {
    bool quoted = false;
    RawField("a field beyond the record", quoted);
    ++count;
  }
  if (count > fields) {
    Fail(line, std::to_string(count) + " fields where " + std::to_string(fields) + " are expected");
  }
}

std::string RecordReader::Text(std::string_view field) {
  bool quoted = false;
  return std::string(RawField(field, quoted));
}

std::int64_t RecordReader::Number(std::string_view field, std::int64_t min, std::int64_t max) {
  const int line = Line();
  bool quoted = false;
  const std::string_view raw = RawField(field, quoted);
  std::size_t i = raw.starts_with('-') ? 1 : 0;
  const bool digitsOnly =
      !quoted && i < raw.size() && raw.find_first_not_of("0123456789", i) == std::string_view::npos;
  if (!digitsOnly) Fail(line, "bad number " + Excerpt(raw) + " for " + std::string(field));
  // Long digit strings are out of every range; keep them from overflowing the sum.
  std::int64_t magnitude = 0;
  for (; i < raw.size(); ++i) {
    magnitude = magnitude * 10 + (raw[i] - '0');
    if (magnitude > (std::int64_t{1} << 40)) break;
  }
  const std::int64_t value = raw.starts_with('-') ? -magnitude : magnitude;
  if (value < min || value > max) {
    // Digits alone, shown bare when short.
    const std::string shown = raw.size() <= kExcerptCharacters ? std::string(raw) : Excerpt(raw);
    Fail(line, std::string(field) + " " + shown + " is out of range " + std::to_string(min) + ".." +
                   std::to_string(max));
  }
  return value;
}

std::int16_t RecordReader::Int16(std::string_view field) {
  return static_cast<std::int16_t>(Number(field, std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max()));
}

std::int32_t RecordReader::Int32(std::string_view field) {
  return static_cast<std::int32_t>(Number(field, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()));
}

void RecordWriter::Separate() {
  if (recordStarted_) bytes_ += ',';
  recordStarted_ = true;
}

void RecordWriter::Text(std::string_view utf8) {
  if (utf8.find('"') != std::string_view::npos) {
    throw DataFileError(fileName_, line_,
                        "a double quote cannot be stored in a text: " + Excerpt(utf8));
  }
  std::optional<std::string> encoded = EncodeCp932(utf8);
  if (!encoded) {
    throw DataFileError(fileName_, line_, "text has no Shift_JIS code: " + Excerpt(utf8));
  }
  Separate();
  bytes_ += '"';
  bytes_ += *encoded;
  bytes_ += '"';
}

void RecordWriter::Number(std::int64_t value) {
  Separate();
  bytes_ += std::to_string(value);
}

void RecordWriter::EndRecord() {
  bytes_ += "\r\n";
  recordStarted_ = false;
  ++line_;
}

}  // namespace pg
