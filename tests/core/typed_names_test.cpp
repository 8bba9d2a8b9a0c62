// Save/Names.txt: what an English player typed, kept beside the katakana the farm's files hold.

#include "core/typed_names.h"

#include <gtest/gtest.h>

#include "core/data_files.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::CoreGame;
using testing::TempDir;

TEST(TypedNamesTest, NamingReplacesOrDropsTheHorsesRecordAndTheFileReadsBack) {
  TypedNames names;
  EXPECT_EQ(TypedNamesBytes(names, {}), std::nullopt);  // a farm named in Japanese has no file

  names.Name(3, "Storm Cat", "ストームキャット");
  names.Name(4, "Stormcat", "ストームキャット");
  names.Name(5, "Black King", "ブラックキング");
  names.Name(3, "Silver Star", "シルバースター");  // renamed in English
  names.Name(5, std::nullopt, "クロオウ");         // renamed in katakana
  EXPECT_EQ(names.LatinFor("シルバースター"), "Silver Star");
  EXPECT_EQ(names.LatinFor("ストームキャット"), "Stormcat");
  EXPECT_EQ(names.LatinFor("ブラックキング"), std::nullopt);
  EXPECT_EQ(names.LatinFor("クロオウ"), std::nullopt);

  const std::optional<std::string> bytes = TypedNamesBytes(names, {});
  ASSERT_TRUE(bytes);
  // The game's record format: CP932, quoted texts, CR LF.
  EXPECT_EQ(*bytes,
            "4,\"Stormcat\",\"\x83X\x83g\x81[\x83\x80\x83L\x83\x83\x83"
            "b\x83g\"\r\n"
            "3,\"Silver Star\",\"\x83V\x83\x8B\x83o\x81[\x83X\x83^\x81[\"\r\n");
  RecordReader reader("Names.txt", *bytes);
  EXPECT_EQ(ParseNamesFile(reader), names.records);
}

// A file that cannot be read is never rewritten: its names wait for the player to repair it.
TEST(TypedNamesTest, AnUnreadableFileIsLeftAsItIs) {
  TempDir dir;
  CoreGame g{dir.path()};
  const GamePaths& paths = g.scripted.platform().paths;
  std::filesystem::create_directories(paths.saveDir);
  g.scripted.files.ReplaceAll(paths.NamesPath(), "3,\"Storm Cat\"\r\n");
  TypedNames names = ReadTypedNames(g.scripted.files, paths);
  ASSERT_TRUE(names.damage);
  EXPECT_EQ(names.damage->line, 1);
  names.Name(3, "Storm Cat", "ストームキャット");
  EXPECT_EQ(names.LatinFor("ストームキャット"), std::nullopt);
  EXPECT_EQ(TypedNamesBytes(names, paths), std::nullopt);
}

}  // namespace
}  // namespace pg
