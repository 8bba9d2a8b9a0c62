/*
 * Tests the stud window, which covers the selected broodmare with a stallion read from
 * Data/Stallion.txt, and its browsing mode used by the stallion list menu. WriteStallions writes
 * that file in the game's record format. AddMare puts a selected broodmare in row 1 and a
 * racehorse in row 2. The cases cover fees scaled by the farm's Stage, the nine-stallion limit, a
 * bad file, refusal without a choice, and what covering charges, adds and saves. They also cover
 * the menu item after closing, browsing, the odds display and the bundled file's contents.
 */
#include "market/service_form.h"

#include <gtest/gtest.h>

#include <set>

#include "core/sjis.h"
#include "tests/market/market_fixture.h"

namespace pg {
namespace {

struct ServiceFormTest : ::testing::Test, testing::MarketFixture {
  ServiceForm& service() { return session.service; }
  void Open() { session.game.Show(FormId::Service); }

  void WriteStallions(const std::vector<StallionEntry>& stallions) {
    // Each record is name, fee and two gene words, in that order, as ParseStallions reads them.
    RecordWriter writer("Stallion.txt");
    for (const StallionEntry& s : stallions) {
      writer.Text(s.Name);
      writer.Number(s.Fee);
      writer.Number(s.Genes[0]);
      writer.Number(s.Genes[1]);
      writer.EndRecord();
    }
    scripted.files.ReplaceAll(dir.path() / "Data" / "Stallion.txt", writer.Bytes());
  }

