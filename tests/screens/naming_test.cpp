#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "core/latin_names.h"
#include "core/old_file.h"
#include "core/sjis.h"
#include "core/typed_names.h"
#include "screen_fixture.h"
#include "screens/name_form.h"
#include "screens/name_suggestions.h"
#include "testing/english_texts.h"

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

// The box converts as it is typed; the letters of a syllable still being typed may follow
// eight characters, since they become the ninth.
TEST_F(NamingTest, TheBoxConvertsWhatIsTypedAndLeavesRoomForTheLastSyllable) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"hayateo-", "ハヤテオー"},
      {"はやてｵｰ", "ハヤテオー"},
      {"アイウエオカキクky", "アイウエオカキクky"},
      {"アイウエオカキクkyo", "アイウエオカキクキ"},
      {"アイウエオカキクケk", "アイウエオカキクケ"},
      {"ﾀﾞｰﾋﾞｰﾀﾞｰﾋﾞｰﾀﾞｰ", "ダービーダービーダ"},
  };
  Stable({Racehorse(kUnnamed)});
  for (const auto& c : cases) {
    session.name.SetText(c.typed);
    EXPECT_EQ(session.name.view.text, c.shown) << c.typed;
  }
}

TEST_F(NamingTest, AFinalNIsGivenWithTheName) {
  for (const auto& [typed, name] :
       {std::pair{"fujin", "フジン"}, std::pair{"アイウエオカキクn", "アイウエオカキクン"},
        std::pair{"honn", "ホン"}}) {
    Stable({Racehorse(kUnnamed)});
    session.name.SetVisible(true);
    session.name.Activate();
    session.name.SetText(typed);
    session.name.ClickName();
    EXPECT_FALSE(session.name.Visible()) << typed;
    EXPECT_EQ(state.Horses[1].Name, name);
  }
  EXPECT_TRUE(Messages().empty());
}

// Names inside the checked range that Shift_JIS has no code for: saving one would fail and
// end the game, so the dialog refuses them, names the character and stays open.
TEST_F(NamingTest, ANameTheSaveFilesCannotHoldIsRefused) {
  const struct {
    const char* typed;
    const char* refusal;
  } cases[] = {
      {"ヷ", "Notify: 「ヷ」はセーブデータに保存できない文字です。"},
      {"ハヤテㄱ", "Notify: 「ㄱ」はセーブデータに保存できない文字です。"},
      {"㐀ヺ", "Notify: 「㐀」はセーブデータに保存できない文字です。"},
  };
  Stable({Racehorse(kUnnamed)});
  session.name.SetVisible(true);
  for (const auto& c : cases) {
    Messages().clear();
    session.name.SetText(c.typed);
    EXPECT_NO_THROW(session.name.ClickName()) << c.typed;
    EXPECT_TRUE(session.name.Visible()) << c.typed;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
  }
  LoadHorseData(session.game);
  EXPECT_EQ(state.Horses[1].Name, kUnnamed);
}

// Half-width kana typed key by key, the voiced ones too, make a name the save files hold.
TEST_F(NamingTest, HalfWidthKanaTypedKeyByKeyAreSavedVoiced) {
  Stable({Racehorse(kUnnamed)});
  session.name.SetVisible(true);
  session.name.Activate();
  std::string box;
  for (const QChar key : QStringLiteral("ﾀﾞｰﾋﾞｰﾜﾞ")) {
    session.name.SetText(box + QString(key).toStdString());
    box = session.name.view.text;
  }
  session.name.ClickName();
  EXPECT_TRUE(Messages().empty());
  LoadHorseData(session.game);
  EXPECT_EQ(state.Horses[1].Name, "ダービーワ゛");
}

// The English game: the unnamed mark reads "(unnamed)" and is no romaji to convert.
class EnglishNamingTest : public NamingTest {
 private:
  EnglishTexts english_;
};

