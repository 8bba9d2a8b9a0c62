/*
 * Checks the race caller: each Write call fills numbered message lines at one moment of a race,
 * and Line and Window read them back. The moments are the introduction, the start and its late
 * starters, the first leader, the home turn, the stretch and the result list. Phrases are chosen
 * from the gaps in a Standing that Field builds. The English half runs the same calls with the
 * English texts loaded and expects the same choices in English.
 */
#include "race/commentary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/english_texts.h"

namespace pg {
namespace {

// Slot 0 stays empty because runners are indexed by gate from 1 to kRunners.
RunnerNames NamedField() {
  return {"", "アカ", "クロ", "シロ", "アオ", "キイ", "ミドリ", "ダイダイ", "モモ"};
}

// The same field as an English player reads it.
RunnerNames LatinField() {
  return {"", "Aka", "Kuro", "Shiro", "Ao", "Kii", "Midori", "Daidai", "Momo"};
}

// A field led by A, then B, C, D ... with the given gaps (the rest 300 mm apart).
Standing Field(std::int32_t g1, std::int32_t g2 = 300) {
  Standing field;
  const char* names[] = {"", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ"};
  for (int k = 1; k <= kRunners; ++k) field.names[k] = names[k];
  // gaps[k] is how far the runner in place k+1 trails the one in place k, with gaps[0] for the
  // leader. In the home-turn test, gaps[3] = 7000 puts Ｄ three lengths behind Ｃ.
  field.gaps = {0, g1, g2, 300, 300, 300, 300, 300};
  return field;
}

TEST(CommentaryTest, IntroductionNamesTheRaceTheDistanceAndTheFieldByGate) {
  Commentary c;
  // The distance 18 is read out as 1800ｍ, and the lines start at 6, leaving the first five to the
  // strip before it.
  c.WriteIntroduction(2, "若葉ステークス", 18, NamedField());
  EXPECT_EQ(c.Line(6), "何某競馬場　第2レース　若葉ステークス");
  EXPECT_EQ(c.Line(7), "芝　1800ｍで行われます");
  EXPECT_EQ(c.Line(8), "出走馬および枠順は");
  EXPECT_EQ(c.Line(9), "１枠１番　アカ");
  EXPECT_EQ(c.Line(12), "４枠４番　アオ");
  EXPECT_EQ(c.Line(16), "８枠８番　モモ");
  EXPECT_EQ(c.Line(17), "以上のようになっております");
  // The first window of the introduction is empty and wipes the fanfare text.
  EXPECT_EQ(c.Window(5), (StripLines{"", "", ""}));
  EXPECT_EQ(c.Window(20), (StripLines{"", "", ""}));
  EXPECT_EQ(c.Window(8), (StripLines{"何某競馬場　第2レース　若葉ステークス",
                                     "芝　1800ｍで行われます", "出走馬および枠順は"}));
}

TEST(CommentaryTest, StartLinesNameTheFirstAndTheLastLateStarter) {
  struct Case {
    std::vector<std::string> late;
    std::string line7;
    std::string line8;
  };
  const Case cases[] = {
      {{}, "", "各馬まずまずのスタートを切りました"},
      {{"クロ"}, "おっと　クロが出遅れました", "それ以外はまずまずのスタートを切りました"},
      {{"クロ", "アオ", "モモ"}, "おっと　クロが出遅れました", "モモもダッシュがつきません"},
  };
  for (const Case& tc : cases) {
    Commentary c;
    c.WriteIntroduction(1, "エキシビジョン", 20, NamedField());
    c.WriteStart();
    for (std::size_t i = 0; i < tc.late.size(); ++i) c.AnnounceLateStart(tc.late[i], i == 0);
    EXPECT_EQ(c.Line(6), "スタートしました");
    EXPECT_EQ(c.Line(7), tc.line7) << tc.late.size();
    EXPECT_EQ(c.Line(8), tc.line8) << tc.late.size();
    EXPECT_EQ(c.Line(9), "") << "the introduction is cleared";
  }
}

TEST(CommentaryTest, OpeningNamesTheLeaderAndTheSecond) {
  Commentary c;
  c.WriteFirstLeader(Field(500));
  c.WriteLeaderLine(Field(500), 0);
  EXPECT_EQ(c.Line(10), "まずＡが　先頭に立ちました");
  EXPECT_EQ(c.Line(11), "続いて　Ｂが２番手です");
  EXPECT_EQ(c.Line(13), "先頭はＡです");
  c.WriteLeaderLine(Field(500), 1);
  EXPECT_EQ(c.Line(13), "Ａが　敢然と先頭に立ちました");
}

TEST(CommentaryTest, FieldConnectivesAlternateAndLengthsKeepTheParity) {
  struct Case {
    std::int32_t gap;
    std::string even;
    std::string odd;
    bool alternates;
  };
  const Case cases[] = {
      {0, "そして　", "ほとんど差が無く　", true},
      {999, "そして　", "ほとんど差が無く　", true},
      {1000, "あるいは　", "並んで　", true},
      {1999, "あるいは　", "並んで　", true},
      {2000, "これを見るようにして　", "それから　", true},
      {3999, "これを見るようにして　", "それから　", true},
      {4000, "その後ろに　", "少し開いて　", true},
      {5999, "その後ろに　", "少し開いて　", true},
      {6000, "3馬身ほど開いて　", "3馬身ほど開いて　", false},
      {9999, "4馬身ほど開いて　", "4馬身ほど開いて　", false},
      {11999, "5馬身ほど開いて　", "5馬身ほど開いて　", false},
      {12000, "大きく開いて　", "大きく開いて　", false},
  };
  for (const Case& tc : cases) {
    // Below 6000 the phrase depends on parity and flips it from 0 to 1, so neighbours alternate.
    // From 6000 up the phrase gives lengths (6000 gives 3, 9999 gives 4, 11999 gives 5, matching
    // gap / 2000 rounded down here) and parity is left alone.
    int parity = 0;
    EXPECT_EQ(FieldConnective(tc.gap, parity), tc.even) << tc.gap;
    EXPECT_EQ(parity, tc.alternates ? 1 : 0) << tc.gap;
    parity = 1;
    EXPECT_EQ(FieldConnective(tc.gap, parity), tc.odd) << tc.gap;
  }
}

TEST(CommentaryTest, HomeTurnListsTheFieldWithTheParitySetByALateStart) {
  Standing field = Field(500, 500);
  // Parity traced from 0: Ｂ at 500 gets そして (parity 1), Ｃ at 500 gets ほとんど差が無く (parity 0). Ｄ at
  // 7000 gets lengths and keeps parity 0, so Ｅ again gets そして.
  field.gaps = {0, 500, 500, 7000, 300, 300, 300, 300};
  Commentary c;
  c.WriteHomeTurn(6, field, /*lateStart=*/false, 0);
  EXPECT_EQ(c.Line(6), "800ｍの標識を通過しました");
  EXPECT_EQ(c.Line(7), "先頭は　Ａ");
  EXPECT_EQ(c.Line(8), "そして　Ｂ");
  EXPECT_EQ(c.Line(9), "ほとんど差が無く　Ｃ");
  EXPECT_EQ(c.Line(10), "3馬身ほど開いて　Ｄ");
  EXPECT_EQ(c.Line(11), "そして　Ｅ");
  EXPECT_EQ(c.Line(14), "ほとんど差が無く　Ｈ");
  EXPECT_EQ(c.Line(15), "これで８頭　全部");
  EXPECT_EQ(c.Line(16), "");
  EXPECT_EQ(c.Line(17), "もう一度先頭から見てみましょう");

  Commentary late;
  // A late start begins the parity at 1, so every alternating phrase in the list swaps.
  late.WriteHomeTurn(6, field, /*lateStart=*/true, 0);
  EXPECT_EQ(late.Line(8), "ほとんど差が無く　Ｂ");
  EXPECT_EQ(late.Line(9), "そして　Ｃ");
  EXPECT_EQ(late.Line(11), "ほとんど差が無く　Ｅ");
}

TEST(CommentaryTest, HomeTurnLeadersAtTheGapBoundaries) {
  struct Case {
    std::int32_t g1;
    std::int32_t g2;
    std::string line24;
    std::string line25;
  };
  // Each gap is tried just below and at its boundary. Below 2000 the second runner is called
  // level, at 2000 to 3999 behind, and from 4000 second by lengths. From 20000 the leader is said
  // to be running alone, and the third runner is named only for some pairs of gaps.
  const Case cases[] = {
      {1999, 3999, "並んで　Ｂ", "さらにその後ろからは　Ｃ"},
      {1999, 4000, "並んで　Ｂ", ""},
      {2000, 1999, "その後ろに　Ｂ", "さらにその後ろからは　Ｃ"},
      {3999, 2000, "その後ろに　Ｂ", ""},
      {4000, 0, "２番手は　Ｂ", "その差およそ　2馬身"},
      {5999, 0, "２番手は　Ｂ", "その差およそ　2馬身"},
      {6000, 0, "２番手は　Ｂ", "その差およそ　3馬身"},
      {9999, 0, "２番手は　Ｂ", "その差およそ　4馬身"},
      {10000, 0, "２番手は　Ｂ", "その差およそ　5馬身"},
      {19999, 0, "２番手は　Ｂ", "その差およそ　9馬身"},
      {20000, 0, "２番手は　Ｂ", "Ａがトップを独走しています"},
  };
  for (const Case& tc : cases) {
    Commentary c;
    c.WriteHomeTurn(20, Field(tc.g1, tc.g2), false, 0);
    EXPECT_EQ(c.Line(21), "このあたりから　後続馬もじわじわと差を詰めてきます");
    EXPECT_EQ(c.Line(23), "先頭は　Ａ");
    EXPECT_EQ(c.Line(24), tc.line24) << tc.g1 << " " << tc.g2;
    EXPECT_EQ(c.Line(25), tc.line25) << tc.g1 << " " << tc.g2;
  }
  Commentary c;
  c.WriteHomeTurn(18, Field(0), false, 0);
  EXPECT_EQ(c.Line(19), "先頭は　Ａです");
  c.WriteHomeTurn(27, Field(0), false, 0);
  EXPECT_EQ(c.Line(27), "さあ　直線の叩き合い");
  c.WriteHomeTurn(27, Field(0), false, 1);
  EXPECT_EQ(c.Line(27), "第４コーナーを回って　直線に入ります");
  c.WriteHomeTurn(7, Field(0), false, 0);  // lines between the fixed moments write nothing
  EXPECT_EQ(c.Line(7), "");
}

TEST(CommentaryTest, StretchFirstLinesAtTheGapBoundaries) {
  struct Case {
    std::int32_t g1;
    std::int32_t g2;
    std::string line7;
    std::string line8;
    std::string line9;
  };
  // A second gap of 4000 behind a close second turns the call into a two-horse battle instead of
  // naming Ｃ.
  const Case cases[] = {
      {1999, 3999, "並んで　Ｂ！", "さらにその後ろから　Ｃ！", ""},
      {1999, 4000, "並んで　Ｂ！", "Ａ　Ｂ", "２頭の叩き合い！"},
      {2000, 1999, "その後ろに　Ｂ！", "さらにその後ろからは　Ｃ！", ""},
      {3999, 2000, "その後ろに　Ｂ！", "", ""},
      {4000, 0, "２番手は　Ｂ！", "その差は　およそ1馬身！", ""},
      {15000, 0, "２番手は　Ｂ！", "その差は　およそ6馬身！", ""},
      {19999, 0, "２番手は　Ｂ！", "その差は　およそ8馬身！", ""},
      {20000, 0, "２番手は　Ｂ！", "Ａ　独走！", "このまま決まってしまうのか！"},
  };
  for (const Case& tc : cases) {
    Commentary c;
    c.WriteStretch(6, Field(tc.g1, tc.g2), 0);
    EXPECT_EQ(c.Line(6), "先頭は　Ａ！");
    EXPECT_EQ(c.Line(7), tc.line7) << tc.g1 << " " << tc.g2;
    EXPECT_EQ(c.Line(8), tc.line8) << tc.g1 << " " << tc.g2;
    EXPECT_EQ(c.Line(9), tc.line9) << tc.g1 << " " << tc.g2;
  }
}

TEST(CommentaryTest, StretchSecondLinesAtTheGapBoundaries) {
  struct Case {
    std::int32_t g1;
    std::int32_t g2;
    int variant;
    std::string line10;
    std::string line11;
    std::string line12;
  };
  // The variant changes the wording and sometimes the lengths: 8000 is a 3-length lead with
  // variant 0 but "about 2 lengths" with variant 1.
  const Case cases[] = {
      {1999, 0, 0, "Ａ！", "Ｂ！", "さぁ　どっちだどっちだ！"},
      {0, 0, 2, "Ａ！", "Ｂ！", "２頭の一騎打ち！"},
      {2000, 1999, 0, "先頭は　Ａ！", "すぐ後ろに　Ｂ！", "さらに　Ｃ！"},
      {5999, 2000, 0, "先頭は　Ａ！", "すぐ後ろに　Ｂ！", "Ｃは　現在３番手！"},
      {6000, 0, 0, "Ａ　先頭！", "2馬身のリード！", "そして２番手に　Ｂ！"},
      {8000, 0, 0, "Ａ　先頭！", "3馬身のリード！", "そして２番手に　Ｂ！"},
      {8000, 0, 1, "Ａ　先頭！", "Ｂが２番手！", "その差は2馬身ほど！"},
      {9999, 0, 1, "Ａ　先頭！", "Ｂが２番手！", "その差は2馬身ほど！"},
      {10000, 0, 0, "先頭は　Ａ！", "Ａが　完全に抜け出した！", "そして２番手には　Ｂ！"},
  };
  for (const Case& tc : cases) {
    Commentary c;
    c.WriteStretch(10, Field(tc.g1, tc.g2), tc.variant);
    EXPECT_EQ(c.Line(10), tc.line10) << tc.g1;
    EXPECT_EQ(c.Line(11), tc.line11) << tc.g1;
    EXPECT_EQ(c.Line(12), tc.line12) << tc.g1 << " variant " << tc.variant;
  }
}

TEST(CommentaryTest, ResultListGivesPlacesGatesAndNamesThenClearsTheTable) {
  Commentary c;
  c.WriteStart();
  // placing[k] is the gate that finished k-th, so place 1 is gate 3, シロ, and place 8 is gate 6,
  // ミドリ. Index 0 is unused.
  const std::array<std::int16_t, kRunners + 1> placing = {0, 3, 1, 8, 2, 4, 5, 7, 6};
  const std::vector<std::string> list = c.WriteResult(1, "有馬記念", placing, NamedField());
  // The list is the title, one line per runner and a closing line.
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0], "何某競馬場　第1レース　有馬記念");
  EXPECT_EQ(list[1], "１着　3番　シロ");
  EXPECT_EQ(list[2], "２着　1番　アカ");
  EXPECT_EQ(list[8], "８着　6番　ミドリ");
  EXPECT_EQ(list[9], "以上のように確定しました");
  // WriteResult also blanks every message line, so nothing of the race stays in the table.
  for (int n = 1; n <= kMsgLines; ++n) EXPECT_EQ(c.Line(n), "") << n;
}

}  // namespace
}  // namespace pg

