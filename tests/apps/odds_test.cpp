// paddock-sim odds as a user runs it: the six lines of a foal's chances, and every refusal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/save_game.h"
#include "core/sjis.h"
#include "market/stallion_file.h"
#include "testing/sim_run.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::SimRun;

// One puts 1 at shift 15 and at shift 3 (32768 + 8 = 32776). Two puts 3 at both shifts (98304 + 24
// = 98328).
constexpr std::int32_t kSpeedAndGrowthOne = (1 << 15) | (1 << 3);
constexpr std::int32_t kSpeedAndGrowthTwo = (3 << 15) | (3 << 3);

// This builds a broodmare with the given Id and gene words. Every other field keeps its default.
HorseRecord Horse(std::int16_t id, GeneWords genes) {
  HorseRecord horse;
  horse.Id = id;
  horse.Name = "ハハウマ";
  horse.State = state::kBroodmare;
  horse.Genes = genes;
  return horse;
}

// A farm of two horses beside its own stallion file of two stallions.
class OddsToolTest : public ::testing::Test {
 protected:
  OddsToolTest() {
    std::filesystem::create_directories(dir.path() / "Save");
    std::filesystem::create_directories(dir.path() / "Data");
    Write("Save/Farm.txt", FarmFileBytes(farm, "Farm.txt"));
    Write("Save/Horse.txt", HorseFileBytes(stable, "Horse.txt"));
    RecordWriter stallions("Stallion.txt");
    for (const StallionEntry& s :
         {StallionEntry{"イチ", 100, {0, 0}},
          StallionEntry{"ニ", 200, {kSpeedAndGrowthOne, kSpeedAndGrowthTwo}}}) {
      stallions.Text(s.Name);
      stallions.Number(s.Fee);
      stallions.Number(s.Genes[0]);
      stallions.Number(s.Genes[1]);
      stallions.EndRecord();
    }
    Write("Data/Stallion.txt", stallions.Bytes());
  }

  // The file is opened in binary mode, so the bytes land exactly as given, CP932 text and \r\n
  // endings included.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  }

  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
  }

  // Both streams, in the order the user sees them.
  SimRun Odds(const std::string& arguments) const {
    // --dir always points at the fixture folder, and the test's own options follow it.
    return testing::RunPaddockSim("odds --dir " + dir.path().string() + " " + arguments,
                                  testing::SimErrors::Merge);
  }

  testing::TempDir dir;
  FarmState farm;
  // Stable rows count from 1. Row 1 carries One in its second gene word and row 2 carries only
  // zeros.
  std::vector<HorseRecord> stable = {Horse(1, {0, kSpeedAndGrowthOne}), Horse(2, {0, 0})};
};

TEST_F(OddsToolTest, PrintsTheSixLinesOfTheChosenMareAndStallion) {
  const SimRun run = Odds("--mare 1 --stallion 2");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "ＳＰ S=0.00 A=25.00 B=50.00 C=25.00 D=0.00",
                           "ＳＴ S=0.00 A=0.00 B=0.00 C=0.00 D=100.00",
                           "気性 S=0.00 A=0.00 B=0.00 C=0.00 D=100.00",
                           "根性 S=0.00 A=0.00 B=0.00 C=0.00 D=100.00",
                           "健康 S=0.00 A=0.00 B=0.00 C=0.00 D=100.00",
                           "成長型 早熟型=25.00 普通型=50.00 晩成型=25.00",
                       }));
  // Swapping in mare 2, whose gene words are both zero, changes the first line. This shows the
  // mare is actually read, whatever the option order.
  EXPECT_EQ(Odds("--stallion 2 --mare 2").lines[0], "ＳＰ S=0.00 A=0.00 B=50.00 C=50.00 D=0.00")
      << "the options in any order, the other mare";
}