TEST_F(EnglishNamingTest, TheUntouchedMarkIsRefusedAsItReads) {
  Stable({Racehorse(kUnnamed)});
  session.name.SetVisible(true);
  session.name.Activate();
  ASSERT_EQ(session.name.view.text, "(unnamed)");
  session.name.ClickName();
  EXPECT_EQ(session.name.view.text, "(unnamed)");
  EXPECT_TRUE(session.name.Visible());
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(state.Horses[1].Name, kUnnamed);
}

// In English the box keeps what is typed; a name in Latin letters is stored in the katakana a
// Japanese reader would write, and kept as typed in Names.txt, which the stable reads.
TEST_F(EnglishNamingTest, ALatinNameIsStoredInKatakanaAndShownAsTyped) {
  Stable({Racehorse(kUnnamed)});
  state.Horses[1].Id = 7;
  session.name.SetVisible(true);
  session.name.Activate();
  session.name.SetText("Storm Cat");
  EXPECT_EQ(session.name.view.text, "Storm Cat");
  session.name.ClickName();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(session.name.Visible());
  EXPECT_EQ(state.Horses[1].Name, "ストームキャット");
  EXPECT_EQ(ShownName(state.Horses[1].Name, state.Names), "Storm Cat");
  const TypedNames kept = ReadTypedNames(scripted.files, scripted.platform().paths);
  EXPECT_EQ(kept.records, (std::vector<TypedName>{{7, "Storm Cat", "ストームキャット"}}));

  // Opened again, the box reads as typed; given untouched, nothing changes.
  session.name.SetVisible(true);
  session.name.Activate();
  EXPECT_EQ(session.name.view.text, "Storm Cat");
  session.name.ClickName();
  EXPECT_EQ(state.Horses[1].Name, "ストームキャット");
  EXPECT_EQ(state.Names.records, kept.records);

  // Renamed in kana, it is the katakana's name again.
  session.name.SetVisible(true);
  session.name.Activate();
  session.name.SetText("ハヤテ");
  session.name.ClickName();
  EXPECT_EQ(state.Horses[1].Name, "ハヤテ");
  EXPECT_EQ(ShownName(state.Horses[1].Name, state.Names), "Hayate");
  EXPECT_TRUE(ReadTypedNames(scripted.files, scripted.platform().paths).records.empty());
}

TEST_F(EnglishNamingTest, ANameOtherThanLettersOrTooLongInKatakanaIsRefused) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"", "Notify: Up to 18 letters"},
      {"Thunder 2", "Notify: Up to 18 letters"},
      {"Storm_Cat", "Notify: Up to 18 letters"},
      {"Yūnagi Rose", "Notify: Up to 18 letters"},
      {"Thunder  Cat", "Notify: Up to 18 letters"},
      {"Silver Thunderbolt", "Notify: “Silver Thunderbolt” is シルバーサンダーボルト"},
  };
  Stable({Racehorse(kUnnamed)});
  for (const auto& c : cases) {
    Messages().clear();
    session.name.SetVisible(true);
    session.name.Activate();
    session.name.SetText(c.typed);
    session.name.ClickName();
    ASSERT_EQ(Messages().size(), 1u) << c.typed;
    EXPECT_TRUE(Messages()[0].starts_with(c.message)) << c.typed << ": " << Messages()[0];
    EXPECT_TRUE(session.name.Visible());
    EXPECT_EQ(state.Horses[1].Name, kUnnamed);
  }
  EXPECT_FALSE(scripted.files.Exists(scripted.platform().paths.NamesPath()));
  session.name.SetText("Thunderbolt Express");
  EXPECT_EQ(session.name.view.text, "Thunderbolt Expres");  // the box holds 18
  session.name.SetText("Yūnagi Rose");
  EXPECT_EQ(session.name.view.text, "Yūnagi Rose");  // letters stay letters, never kana
}

