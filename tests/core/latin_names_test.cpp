// Horse names in Latin letters: the spelling rules, and one spelling for each of the bundled
// data's names.

#include "core/latin_names.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>

#include "core/horse_record.h"
#include "core/language.h"
#include "testing/bundled_names.h"

namespace pg {
namespace {

TEST(LatinNameTest, SpellsKatakanaByOneHepburnBasedRule) {
  struct Case {
    const char* katakana;
    const char* latin;
  };
  const Case cases[] = {
      {"ハヤテオー", "Hayateō"},                // a long mark lengthens the vowel before it
      {"ハヤテオオ", "Hayateoo"},               // two vowels stay two
      {"シラナミダッシュ", "Shiranamidasshu"},  // ッ doubles the consonant; シュ is "shu"
      {"マッチ", "Matchi"},                     // before ch it is t, as Hepburn writes it
      {"キャロット", "Kyarotto"},
      {"ファイン", "Fain"},
      {"ディープ", "Dīpu"},
      {"ヴィクトリー", "Vikutorī"},
      {"シンイチ", "Shin'ichi"},  // ン before a vowel is marked
      {"ンヤ", "N'ya"},
      {"ニャ", "Nya"},
      {"ジャスミン", "Jasumin"},
      {"チェリー", "Cherī"},
      {"ウォーター", "Whōtā"},
      {"ヲ", "Wo"},
      {"ヂ", "Dji"},  // apart from ジ
      {"ヅ", "Dzu"},  // apart from ズ
      {"ァ", "Xa"},   // a small kana that joins nothing
      {"アッ", "Axtsu"},
      {"ーア", "-a"},
      {"アオゾラ2", "Aozora2"},  // anything else is kept
  };
  for (const Case& c : cases) EXPECT_EQ(LatinName(c.katakana), c.latin) << c.katakana;
}

TEST(LatinNameTest, EveryBundledNameHasASpellingOfItsOwn) {
  std::map<std::string, std::string> katakanaOf;  // spelling -> the name it came from
  const std::vector<std::string> names = testing::BundledHorseNames();
  for (const std::string& name : names) {
    const std::string latin = LatinName(name);
    for (unsigned char c : latin) EXPECT_FALSE(c >= 0xE3 && c <= 0xEF) << name << " " << latin;
    const auto [kept, added] = katakanaOf.emplace(latin, name);
    EXPECT_TRUE(added || kept->second == name)
        << name << " and " << kept->second << " are both " << latin;
  }
  EXPECT_GT(names.size(), 300u);  // the rivals and the stallions were all read
}

TEST(LatinNameTest, ShownNamesFollowTheLanguage) {
  int argc = 1;
  char program[] = "latin_names_test";
  char* argv[] = {program, nullptr};
  QCoreApplication app(argc, argv);
  UseLanguage(Language::Japanese);
  EXPECT_EQ(ShownName("ハヤテオー"), "ハヤテオー");
  EXPECT_EQ(ShownName(kUnnamed), kUnnamed);
  UseLanguage(Language::English);
  EXPECT_EQ(ShownName("ハヤテオー"), "Hayateō");
  EXPECT_EQ(ShownName(kUnnamed), "(unnamed)");
  EXPECT_EQ(ShownName("セリ馬(3)"), "Lot 3");
  UseLanguage(Language::Japanese);
}

}  // namespace
}  // namespace pg