  // A broodmare in row 1 (selected) and a racehorse in row 2.
  HorseRecord& AddMare() {
    HorseRecord& mare = AddHorse(6, state::kBroodmare);
    mare.Sex = 0;
    mare.Genes = {0x1FFF8, 0};
    AddHorse(3, state::kRacehorse);
    state().Farm.NowHorse = 1;
    return mare;
  }
};

const StallionEntry kFast{"ハヤテ", 300, {3 << 15, 3 << 15}};
// 20000 times Stage 2 is 40000, past the int16 fee's range, so it shows as 32767.
const StallionEntry kDear{"タカネ", 20000, {0x1FFF8, 0x1FFF8}};

TEST_F(ServiceFormTest, ListsEachStallionWithItsFeeTimesStageAtEveryOpening) {
  WriteStallions({kFast, kDear});
  AddMare();
  state().Farm.Stage = 2;
  state().Farm.Money = 4321;
  // Both openings show 300 × 2 = 600, so the fee is scaled from the file each time, not from the
  // last shown value.
  for (int opening = 0; opening < 2; ++opening) {
    Open();
    EXPECT_EQ(service().view.lines, (std::vector<std::string>{"ハヤテ(600)", "タカネ(32767)"}))
        << "fees never compound; a fee past the field's range stops at its top";
    EXPECT_EQ(service().Stallions()[0].Fee, 600);
  }
  EXPECT_EQ(service().view.money, "4321");
  EXPECT_EQ(service().view.mare, PanelOf({0x1FFF8, 0}));
  service().SelectStallion(0);
  EXPECT_EQ(service().view.sire.letters[0], "S");
}

TEST_F(ServiceFormTest, OffersNoMoreThanNineStallions) {
  std::vector<StallionEntry> ten;
  // Ten records with the same fee; only the first nine may be listed.
  for (int i = 0; i < 10; ++i) ten.push_back({"ウマ" + std::to_string(i), 100, {0, 0}});
  WriteStallions(ten);
  AddMare();
  Open();
  ASSERT_EQ(service().view.lines.size(), 9u);
  EXPECT_EQ(service().view.lines[8], "ウマ8(100)");
}

TEST_F(ServiceFormTest, ABadStallionFileEndsTheGameNamingTheFileAndLine) {
  // The second record's fee field is not a number.
  scripted.files.ReplaceAll(dir.path() / "Data" / "Stallion.txt",
                            *EncodeCp932("\"ハヤテ\",300,1,2\r\n\"タカネ\",高い,1,2\r\n"));
  AddMare();
  EXPECT_THROW(Open(), ProgramEnded);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Stallion.txt の 2 行目"), std::string::npos) << Messages()[0];
}

TEST_F(ServiceFormTest, RefusesToCoverWithoutAChosenStallion) {
  // With a file, no stallion is chosen yet; without one, the list is empty; either way covering is
  // refused.
  for (const bool withFile : {true, false}) {
    if (withFile)
      WriteStallions({kFast});
    else
      std::filesystem::remove(dir.path() / "Data" / "Stallion.txt");
    state() = GameState{};
    const HorseRecord mare = AddMare();
    scripted.dialogs.transcript.clear();
    Open();
    EXPECT_EQ(service().view.lines.empty(), !withFile);
    service().ClickService();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Notify: 種付する種牡馬を選んで下さい。"});
    EXPECT_EQ(state().HorseCount, 2);
    // The funds stay at 10000, the mare is unchanged and no foal is added.
    EXPECT_EQ(state().Farm.Money, 10000);
    EXPECT_EQ(state().Horses[1], mare);
    EXPECT_TRUE(service().Visible());
    service().ClickCancel();
    EXPECT_FALSE(service().Visible());
  }
}

TEST_F(ServiceFormTest, CoveringChargesAnyFundsMarksTheMareAndAppendsTheFoal) {
  WriteStallions({kDear, kFast});
  AddMare().Generation = 2;
  state().Farm.Money = 0;
  state().Farm.Year = 5;
  state().Farm.Stage = 2;
  Open();
  service().SelectStallion(1);
  service().ClickService();

  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Notify: 種付が完了しました。いい仔が生まれるといいですね。"});
  EXPECT_EQ(state().Farm.Money, -600);
  EXPECT_EQ(state().Horses[1].State, 8) << "covered in year 5";
  ASSERT_EQ(state().HorseCount, 3);
  // The foal is appended at row 3 with Id 3, unborn at age -1, one generation past the mare's 2.
  const HorseRecord& foal = state().Horses[3];
  EXPECT_EQ(foal.Id, 3);
  EXPECT_EQ(state().Farm.NextId, 3);
  EXPECT_EQ(foal.Name, "（未命名）");
  EXPECT_EQ(foal.State, state::kUnborn);
  EXPECT_EQ(foal.Age, -1);
  EXPECT_EQ(foal.Generation, 3);
  EXPECT_EQ(foal.Genes[0], 3 << 15) << "the sire's speed pair, from either word";
  // The foal's second gene word uses only bits inside the stallions' gene mask.
  EXPECT_EQ(foal.Genes[1] & ~0x1FFF8, 0);
  const StableRowView& row = session.main.view.rows[3];
  EXPECT_TRUE(row.visible && row.enabled);
  EXPECT_EQ(row.name, "（未命名）");
  EXPECT_EQ(row.sex, "-");
  EXPECT_EQ(row.age, "-");
  EXPECT_EQ(row.command, "（胎馬）");
  EXPECT_TRUE(Shown("frmMsg"));
  EXPECT_FALSE(service().Visible());
  // The save already holds the charge when the window closes.
  EXPECT_EQ(SavedFarm().Money, -600);
  // The chosen stallion line stays selected for the next opening.
  EXPECT_EQ(service().view.selectedLine, 1) << "the choice stays for the next opening";
}

// A mare not covered this year would have the item back at once after 中止 or a refusal; it
// comes back only when the player next picks a horse.
TEST_F(ServiceFormTest, TheStudMenuItemIsOffOnceTheWindowCloses) {
  WriteStallions({kFast});
  enum class Ending { kCovered, kCancelled, kStableFull };
  const struct {
    Ending ending;
    std::int16_t horsesAfter;
    const char* what;
  } cases[] = {
      {Ending::kCovered, 3, "after covering"},
      {Ending::kCancelled, 2, "after 中止"},
      {Ending::kStableFull, kMaxHorses, "with the stable full"},
  };
  for (const auto& c : cases) {
    state() = GameState{};
    AddMare();
    if (c.ending == Ending::kStableFull) {
      while (state().HorseCount < kMaxHorses) AddHorse(3, state::kRacehorse);
    }
    state().Farm.Year = 2;
    state().Farm.Week = 16;
    session.main.view.commandIndex = 0;
    // Year 2, week 16, command index 0 and the selected mare enable the stud item, asserted next.
    session.main.UpdateMenuStates(1);
    ASSERT_TRUE(session.main.view.mnuService) << c.what;
    // The driver runs while the window is shown; with the stable full the window must not open at
    // all.
    scripted.windows.driver = [&](Form& form) {
      ASSERT_EQ(form.Id(), FormId::Service);
      ASSERT_NE(c.ending, Ending::kStableFull) << "the window opened with the stable full";
      if (c.ending == Ending::kCovered) {
        service().SelectStallion(0);
        service().ClickService();
      } else {
        service().ClickCancel();
      }
    };
    session.main.MenuService();
    EXPECT_EQ(state().HorseCount, c.horsesAfter) << c.what;
    // The item is off after covering, after 中止 and after the full-stable refusal alike.
    EXPECT_FALSE(session.main.view.mnuService) << c.what;
  }
}

TEST_F(ServiceFormTest, BrowsingHidesTheMareSideAndNamesTheCancelButtonBack) {
  WriteStallions({kFast});
  // SetBrowsing works before Open and is undone by SetBrowsing(false).
  service().SetBrowsing(true);
  EXPECT_TRUE(service().view.browsing);
  EXPECT_EQ(service().view.cancelCaption, "戻る");
  Open();
  EXPECT_EQ(service().view.lines.size(), 1u);
  service().ClickCancel();
  EXPECT_FALSE(service().Visible());
  service().SetBrowsing(false);
  EXPECT_FALSE(service().view.browsing);
  EXPECT_EQ(service().view.cancelCaption, "中止");
}

TEST_F(ServiceFormTest, TheOddsFollowTheChosenStallionAndTheSelectedMare) {
  WriteStallions({kFast, kDear});
  const HorseRecord mare = AddMare();
  HorseRecord& other = AddHorse(9, state::kBroodmare);
  other.Genes = {0, 0};
  Open();
  // No odds are shown until a stallion is picked.
  EXPECT_FALSE(service().view.odds) << "no stallion chosen yet";
  service().SelectStallion(0);
  ASSERT_TRUE(service().view.odds);
  // The odds are recomputed from the chosen sire's genes and the mare's at each selection.
  EXPECT_EQ(*service().view.odds, OddsOf(kFast.Genes, mare.Genes));
  EXPECT_EQ((*service().view.odds)[0].bars[0], (OddsBar{"S", 2})) << "ＳＰ S half the time";
  service().SelectStallion(1);
  EXPECT_EQ(*service().view.odds, OddsOf(kDear.Genes, mare.Genes));
  service().ClickCancel();

  // The next opening keeps the stallion and reads the mare selected now.
  state().Farm.NowHorse = 3;
  Open();
  ASSERT_TRUE(service().view.odds);
  EXPECT_EQ(*service().view.odds, OddsOf(kDear.Genes, other.Genes));
  service().ClickCancel();

  // The stallion list has no mare to breed from.
  service().SetBrowsing(true);
  Open();
  // In browsing mode there is no mare, so no odds appear even after a stallion is chosen.
  EXPECT_FALSE(service().view.odds);
  service().SelectStallion(0);
  EXPECT_FALSE(service().view.odds);
}

TEST_F(ServiceFormTest, TheStallionListMenuBrowsesAndLeavesTheWindowReadyForCoveringAgain) {
  std::filesystem::copy_file(testing::BundledDataDir() / "Stallion.txt",
                             dir.path() / "Data" / "Stallion.txt");
  AddMare();
  session.main.view.commandIndex = 0;
  bool browsed = false;
  scripted.windows.driver = [&](Form& form) {
    ASSERT_EQ(form.Id(), FormId::Service);
    browsed = service().view.browsing && service().view.cancelCaption == "戻る";
    EXPECT_EQ(service().view.lines.size(), 9u);
    service().ClickCancel();
  };
  // The stallion menu opens the window in browsing mode, and closing it restores covering mode.
  session.main.MenuStallion();
  EXPECT_TRUE(browsed);
  EXPECT_FALSE(service().view.browsing);
  EXPECT_EQ(service().view.cancelCaption, "中止");
}

// The bundled stallions: nine readable records that give the breeder real choices.
TEST(BundledStallionsTest, OfferNineDistinctSiresWithRealChoices) {
  // Reads the real bundled file from disk, not the scripted files.
  const auto path = testing::BundledDataDir() / "Stallion.txt";
  DiskFiles files;
  const std::string bytes = *files.ReadAll(path);
  RecordReader reader(path.string(), bytes);
  const std::vector<StallionEntry> stallions = ParseStallions(reader);
  ASSERT_EQ(stallions.size(), 9u);
  // All nine records parse, with nothing left over after the last.
  EXPECT_TRUE(reader.AtEnd());

  // Written exactly as the game writes records: quoted Shift_JIS names, CR LF line ends.
  RecordWriter writer("Stallion.txt");
  std::set<std::string> names;
  std::set<int> speed, stamina, growth, weakest;
  std::int16_t cheapest = 32767, dearest = 0;
  for (const StallionEntry& s : stallions) {
    writer.Text(s.Name);
    writer.Number(s.Fee);
    writer.Number(s.Genes[0]);
    writer.Number(s.Genes[1]);
    writer.EndRecord();
    names.insert(s.Name);
    // A name may take at most 18 Shift_JIS bytes.
    EXPECT_LE(EncodeCp932(s.Name)->size(), 18u) << "at most nine full-width letters: " << s.Name;
    EXPECT_EQ(s.Genes[0] & ~0x1FFF8, 0) << s.Name;
    EXPECT_EQ(s.Genes[1] & ~0x1FFF8, 0) << s.Name;
    cheapest = std::min(cheapest, s.Fee);
    dearest = std::max(dearest, s.Fee);
    speed.insert(GradeOf(s.Genes, gene::kSpeed));
    stamina.insert(GradeOf(s.Genes, gene::kStamina));
    growth.insert(GradeOf(s.Genes, gene::kGrowthType));
    weakest.insert(std::min({GradeOf(s.Genes, gene::kHealth), GradeOf(s.Genes, gene::kTemper)}));
  }
  // Rewriting the parsed records must reproduce the file byte-for-byte.
  EXPECT_EQ(writer.Bytes(), bytes);
  EXPECT_EQ(names.size(), 9u);
  // The dearest fee is at least ten times the cheapest.
  EXPECT_LE(cheapest * 10, dearest) << "a cheap sire and a costly one";
  EXPECT_TRUE(speed.contains(4) && stamina.contains(4)) << "speed sires and stamina sires";
  EXPECT_TRUE(growth.contains(0) && growth.contains(4)) << "late and early developers";
  // At least one sire has health or temper at grade 0.
  EXPECT_TRUE(weakest.contains(0)) << "a sire with a weakness";
}

}  // namespace
}  // namespace pg
