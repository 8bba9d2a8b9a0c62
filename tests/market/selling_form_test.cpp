/*
 * Tests the auction window through the shared MarketFixture. Opening shows kLotCount numbered
 * lots, the funds and the grade panel of the selected lot. Buying checks funds, pays, inserts the
 * horse ahead of the foals and saves before announcing the price. The pause box then closes the
 * window and draws new lots. Further cases cover buying with no selection and the rule that a farm
 * in year 1 with no horse can't leave without buying.
 */
#include "market/selling_form.h"

#include <gtest/gtest.h>

#include "tests/market/market_fixture.h"

namespace pg {
namespace {

// Combines gtest's Test with MarketFixture, which supplies session, state(), AddHorse, Messages
// and the saved-farm readers.
struct SellingFormTest : ::testing::Test, testing::MarketFixture {
  SellingForm& selling() { return session.selling; }
  void Open() { session.game.Show(FormId::Selling); }
};

TEST_F(SellingFormTest, ShowsTenLotsAndTheFundsAndTheGradesOfTheSelectedLot) {
  state().Farm.Money = 8765;
  Open();
  for (int line = 0; line < kLotCount; ++line) {
    // Lots() is 1-based: list line n shows lot n + 1.
    const AuctionLot& lot = selling().Lots()[line + 1];
    EXPECT_EQ(lot.Name, "セリ馬(" + std::to_string(line + 1) + ")");
    EXPECT_EQ(selling().view.lines[line], LotLine(lot));
  }
  EXPECT_EQ(selling().view.money, "8765");
  selling().SelectLine(6);
  EXPECT_EQ(selling().view.panel, PanelOf(selling().Lots()[7].Genes));
  // Line -1 clears the selection, and the panel falls back to its placeholder letters and growth
  // label.
  selling().SelectLine(-1);
  EXPECT_EQ(selling().view.panel.letters[0], "-");
  EXPECT_EQ(selling().view.panel.growth, "成長型");
}

TEST_F(SellingFormTest, BuyingPaysInsertsBeforeTheFoalsSavesThenPausesAndCloses) {
  state().Farm.Money = 20000;
  state().Farm.Year = 3;
  // Row 1 is a racehorse and row 2 a foal; the bought horse must land between them.
  AddHorse(4, state::kRacehorse);
  AddHorse(0, state::kFoal);
  Open();
  selling().SelectLine(4);
  const AuctionLot lot = selling().Lots()[5];
  bool savedBeforeTheMessage = false;
  // onMessage fires as the notice is shown, so reading the saved farm then proves the save came
  // first.
  scripted.dialogs.onMessage = [&](const std::string&) {
    savedBeforeTheMessage = SavedFarm().Money == 20000 - lot.Price;
  };

  selling().ClickBuy();

  EXPECT_EQ(Messages(), std::vector<std::string>{"Notify: " + std::to_string(lot.Price) +
                                                 "万円で落札しました。"});
  EXPECT_TRUE(savedBeforeTheMessage);
  EXPECT_EQ(state().Farm.Money, 20000 - lot.Price);
  ASSERT_EQ(state().HorseCount, 3);
  // Row 2 holds the bought horse, whose Id 3 follows the two horses added above.
  const HorseRecord& bought = state().Horses[2];
  EXPECT_EQ(bought.Id, 3);
  EXPECT_EQ(state().Farm.NextId, 3);
  EXPECT_EQ(bought.Name, "（未命名）");
  EXPECT_EQ(bought.Genes, lot.Genes);
  EXPECT_EQ(bought.Sex, lot.Sex);
  EXPECT_EQ(bought.State, state::kRacehorse);
  EXPECT_EQ(state().Horses[3].Age, 0) << "the foal moved down a row";
  EXPECT_EQ(state().Farm.NowHorse, 2);
  EXPECT_EQ(session.main.view.rows[2].name, "（未命名）");
  EXPECT_TRUE(session.main.view.rows[3].visible);
  EXPECT_TRUE(Shown("frmMsg"));
  EXPECT_FALSE(selling().Visible());
  EXPECT_FALSE(session.msg.Visible());
  // The lots are redrawn only when the pause box closes, so the bought lot's slot now differs.
  EXPECT_NE(selling().Lots()[5], lot) << "the pause box's closing drew new lots";
}

// The bought horse's Record shows the grades and growth type its lot showed at the auction.
TEST_F(SellingFormTest, TheSheetShowsTheGradesTheAuctionShowed) {
  state().Farm.Money = 20000;
  Open();
  selling().SelectLine(3);
  const GradePanel shown = selling().view.panel;
  selling().ClickBuy();
  session.game.Show(FormId::HorseData);
  EXPECT_EQ(session.horseData.sheet.grades, shown);
  EXPECT_NE(shown.growth, GradePanel{}.growth);
}

TEST_F(SellingFormTest, FundsMustCoverThePrice) {
  for (const int shortBy : {1, 0}) {
    Open();
    std::int16_t line = 0;
    while (line < kLotCount - 1 && selling().Lots()[line + 1].Price == 0) ++line;
    const AuctionLot lot = selling().Lots()[line + 1];
    state().Farm.Money = lot.Price - shortBy;
    scripted.dialogs.transcript.clear();
    selling().SelectLine(line);
    selling().ClickBuy();
    if (shortBy > 0) {
      EXPECT_EQ(Messages(),
                std::vector<std::string>{"Notify: 資産不足のため、落札できませんでした。"});
      EXPECT_EQ(state().HorseCount, 0);
      // A refused purchase leaves the funds untouched.
      EXPECT_EQ(state().Farm.Money, lot.Price - 1);
      EXPECT_TRUE(selling().Visible());
      EXPECT_EQ(selling().Lots()[line + 1], lot) << "the same lots stay on offer";
    } else {
      EXPECT_EQ(state().HorseCount, 1);
      // Funds exactly equal to the price are enough and leave 0.
      EXPECT_EQ(state().Farm.Money, 0);
      EXPECT_FALSE(selling().Visible());
    }
  }
}

TEST_F(SellingFormTest, BuyingWithNoLineSelectedDoesNothing) {
  Open();
  selling().SelectLine(-1);
  selling().ClickBuy();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(state().HorseCount, 0);
  EXPECT_TRUE(selling().Visible());
}

TEST_F(SellingFormTest, ANewFarmCannotLeaveWithoutItsFirstHorse) {
  struct Case {
    std::int16_t year, horses;
    bool refused;
  };
  // Only year 1 with no horses refuses; one horse, or year 2 with none, lets the window close.
  for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{2, 0, false}}) {
    state() = GameState{};
    state().Farm.Year = c.year;
    for (int i = 0; i < c.horses; ++i) AddHorse(3, state::kRacehorse);
    scripted.dialogs.transcript.clear();
    Open();
    selling().ClickCancel();
    EXPECT_EQ(selling().Visible(), c.refused) << c.year << " " << c.horses;
    EXPECT_EQ(Messages(), c.refused
                              ? std::vector<std::string>{"Notify: 最初の１頭を購入して下さい。"}
                              : std::vector<std::string>{});
    // Hiding the window lets the next iteration's Open start fresh.
    selling().SetVisible(false);
  }
}

}  // namespace
}  // namespace pg
