#include "core/old_file.h"

#include "core/sjis.h"

#include "tests/exhibition/exhibition_fixture.h"

namespace pg::testing {
namespace {

// Real files whose replacement can be made to fail, as a full disk or a crash would.
class FailingFiles : public DiskFiles {
 public:
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override {
    ++replacements;
    if (fail) throw FileError("disk full");
    DiskFiles::ReplaceAll(path, bytes);
  }
  bool fail = false;
  int replacements = 0;
};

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

TEST(StoreHorseTest, CreatesTheFileAndAFailedWriteLeavesItAsItWas) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  ScriptedPlatform scripted{GamePaths{dir.path() / "Data", dir.path() / "Save"}};
  FailingFiles files;
  Platform platform = scripted.platform();
  Platform failing{platform.random, platform.clock,    platform.dialogs, platform.windows,
                   files,           platform.lifetime, platform.paths};
  Game game{failing, {}, {}};
  EXPECT_EQ(LoadStoredHorses(game), std::nullopt);
  StoreHorse(game, Stored(1, "イチ"));
  const auto before = files.ReadAll(game.OldPath());
  files.fail = true;
  EXPECT_THROW(StoreHorse(game, Stored(2, "ニ")), FileError);
  EXPECT_EQ(files.ReadAll(game.OldPath()), before);
  EXPECT_EQ(files.replacements, 2);  // one whole replacement per record, never a partial write
}

}  // namespace
}  // namespace pg::testing
