#include "core/record_format.h"

#include <limits>

#include "core/sjis.h"

namespace pg {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The 1-based line of the first byte sequence that does not decode. Line ends are plain
// bytes in Shift_JIS (no second byte of a character is CR or LF), so lines decode alone.
int FirstUndecodableLine(std::string_view bytes) {
  int line = 1;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (!DecodeCp932(bytes.substr(start, end - start))) return line;
    start = end + 1;
    ++line;
  }
  return line - 1;
}

}  // namespace

DataFileError::DataFileError(std::string file_, int line_, std::string message_)
    : std::runtime_error(file_ + ":" + std::to_string(line_) + ": " + message_),
      file(std::move(file_)),
      line(line_),
      message(std::move(message_)) {}

RecordReader::RecordReader(std::string fileName, std::string_view bytes)
    : fileName_(std::move(fileName)) {
  std::optional<std::string> text = DecodeCp932(bytes);
  if (!text) Fail(FirstUndecodableLine(bytes), "bad encoding: not a Shift_JIS character");
  text_ = std::move(*text);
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
    Fail(line_, "unexpected " + Quoted(text_.substr(pos_, 1)) + " after " + std::string(field));
  }
}

std::string RecordReader::RawField(std::string_view field, bool& quoted) {
  SkipBlanksAndLineEnds();
  const int startLine = line_;
  if (pos_ >= text_.size()) {
    Fail(lastFieldLine_,
         "truncated record: " + std::string(field) + " missing at the end of the file");
  }
  quoted = text_[pos_] == '"';
  std::string value;
  if (quoted) {
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      Fail(startLine, "unterminated quote in " + std::string(field));
    }
    value = text_.substr(pos_ + 1, close - pos_ - 1);
    for (char c : value) {
      if (c == '\n') ++line_;
    }
    pos_ = close + 1;
  } else {
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::size_t end = pos_;
    while (end > begin && IsBlank(text_[end - 1])) --end;
    value = text_.substr(begin, end - begin);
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
  return RawField(field, quoted);
}

std::int64_t RecordReader::Number(std::string_view field, std::int64_t min, std::int64_t max) {
  const int line = Line();
  bool quoted = false;
  const std::string raw = RawField(field, quoted);
  std::size_t i = raw[0] == '-' ? 1 : 0;
  const bool digitsOnly =
      !quoted && i < raw.size() && raw.find_first_not_of("0123456789", i) == std::string::npos;
  if (!digitsOnly) Fail(line, "bad number " + Quoted(raw) + " for " + std::string(field));
  // Long digit strings are out of every range; keep them from overflowing the sum.
  std::int64_t magnitude = 0;
  for (; i < raw.size(); ++i) {
    magnitude = magnitude * 10 + (raw[i] - '0');
    if (magnitude > (std::int64_t{1} << 40)) break;
  }
  const std::int64_t value = raw[0] == '-' ? -magnitude : magnitude;
  if (value < min || value > max) {
    Fail(line, std::string(field) + " " + raw + " is out of range " + std::to_string(min) + ".." +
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
                        "a double quote cannot be stored in a text: " + std::string(utf8));
  }
  std::optional<std::string> encoded = EncodeCp932(utf8);
  if (!encoded) {
    throw DataFileError(fileName_, line_, "text has no Shift_JIS code: " + std::string(utf8));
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
