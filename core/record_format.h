#pragma once
// The delimited record format of every text file of the game, read and written.
//
// A record is one line of fields separated by commas and ended by CR LF; text is quoted,
// numbers are plain decimal; the bytes are Shift_JIS. The reader takes fields one at a
// time and does not care how they are spread over lines. Anything it cannot take is a
// DataFileError naming the file and the line, so that no caller ever half-reads a file.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pg {

struct DataFileError : std::runtime_error {
  DataFileError(std::string file, int line, std::string message);

  std::string file;
  int line;  // 1-based; 0 when the error concerns the whole file
  std::string message;
};

// A text of a file as a message quotes it: its first characters between double quotes, control
// characters written as \x00, and how long it is when it goes on, so that a damaged file's
// message stays short and readable however long the field.
std::string Excerpt(std::string_view utf8);

class RecordReader {
 public:
  // Decodes the whole file first: a byte sequence that is no Shift_JIS character is an
  // error on its line.
  RecordReader(std::string fileName, std::string_view bytes);

  // True when nothing but blanks and line ends is left.
  bool AtEnd();
  // True when the next field is a text field; nothing is taken.
  bool NextIsText();

  // The next field, named for the error messages ("Week", "Name").
  std::string Text(std::string_view field);
  std::int16_t Int16(std::string_view field);
  std::int32_t Int32(std::string_view field);
  // The next numeric field, which must lie in [min, max].
  std::int64_t Number(std::string_view field, std::int64_t min, std::int64_t max);

  // Ends a record of `fields` fields, for a file that keeps one record to a line: more fields
  // on the line where the last one ended are an error that counts them all.
  void EndRecord(int fields);

  // The line on which the next field starts.
  int Line();
  // The line on which the last field read ended.
  int LastLine() const { return lastFieldLine_; }
  const std::string& FileName() const { return fileName_; }
  [[noreturn]] void Fail(int line, const std::string& message) const;

 private:
  void SkipBlanks();
  void SkipBlanksAndLineEnds();
  bool AtLineEnd() const;
  void ConsumeLineEnd();
  // Consumes what ends a field: blanks, then a comma, a line end or the end of the file.
  void EndField(std::string_view field);
  // A view into the decoded text, which lives as long as the reader.
  std::string_view RawField(std::string_view field, bool& quoted);

  std::string fileName_;
  std::string text_;  // UTF-8
  std::size_t pos_ = 0;
  int line_ = 1;
  int lastFieldLine_ = 1;  // where the last field ended, for a record cut short
};

class RecordWriter {
 public:
  explicit RecordWriter(std::string fileName) : fileName_(std::move(fileName)) {}

  // A quoted text field. A text that has no Shift_JIS code or holds a double quote cannot
  // be stored and throws DataFileError instead of writing something that reads back wrong.
  void Text(std::string_view utf8);
  void Number(std::int64_t value);
  void EndRecord();

  // The file's bytes so far.
  const std::string& Bytes() const { return bytes_; }

 private:
  void Separate();

  std::string fileName_;
  std::string bytes_;
  bool recordStarted_ = false;
  int line_ = 1;
};

}  // namespace pg
