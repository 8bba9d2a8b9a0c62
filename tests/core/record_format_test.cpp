/*
 * Tests the reader and writer that turn CP932 record files into typed fields and back. The reader
 * is consumed one field at a time through Text, Int16 and Int32 calls in a fixed order, so each
 * test calls them in the shape the bytes should have and sees either values or a DataFileError
 * naming the file, line and fault. Commas, blanks and line breaks only separate fields, and a bad
 * field is quoted as a short, printable excerpt. The writer quotes text, writes numbers bare, ends
 * records with CRLF and refuses text that would not read back.
 */
#include "core/record_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/sjis.h"

namespace pg {
namespace {

// value() throws if a character has no CP932 code, so a bad literal fails loudly instead of
// feeding the reader wrong bytes.
std::string Sjis(const char* utf8) {
  return EncodeCp932(utf8).value();
}

TEST(RecordReaderTest, ReadsFieldsHoweverTheyAreSpreadOverLines) {
  // Each layout holds the same five fields: a quoted text with a comma inside, -12, 345678, an
  // empty quoted text and 7. They differ only in their separators: commas or line breaks, blanks
  // and tabs, trailing commas, empty lines, bare LF, or no final line end.
  const char* layouts[] = {
      "\"ア,イ\",-12,345678,\"\"\r\n7\r\n",
      "\"ア,イ\"\r\n-12\r\n345678\r\n\"\"\r\n7",
      "  \"ア,イ\",\t-12,\r\n 345678 ,\"\",\r\n\r\n7\r\n\r\n",
      "\"ア,イ\",-12\n345678,\"\",7\n",
  };
  for (const char* layout : layouts) {
    RecordReader reader("f.txt", Sjis(layout));
    EXPECT_FALSE(reader.AtEnd()) << layout;
    EXPECT_EQ(reader.Text("Name"), "ア,イ") << layout;
    EXPECT_EQ(reader.Int16("A"), -12) << layout;
    EXPECT_EQ(reader.Int32("B"), 345678) << layout;
    EXPECT_EQ(reader.Text("C"), "") << layout;
    EXPECT_EQ(reader.Int16("D"), 7) << layout;
    EXPECT_TRUE(reader.AtEnd()) << layout;
  }
  // Blank lines and spaces hold no field, so a file of only these is already at its end.
  RecordReader empty("f.txt", "\r\n  \r\n");
  EXPECT_TRUE(empty.AtEnd());
}

TEST(RecordReaderTest, NamesTheFileTheLineAndTheFault) {
  struct Case {
    std::string bytes;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"\"A\",1\r\n\"B\",1x\r\n", 2, "bad number \"1x\" for B"},
      {"\"A\",1\r\n\"B\",\"2\"\r\n", 2, "bad number \"2\" for B"},
      {"\"A\",1\r\n\"B\",-\r\n", 2, "bad number \"-\" for B"},
      {"\"A\",,1\r\n", 1, "missing field N"},
      {"\"A\",1\r\n\"B\"\r\n", 2, "truncated record: B missing at the end of the file"},
      {"\"A\",1\r\n\"B,2\r\n", 2, "unterminated quote in B"},
      {"\"A\",1\r\n\"B\"x,2\r\n", 2, "unexpected \"x\" after B"},
      {"\"A\",32768\r\n", 1, "N 32768 is out of range -32768..32767"},
      {"\"A\",-32769\r\n", 1, "N -32769 is out of range -32768..32767"},
      {"\"A\",1\r\n\"B\",99999999999999999999\r\n", 2, "B 99999999999999999999 is out of range"},
      {"\"A\",1\r\n\r\n\"\x83\",1\r\n", 3, "bad encoding: not a Shift_JIS character"},
  };
  for (const Case& c : cases) {
    try {
      RecordReader reader("Save/x.txt", c.bytes);
      for (int record = 0; record < 2; ++record) {
        reader.Text(record == 0 ? "A" : "B");
        reader.Int16(record == 0 ? "N" : "B");
      }
      ADD_FAILURE() << "no error for " << c.bytes;
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.file, "Save/x.txt");
      EXPECT_EQ(error.line, c.line) << c.bytes;
      EXPECT_NE(error.message.find(c.message), std::string::npos)
          << c.bytes << " gave: " << error.message;
    }
  }
}