namespace pg {
namespace {

// The English race caller: each moment's lines in English, with the same names (in Latin
// letters) and the same gaps in lengths.
class EnglishCommentaryTest : public ::testing::Test {
 private:
  // Being a member, it lives for each whole test, so the English texts are in place for every
  // Commentary call made in that test.
  testing::EnglishTexts english_;
};

TEST_F(EnglishCommentaryTest, EachMomentIsCalledInEnglish) {
  struct Case {
    const char* moment;
    std::function<void(Commentary&)> write;
    int line;
    const char* expected;
  };
  // Field's fullwidth letters are not translated, so the English lines still show Ａ and Ｂ.
  const Case cases[] = {
      {"title", [](Commentary& c) { c.WriteIntroduction(2, "Spring Stakes", 18, LatinField()); }, 6,
       "Anytown, Race 2: the Spring Stakes"},
      {"distance", [](Commentary& c) { c.WriteIntroduction(2, "X", 18, LatinField()); }, 7,
       "run over 1800 metres on the turf"},
      {"gate", [](Commentary& c) { c.WriteIntroduction(2, "X", 18, LatinField()); }, 12,
       "Gate 4: Ao"},
      {"start", [](Commentary& c) { c.WriteStart(); }, 6, "And they're off!"},
      {"late start",
       [](Commentary& c) {
         c.WriteStart();
         c.AnnounceLateStart("Kuro", true);
       },
       7, "Oh! Kuro has missed the break"},
      {"first leader", [](Commentary& c) { c.WriteFirstLeader(Field(500)); }, 10,
       "Ａ goes to the front early"},
      {"leader line", [](Commentary& c) { c.WriteLeaderLine(Field(500), 1); }, 13,
       "Ａ boldly takes up the running"},
      {"800 m", [](Commentary& c) { c.WriteHomeTurn(6, Field(7000), false, 0); }, 6,
       "They pass the 800 metre pole"},
      {"gap in lengths", [](Commentary& c) { c.WriteHomeTurn(6, Field(7000), false, 0); }, 8,
       "3 lengths back to Ｂ"},
      {"home turn", [](Commentary& c) { c.WriteHomeTurn(27, Field(500), false, 1); }, 27,
       "Round the final turn and into the straight"},
      {"stretch", [](Commentary& c) { c.WriteStretch(6, Field(30000), 0); }, 8,
       "Ａ clear on their own!"},
      {"stretch lead", [](Commentary& c) { c.WriteStretch(10, Field(8000), 0); }, 11,
       "a lead of 3 lengths!"},
  };
  for (const Case& c : cases) {
    Commentary commentary;
    c.write(commentary);
    EXPECT_EQ(commentary.Line(c.line), c.expected) << c.moment;
  }
}

TEST_F(EnglishCommentaryTest, TheResultListsThePlacesInEnglish) {
  Commentary c;
  // Gate 3 wins and gate 1 is second, checked against LatinField's names.
  std::array<std::int16_t, kRunners + 1> placing{0, 3, 1, 2, 4, 5, 6, 7, 8};
  const std::vector<std::string> printed = c.WriteResult(1, "Exhibition", placing, LatinField());
  EXPECT_EQ(printed[1], "1st #3 Shiro");
  EXPECT_EQ(printed[2], "2nd #1 Aka");
  EXPECT_EQ(printed[9], "and that's the official result");
}

}  // namespace
}  // namespace pg
