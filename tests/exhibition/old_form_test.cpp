#include "exhibition/old_form.h"

#include "core/typed_names.h"
#include "testing/english_texts.h"
#include "tests/exhibition/exhibition_fixture.h"

namespace pg::testing {
namespace {

// Ten white stars, which is what a low or empty value shows: ST 99 here, or the empty record's 0.
const std::string kTenWhite = "☆☆☆☆☆☆☆☆☆☆";

TEST_F(ExhibitionTest, ListsTheStoredHorsesAndKeepsThemWhenTheFileIsGone) {
  // Activated before any file exists, the list is empty.
  old.Activate();
  EXPECT_TRUE(old.view.storedLines.empty());
  StoreAndOpen(3);
  EXPECT_EQ(old.view.storedLines, (std::vector<std::string>{"ウマ1", "ウマ2", "ウマ3"}));
  // With the file gone, activating again keeps the three lines already read instead of clearing
  // them.
  std::filesystem::remove(game.OldPath());
  old.Activate();
  EXPECT_EQ(old.view.storedLines.size(), 3u);
  EXPECT_FALSE(title.Visible());
}

TEST_F(ExhibitionTest, PanelShowsEveryStarAndTheWholeRecord) {
  StoreHorse(game, Stored(1, "ハヤテ", 1234, 99));
  game.Show(FormId::Old);
  EXPECT_EQ(old.view.panel, HorsePanelView{});  // "馬名", "--------" before any click
  old.ClickStored(0);
  EXPECT_EQ(old.view.panel.name, "ハヤテ");
  // SP 1234 shows twelve filled stars, so the row is not cut off at ten.
  EXPECT_EQ(old.view.panel.sp, "★★★★★★★★★★★★");
  EXPECT_EQ(old.view.panel.st, kTenWhite);
  EXPECT_EQ(old.view.panel.price, "23456");
  old.ClickEnter();
  old.ClickStored(-1);  // a click beside the lines changes nothing
  // The entrant line shows the rest of the same record: the Stored helper gave 12 races and
  // results 1, 5, 3, 2.
  old.ClickEntrant(0);
  EXPECT_EQ(old.view.panel.races, "12");
  EXPECT_EQ(old.view.panel.wins, (std::array<std::string, 4>{"1", "5", "3", "2"}));
}

TEST_F(ExhibitionTest, RegistersEachIdOnceAndAtMostEight) {
  StoreHorse(game, Stored(1, "イチ"));
  StoreHorse(game, Stored(1, "ベツノイチ"));  // another farm's horse number 1
  for (int i = 2; i <= 10; ++i) StoreHorse(game, Stored(i, "ウマ" + std::to_string(i)));
  game.Show(FormId::Old);
  old.ClickEnter();  // nothing selected yet
  EXPECT_EQ(old.EntrantCount, 0);
  Register({0, 0, 1});
  EXPECT_EQ(old.view.entrantLines, std::vector<std::string>{"イチ"});
  Register({2, 3, 4, 5, 6, 7});
  EXPECT_EQ(old.EntrantCount, 7);
  EXPECT_FALSE(old.view.startEnabled);
  old.ClickStored(8);
  // The Enter key in the stored list registers a horse just as the button does.
  old.KeyDownStored(kEnterKey);
  EXPECT_EQ(old.EntrantCount, 8);
  EXPECT_TRUE(old.view.startEnabled);
  Register({9, 10});
  EXPECT_EQ(old.EntrantCount, 8);
  EXPECT_EQ(old.view.entrantLines.back(), "ウマ8");
}

TEST_F(ExhibitionTest, RemovingMovesTheSelectionUpOnlyFromTheLastEntrant) {
  StoreAndOpen(8);
  Register({0, 1, 2, 3, 4, 5, 6, 7});

  old.ClickEntrant(7);  // the last of eight
  old.KeyDownEntrant(kEnterKey);
  EXPECT_EQ(old.EntrantCount, 7);
  EXPECT_FALSE(old.view.startEnabled);
  EXPECT_EQ(old.view.entrantSelection, 6);
  EXPECT_EQ(old.EntrantSel, 7);
  EXPECT_EQ(old.view.panel.name, "ウマ7");
  EXPECT_EQ(old.view.entrantLines[7], "");  // stays as an empty line

  old.ClickEntrant(1);  // from the middle: the selection stays and the panel is not redrawn
  old.ClickQuit();
  EXPECT_EQ(old.EntrantCount, 6);
  EXPECT_EQ(old.view.entrantSelection, 1);
  EXPECT_EQ(old.view.panel.name, "ウマ2");
  EXPECT_EQ(old.view.entrantLines, (std::vector<std::string>{"ウマ1", "ウマ3", "ウマ4", "ウマ5",
                                                             "ウマ6", "ウマ7", "", ""}));
  // After two removals the six entrants fill slots 1 to 6, and slot 7 holds the empty record.
  EXPECT_EQ(old.Entrants[7], HorseRecord{});

  old.ClickEntrant(7);  // an emptied line shows the empty record and removes nothing
  EXPECT_EQ(old.view.panel.name, "");
  old.ClickQuit();
  EXPECT_EQ(old.EntrantCount, 6);
  old.ClickStored(7);
  old.ClickEnter();  // a registration writes over the first emptied line
  EXPECT_EQ(old.view.entrantLines[6], "ウマ8");
  // Slot 0 is never filled, even after a registration into an emptied line.
  EXPECT_EQ(old.Entrants[0], HorseRecord{});
}

TEST_F(ExhibitionTest, RemovingTheOnlyEntrantLeavesNoSelectionAndTheEmptyRecord) {
  StoreAndOpen(1);
  Register({0});
  old.ClickEntrant(0);
  old.ClickQuit();
  EXPECT_EQ(old.EntrantCount, 0);
  // No line is left: EntrantSel 0 and view selection -1 both mean none, and the panel falls back
  // to the empty record.
  EXPECT_EQ(old.EntrantSel, 0);
  EXPECT_EQ(old.view.entrantSelection, -1);
  const HorsePanelView empty = old.view.panel;
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.sp, kTenWhite);
  EXPECT_EQ(empty.st, kTenWhite);
  EXPECT_EQ(empty.price, "0");
  EXPECT_EQ(empty.races, "0");
  old.ClickQuit();  // nothing left to remove
  EXPECT_EQ(old.EntrantCount, 0);
}

TEST_F(ExhibitionTest, RaceNeedsEightAndADistanceAndChangesNothingSaved) {
  StoreAndOpen(8);
  Register({0, 1, 2, 3, 4, 5, 6});
  // With seven entrants the click only raises the notice checked below.
  old.ClickStart();
  EXPECT_EQ(scripted.dialogs.transcript,
            std::vector<std::string>{"Notify: ８頭揃わないとレースをスタート出来ません。"});
  Register({7});
  // The file's bytes before any race, compared with the bytes at the end.
  const auto oldBytes = scripted.files.ReadAll(game.OldPath());

  AnswerDistance("");  // "戻る": no race
  old.ClickStart();
  // Backing out of the dialog runs no race and leaves the distance at 0.
  EXPECT_EQ(race.activations, 0);
  EXPECT_EQ(game.state.Distance, 0);

  std::vector<std::string> fieldNames;
  race.onActivate = [&] {
    EXPECT_EQ(game.state.Distance, 25);
    for (int n = 1; n <= kRunners; ++n) fieldNames.push_back(game.state.Runners[n].Name);
  };
  AnswerDistance("25");
  old.ClickStart();
  EXPECT_EQ(race.activations, 1);
  EXPECT_EQ(fieldNames, (std::vector<std::string>{"ウマ1", "ウマ2", "ウマ3", "ウマ4", "ウマ5",
                                                  "ウマ6", "ウマ7", "ウマ8"}));
  old.ClickStart();  // the same field again, the last distance proposed
  // The dialog opened three times: it showed 0 for the backed-out try and for the first race, then
  // 25 left by that race.
  EXPECT_EQ(shownDistanceText, (std::vector<std::string>{"0", "0", "25"}));
  EXPECT_TRUE(old.view.startEnabled);
  EXPECT_EQ(scripted.files.ReadAll(game.OldPath()), oldBytes);
  EXPECT_FALSE(scripted.files.Exists(game.FarmPath()));
}

TEST_F(ExhibitionTest, LeavingShowsTheTitleAndKeepsTheEntrantsForTheNextVisit) {
  StoreAndOpen(2);
  Register({1});
  old.ClickCancel();
  EXPECT_TRUE(title.Visible());
  EXPECT_FALSE(old.Visible());
  // Reopening shows the entrant kept from before, not a fresh list.
  game.Show(FormId::Old);
  EXPECT_FALSE(title.Visible());
  EXPECT_EQ(old.view.entrantLines, std::vector<std::string>{"ウマ2"});
  EXPECT_EQ(old.EntrantCount, 1);
}

TEST_F(ExhibitionTest, EveryStoredHorseCanRaceBeyondTwoHundredFiftySix) {
  StoreAndOpen(300);
  ASSERT_EQ(old.view.storedLines.size(), 300u);
  // The last eight lines are registered with ウマ300 first, so it lands in slot 1 and the field is
  // full.
  Register({299, 298, 297, 296, 295, 294, 293, 292});
  EXPECT_EQ(old.Entrants[1].Name, "ウマ300");
  EXPECT_TRUE(old.view.startEnabled);
}

// The farm plays on without its stored horses: the exhibition names the file and line to
// repair, leaves the file as it is and gives the title back.
TEST_F(ExhibitionTest, ABadStoredFileIsReportedAndTheTitleComesBack) {
  const std::string damaged = "1,\"ウマ\",500\r\n";
  scripted.files.ReplaceAll(game.OldPath(), damaged);
  game.Show(FormId::Old);
  ASSERT_EQ(scripted.dialogs.transcript.size(), 1u);
  EXPECT_NE(scripted.dialogs.transcript[0].find(game.OldPath().string() + " の 1 行目"),
            std::string::npos)
      << scripted.dialogs.transcript[0];
  EXPECT_TRUE(title.Visible());
  EXPECT_FALSE(old.Visible());
  EXPECT_EQ(scripted.files.ReadAll(game.OldPath()), damaged);
}

// The English game: a horse named in English is listed and raced under the name typed for it,
// which Names.txt keeps past its retirement.
class EnglishExhibitionTest : public ExhibitionTest {
 private:
  // A fixture member, so it lives as long as each test's game and windows.
  EnglishTexts english_;
};

TEST_F(EnglishExhibitionTest, AHorseNamedInEnglishIsListedAsTyped) {
  StoreHorse(game, Stored(7, "ストームキャット"));
  StoreHorse(game, Stored(8, "ハヤテ"));
  // Names.txt gives Id 7 the typed name Storm Cat beside its stored katakana name.
  game.platform.files.ReplaceAll(
      game.platform.paths.NamesPath(),
      NamesFileBytes(std::vector<TypedName>{{7, "Storm Cat", "ストームキャット"}}, "Names.txt"));
  game.Show(FormId::Old);
  // ハヤテ has no typed name, yet it is still listed in Latin letters as Hayate.
  EXPECT_EQ(old.view.storedLines, (std::vector<std::string>{"Storm Cat", "Hayate"}));
  old.ClickStored(0);
  EXPECT_EQ(old.view.panel.name, "Storm Cat");
  old.ClickEnter();
  EXPECT_EQ(old.view.entrantLines[0], "Storm Cat");
}

}  // namespace
}  // namespace pg::testing