// However long or strange a bad field, the message quotes a short excerpt a dialog can show:
// its first characters, control bytes written out, and its length.
TEST(RecordReaderTest, QuotesABadFieldShortAndPrintable) {
  const std::string manyLines = [] {
    std::string lines;
    for (int i = 0; i < 40000; ++i) lines += "\"A\",1\r\n";
    return lines;
  }();
  struct Case {
    const char* name;
    std::string bytes;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"NUL bytes", "\"A\"," + std::string(1'000'000, '\0'), 1, "bad number \"\\x00\\x00\\x00"},
      {"a huge number", "\"A\"," + std::string(1'000'000, '7'), 1,
       "... (1000000 characters) is out of range"},
      {"a huge text for a number", "\"A\",\"" + Sjis("ア") + std::string(500'000, 'x') + "\"", 1,
       "bad number \"アxxx"},
      {"half a character", "\"A\",1\r\n\"B\"" + Sjis("ア") + ",2\r\n", 2,
       "unexpected \"ア\" after B"},
      {"a character that is no Shift_JIS, far down", manyLines + "\"\x83\",1\r\n", 40001,
       "bad encoding"},
      {"one in a long line", manyLines + std::string(200'000, 'x') + "\x83\r\n", 40001,
       "bad encoding"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      RecordReader reader("Save/x.txt", c.bytes);
      for (int record = 0; record < 40001; ++record) {
        reader.Text(record == 0 ? "A" : "B");
        reader.Int16(record == 0 ? "N" : "B");
      }
      ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.line, c.line);
      EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
      // Even for a million-byte or NUL-filled field, the message stays under 160 bytes and holds
      // no byte below 0x20, so it has no line breaks or control characters.
      EXPECT_LT(error.message.size(), 160u) << error.message.substr(0, 160);
      EXPECT_TRUE(std::all_of(error.message.begin(), error.message.end(),
                              [](char byte) { return static_cast<unsigned char>(byte) >= 0x20; }));
    }
  }
}

TEST(RecordReaderTest, ThirtyTwoBitFieldsTakeTheirWholeRange) {
  // 2147483648 is one past the 32-bit maximum, so only C throws while both extremes read back
  // exactly.
  RecordReader reader("f.txt", "2147483647,-2147483648,2147483648");
  EXPECT_EQ(reader.Int32("A"), 2147483647);
  // Written as -2147483647 - 1 because 2147483648 alone does not fit an int literal before
  // negation.
  EXPECT_EQ(reader.Int32("B"), -2147483647 - 1);
  EXPECT_THROW(reader.Int32("C"), DataFileError);
}

TEST(RecordWriterTest, WritesQuotedTextPlainNumbersAndCrLf) {
  RecordWriter writer("f.txt");
  // Text goes out encoded and between quotes, with a comma inside kept as it is; numbers go out
  // bare, and each EndRecord adds CRLF.
  writer.Text("ｱイ,");
  writer.Number(-12);
  writer.Number(0);
  writer.EndRecord();
  writer.Number(2147483647);
  writer.EndRecord();
  EXPECT_EQ(writer.Bytes(), "\"\xb1\x83\x43,\",-12,0\r\n2147483647\r\n");
}

TEST(RecordWriterTest, RefusesTextThatWouldNotReadBack) {
  // One text holds a character with no CP932 code, and the other a double quote that would not
  // read back as the same text; both throw before anything is written, leaving Bytes empty.
  for (const char* text : {"馬😀", "a\"b"}) {
    RecordWriter writer("f.txt");
    EXPECT_THROW(writer.Text(text), DataFileError) << text;
    EXPECT_EQ(writer.Bytes(), "");
  }
}

}  // namespace
}  // namespace pg
