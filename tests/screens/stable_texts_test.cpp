/*
 * Tests the text helpers behind the stable screen. Each test walks a table of inputs and checks
 * the exact strings that come back: star bars for ability values, signed weight changes, the sex,
 * age and command cells of a stable row, and the trainer's up-to-three-line comment. Stable rows
 * and trainer comments are checked by setting fields on one reused HorseRecord.
 */
#include "screens/stable_texts.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

// One filled star for each full hundred, capped at ten. For example, 999 holds nine full hundreds,
// so nine filled stars and one empty. Values below 100 and negative values give ten empty stars.
TEST(StarText, OneStarPerHundredUpToTen) {
  const struct {
    std::int16_t value;
    const char* text;
  } cases[] = {
      {0, "☆☆☆☆☆☆☆☆☆☆"},    {99, "☆☆☆☆☆☆☆☆☆☆"},   {100, "★☆☆☆☆☆☆☆☆☆"},  {999, "★★★★★★★★★☆"},
      {1000, "★★★★★★★★★★"}, {1500, "★★★★★★★★★★"}, {-150, "☆☆☆☆☆☆☆☆☆☆"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StarText(c.value, state::kRacehorse), c.text) << c.value;
  }
}

// 800 would show eight stars for a racehorse. Here every non-racing state, including the unnamed
// state 7, shows an empty bar.
TEST(StarText, NoStarsForAHorseThatDoesNotRace) {
  for (std::int16_t horseState :
       {state::kUnborn, state::kFoal, state::kBroodmare, std::int16_t{7}}) {
    EXPECT_EQ(StarText(800, horseState), "☆☆☆☆☆☆☆☆☆☆") << horseState;
  }
}

TEST(WeightText, SignedWithPlusMinusZero) {
  EXPECT_EQ(WeightText(3), "+3");
  EXPECT_EQ(WeightText(-2), "-2");
  // Zero gets the ± sign rather than + or -.
  EXPECT_EQ(WeightText(0), "±0");
}

TEST(RowTexts, ByLifeStageThenCommand) {
  HorseRecord horse;
  const struct {
    std::int16_t state, awayWeeks, command;
    const char *sex, *age, *command_text;
  } cases[] = {
      {state::kUnborn, 0, 0, "-", "-", "（胎馬）"},
      {state::kFoal, 0, 0, "牡", "1", "調教不可"},
      {state::kBroodmare, 0, 0, "牡", "1", "繁殖牝馬"},
      {9, 0, 0, "牡", "1", "繁殖牝馬"},
      {state::kRacehorse, 3, 6, "牡", "1", "調教不可"},
      {state::kRacehorse, 0, 0, "牡", "1", "休養"},
      {state::kRacehorse, -1, 2, "牡", "1", "レース２"},
      {state::kRacehorse, 0, 6, "牡", "1", "ＳＰ(強)"},
      {state::kRacehorse, 0, 7, "牡", "1", "ＳＴ(弱)"},
      {state::kRacehorse, 0, 10, "牡", "1", "放牧へ"},
      {state::kRacehorse, 0, 11, "牡", "1", ""},
  };
  // Sex and age are set once and kept for every case, so the "-" cells for an unborn horse come
  // from its state and not from these fields.
  horse.Sex = 1;
  horse.Age = 1;
  // A racehorse with AwayWeeks 3 shows the untrainable text even with command 6. AwayWeeks -1
  // still shows its command, and state 9 shows the broodmare text. Command 11 gives an empty cell.
  for (const auto& c : cases) {
    horse.State = c.state;
    horse.AwayWeeks = c.awayWeeks;
    horse.Command = c.command;
    EXPECT_EQ(RowSexText(horse), c.sex) << c.state;
    EXPECT_EQ(RowAgeText(horse), c.age) << c.state;
    EXPECT_EQ(RowCommandText(horse), c.command_text) << c.state << "/" << c.command;
  }
  horse.State = state::kRacehorse;
  horse.Sex = 0;
  EXPECT_EQ(RowSexText(horse), "牝");
  EXPECT_EQ(StripSexText(horse), "牝馬");
}

TEST(TrainerComment, AwayReasonComesBeforeFatigueAndWeight) {
  HorseRecord horse;
  // Fatigue 120 and weight 20 would each produce a stable comment on their own. AwayWeeks 4 is set
  // so the away reason must win, and the 4 in the expected lines matches it.
  horse.State = state::kRacehorse;
  horse.Fatigue = 120;
  horse.Weight = 20;
  horse.AwayWeeks = 4;
  const struct {
    std::int16_t reason;
    std::array<std::string, 3> lines;
  } cases[] = {
      {0, {"「もう出走できるレースがありません。", "残念ながら引退させるしかないようです。」", ""}},
      {1, {"「休養のため放牧中です。", "あと4週で厩舎に戻ってきます。」", ""}},
      {3, {"「休養のため放牧中です。", "あと4週で厩舎に戻ってきます。」", ""}},
      {2, {"「かなり疲れがたまっていたので、", "私の一存で放牧致しました。」", ""}},
      {4,
       {"「調教中にケガをしてしまいました。", "大変申し訳ありません。",
        "完治までにはあと4週ほどかかります。」"}},
      {5, {"「ケガの治療のため放牧中です。", "完治まではあと4週ほどかかります。」", ""}},
  };
  for (const auto& c : cases) {
    horse.AwayReason = c.reason;
    EXPECT_EQ(TrainerComment(horse), c.lines) << c.reason;
  }
  // A reason outside the cases gives no comment at all.
  horse.AwayReason = 6;
  EXPECT_EQ(TrainerComment(horse), std::nullopt);
}

// Fatigue is checked first, at thresholds 80 and 100. At 99/-3 the fatigue line wins over the thin
// warning. Weight then splits at below 0, 6 to 11, and 12 up.
TEST(TrainerComment, InTheStableByFatigueThenWeight) {
  const struct {
    std::int16_t fatigue, weight;
    const char *line1, *line2;
  } cases[] = {
      {79, 5, "「順調に調教が進められています。」", ""},
      {80, 5, "「少し疲れがたまってきています。", "休養させた方がいいかもしれません。」"},
      {99, -3, "「少し疲れがたまってきています。", "休養させた方がいいかもしれません。」"},
      {100, 0, "「だいぶ疲れがたまっています。", "放牧させることをお勧めします。"},
      {0, -1, "「少し馬体を絞り過ぎかもしれません。」", ""},
      {0, 0, "「順調に調教が進められています。」", ""},
      {0, 6, "「まだ馬体が太いですね。」", ""},
      {0, 11, "「まだ馬体が太いですね。」", ""},
      {0, 12, "「かなり馬体が重いようです。」", ""},
  };
  HorseRecord horse;
  horse.State = state::kRacehorse;
  for (const auto& c : cases) {
    horse.Fatigue = c.fatigue;
    horse.Weight = c.weight;
    const auto comment = TrainerComment(horse);
    // ASSERT stops the loop here, so a missing comment cannot be dereferenced.
    ASSERT_TRUE(comment.has_value());
    EXPECT_EQ((*comment)[0], c.line1) << c.fatigue << "/" << c.weight;
    EXPECT_EQ((*comment)[1], c.line2) << c.fatigue << "/" << c.weight;
    EXPECT_EQ((*comment)[2], "");
  }
}

}  // namespace
}  // namespace pg