TEST_F(OddsToolTest, RefusesWhatDoesNotExistOrIsNoNumberAndWritesNothing) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string message;
  };
  const std::string stallionFile = (dir.path() / "Data/Stallion.txt").string();
  // Rows and lines that are numbers but out of range, including 0 and -1, exit with 1 and give the
  // count available. Anything that is not a number, or is too large to parse such as 99999999999,
  // exits with 2 as a usage error. The --seed option is not accepted by odds. A trailing
  // --stallion with no value counts as incomplete.
  const Case cases[] = {
      {"--mare 3 --stallion 1", 1, "no horse in stable row 3 (the stable holds 2)"},
      {"--mare 0 --stallion 1", 1, "no horse in stable row 0 (the stable holds 2)"},
      {"--mare 1 --stallion 3", 1, "no stallion on line 3 (" + stallionFile + " offers 2)"},
      {"--mare 1 --stallion -1", 1, "no stallion on line -1 (" + stallionFile + " offers 2)"},
      {"--mare x --stallion 1", 2, "--mare needs a whole number, not \"x\""},
      {"--mare 1 --stallion 1.5", 2, "--stallion needs a whole number, not \"1.5\""},
      {"--mare 99999999999 --stallion 1", 2, "--mare needs a whole number, not \"99999999999\""},
      {"--mare 1", 2, "--dir, --mare and --stallion are required"},
      {"--mare 1 --stallion 1 --seed 3", 2, "unknown or incomplete option --seed"},
      {"--mare 1 --stallion", 2, "unknown or incomplete option --stallion"},
  };
  const std::map<std::string, std::string> before = Files();
  for (const Case& c : cases) {
    const SimRun run = Odds(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(run.output, "paddock-sim odds: " + c.message + "\n") << c.arguments;
  }
  // The snapshot is compared once, after all cases, so no refused run may have created or changed
  // any file.
  EXPECT_EQ(Files(), before);
}

TEST_F(OddsToolTest, RefusesAFolderWithoutAFarmOrWithABadFile) {
  Write("Data/Stallion.txt", *EncodeCp932("\"イチ\",100,0,0\r\n\"ニ\",高い,0,0\r\n"));
  SimRun run = Odds("--mare 1 --stallion 1");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "paddock-sim odds: " + (dir.path() / "Data/Stallion.txt").string() +
                            ":2: bad number \"高い\" for Fee\n");

  std::filesystem::remove_all(dir.path() / "Save");
  run = Odds("--mare 1 --stallion 1");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "paddock-sim odds: " + (dir.path() / "Save").string() +
                            " holds no saved farm (no Farm.txt)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Save"));
}

// The stable is the one the game would load next: a save cut short still holds it in its
// pending file, and a bankrupt farm has none.
TEST_F(OddsToolTest, ReadsTheStableTheGameWouldLoadNext) {
  // Saving.txt holds a farm followed by its horses. Row 2 there is horse 3, with Two in its second
  // gene word, not the all-zero row 2 of Horse.txt. The SP line at 465 reflects the pending
  // stable.
  const std::vector<HorseRecord> pending = {Horse(2, {0, 0}), Horse(3, {0, kSpeedAndGrowthTwo})};
  Write("Save/Saving.txt",
        FarmFileBytes(farm, "Saving.txt") + HorseFileBytes(pending, "Saving.txt"));
  const std::map<std::string, std::string> before = Files();
  SimRun run = Odds("--mare 2 --stallion 1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.lines.size(), 6u) << run.output;
  EXPECT_EQ(run.lines[0], "ＳＰ S=0.00 A=0.00 B=50.00 C=0.00 D=50.00");
  EXPECT_EQ(Files(), before) << "the pending save is the game's to finish";

  std::filesystem::remove(dir.path() / "Save/Saving.txt");
  FarmState bankrupt = farm;
  // With the pending file gone, a Farm.txt at year 0, week 0 gives a stable of 0 rows, even though
  // Horse.txt still holds two horses.
  bankrupt.Year = 0;
  bankrupt.Week = 0;
  Write("Save/Farm.txt", FarmFileBytes(bankrupt, "Farm.txt"));
  run = Odds("--mare 1 --stallion 1");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "paddock-sim odds: no horse in stable row 1 (the stable holds 0)\n");
}

}  // namespace
}  // namespace pg