// おまかせ proposes the bundled names as the English game spells them; taken untouched, the horse
// bears the bundled katakana and nothing typed is kept for it.
TEST_F(EnglishNamingTest, OmakaseProposesEnglishSpellings) {
  Stable({Racehorse(kUnnamed)});
  session.name.SetVisible(true);
  session.name.Activate();
  session.name.SeedSuggestions(3);
  session.name.ClickSuggest();
  const std::string proposed = session.name.view.text;
  session.name.ClickSuggest();
  EXPECT_NE(session.name.view.text, proposed);
  const std::string shown = session.name.view.text;
  session.name.ClickName();
  EXPECT_TRUE(Messages().empty());
  const std::string& stored = state.Horses[1].Name;
  EXPECT_TRUE(std::ranges::find(SuggestableNames(), stored) != SuggestableNames().end()) << stored;
  EXPECT_NE(stored, shown);
  EXPECT_EQ(ShownName(stored, state.Names), shown);
  EXPECT_TRUE(state.Names.records.empty());
}

TEST(SuggestableNames, FullWidthKatakanaOfTwoToNineCharacters) {
  const std::vector<std::string>& names = SuggestableNames();
  EXPECT_GE(names.size(), 1000u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const std::string& name : names) {
    const QString text = QString::fromStdString(name);
    EXPECT_TRUE(text.size() >= 2 && text.size() <= kNameMaxLength) << name;
    EXPECT_TRUE(IsCp932Encodable(name)) << name;
    for (QChar c : text) EXPECT_TRUE((c >= u'ァ' && c <= u'ヺ') || c == u'ー') << name;
  }
}

TEST_F(NamingTest, OmakaseProposesNamesNoHorseOfTheFarmOrOfOldTxtBears) {
  // Every name it knows is taken but three: one by a horse of the farm, the rest in Old.txt.
  const std::vector<std::string>& names = SuggestableNames();
  const std::size_t n = names.size();
  std::string stored;
  for (std::size_t i = 0; i + 3 < n; ++i) {
    HorseRecord horse;
    horse.Id = 1;
    horse.Name = names[i];
    stored += StoredRecord(horse, "Old.txt");
  }
  scripted.files.ReplaceAll(session.game.OldPath(), stored);
  Stable({Racehorse(names[n - 3]), Racehorse(kUnnamed)});
  state.Farm.NowHorse = 2;
  session.name.SetVisible(true);
  session.name.Activate();
  session.name.SeedSuggestions(3);

  const std::set<std::string> free{names[n - 2], names[n - 1]};
  std::string before = session.name.view.text;
  for (int press = 1; press <= 4; ++press) {
    session.name.ClickSuggest();
    const std::string& proposed = session.name.view.text;
    EXPECT_TRUE(free.contains(proposed)) << proposed;
    EXPECT_NE(proposed, before) << "press " << press;
    before = proposed;
  }
  EXPECT_EQ(state.Horses[2].Name, kUnnamed);
  session.name.ClickName();
  EXPECT_FALSE(session.name.Visible());
  EXPECT_EQ(state.Horses[2].Name, before);
  EXPECT_TRUE(Messages().empty());
  // Its draws are its own: the game's generator has not moved.
  SeededRandom untouched(std::uint64_t{7});
  EXPECT_EQ(scripted.random.RandomUnit(), untouched.RandomUnit());
}

// A broken Old.txt is the exhibition's to report; naming goes on without its names.
TEST_F(NamingTest, OmakaseBesideAnUnreadableOldTxt) {
  scripted.files.ReplaceAll(session.game.OldPath(), "1,\"アカツキ\",x\r\n");
  Stable({Racehorse(kUnnamed)});
  session.name.SetVisible(true);
  session.name.Activate();
  session.name.ClickSuggest();
  EXPECT_TRUE(IsValidHorseName(session.name.view.text)) << session.name.view.text;
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(scripted.lifetime.ended);
}

TEST_F(NamingTest, OnlyAValidNameIsStoredSavedAndClosesTheDialog) {
  Stable({Racehorse("ダービー"), Racehorse(kUnnamed)});
  state.Farm.NowHorse = 2;
  session.name.SetVisible(true);
  session.name.Activate();
  EXPECT_EQ(session.name.view.text, kUnnamed);

  for (const char* refused : {kUnnamed, "", "桜"}) {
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
