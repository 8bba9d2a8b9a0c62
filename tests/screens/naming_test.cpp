#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "screens/name_form.h"

namespace pg::testing {
namespace {

TEST(IsValidHorseName, FullWidthKatakanaAndTheRangeAroundIt) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"ダービー", true},    {"ヴィクトリー", true}, {"アイウエオカキクケ", true},
      {"一", true},          {"中", true},           {"・ー", true},
      {"", false},           {"（未命名）", false},  {"さくら", false},
      {"ｻｸﾗ", false},        {"Sakura", false},      {"桜", false},
      {"亜", false},         {"ん", false},          {"ダー ビー", false},
      {"ダー　ビー", false}, {"ダービー1", false},   {"𠀋", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidHorseName(c.name), c.valid) << c.name;
}

using NamingTest = ScreenTest;

TEST_F(NamingTest, TheBoxHoldsNineCharacters) {
  Stable({Racehorse(kUnnamed)});
  session.name.SetText("アイウエオカキクケコ");
  EXPECT_EQ(session.name.view.text, "アイウエオカキクケ");
}

TEST_F(NamingTest, OnlyAValidNameIsStoredSavedAndClosesTheDialog) {
  Stable({Racehorse("ダービー"), Racehorse(kUnnamed)});
  state.Farm.NowHorse = 2;
  session.name.SetVisible(true);
  session.name.Activate();
  EXPECT_EQ(session.name.view.text, kUnnamed);

  for (const char* refused : {kUnnamed, "", "さくら"}) {
    session.name.SetText(refused);
    session.name.ClickName();
    EXPECT_TRUE(session.name.Visible()) << refused;
    EXPECT_EQ(session.name.view.text, refused);
  }
  EXPECT_EQ(Messages(),
            std::vector<std::string>(3, "Notify: 全角カタカナ９文字以下で命名して下さい。"));
  EXPECT_EQ(state.Horses[2].Name, kUnnamed);

  session.name.SetText("ダイナカール");
  session.name.ClickName();
  EXPECT_FALSE(session.name.Visible());
  state.Horses[2].Name.clear();
  LoadHorseData(session.game);
  EXPECT_EQ(state.Horses[2].Name, "ダイナカール");
  EXPECT_EQ(state.Horses[1].Name, "ダービー");
}

}  // namespace
}  // namespace pg::testing
