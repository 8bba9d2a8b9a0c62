#include "core/old_file.h"

#include "core/sjis.h"

#include "tests/exhibition/exhibition_fixture.h"

namespace pg::testing {
namespace {

TEST_F(ExhibitionTest, StoringAppendsOneWholeRecordAndLeavesTheEarlierBytesAlone) {
  // Hand-spaced and without its last line end: still read, and kept byte for byte.
  const std::string earlier =
      " 7, \"" + *EncodeCp932("ハヤテ") + "\",1234,99,0,4,4,30,3,10,5,2,\r\n 98765";
  scripted.files.ReplaceAll(game.OldPath(), earlier);
  HorseRecord full = Stored(8, "ﾊﾝｶｸ", 640, 720);
  full.Weight = 5;  // not a stored field
  StoreHorse(game, full);

  const std::string bytes = *scripted.files.ReadAll(game.OldPath());
  EXPECT_EQ(bytes.substr(0, earlier.size()), earlier);
  EXPECT_EQ(bytes.substr(earlier.size()),
            "\r\n8,\"\xCA\xDD\xB6\xB8\",640,720,2,3,2,12,1,5,3,2,23456\r\n");
  const auto stored = LoadStoredHorses(game);
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 2u);
  EXPECT_EQ((*stored)[0].Prize, 98765);
  HorseRecord expected = full;
  expected.Weight = 0;
  EXPECT_EQ((*stored)[1], expected);
}

// A file that cannot be read is never written again by a retirement: there is nothing to add
// the record to, and the player learns which file and line to repair.
TEST_F(ExhibitionTest, StoringInAFileThatCannotBeReadToldByFileAndLineGivesNothingToWrite) {
  EXPECT_EQ(OldFileWithHorse(game, Stored(1, "イチ")),
            StoredRecord(Stored(1, "イチ"), ""));  // no file yet: the one record
  EXPECT_TRUE(scripted.dialogs.transcript.empty());

  const std::string damaged = StoredRecord(Stored(1, "イチ"), "") + "2,\"x\",oops\r\n";
  scripted.files.ReplaceAll(game.OldPath(), damaged);
  EXPECT_EQ(OldFileWithHorse(game, Stored(3, "サン")), std::nullopt);
  ASSERT_EQ(scripted.dialogs.transcript.size(), 1u);
  EXPECT_TRUE(scripted.dialogs.transcript[0].starts_with(
      "Notify: サン号のデータは保存できませんでした。\n"
      "引退馬のファイルに誤りがあるため、そのままにしてあります。\n" +
      game.OldPath().string() + " の 2 行目\n"))
      << scripted.dialogs.transcript[0];
  EXPECT_EQ(scripted.files.ReadAll(game.OldPath()), damaged);
}

}  // namespace
}  // namespace pg::testing
