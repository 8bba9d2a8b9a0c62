// Horse names in Latin letters: the spelling rules, and the table's spelling of its own for
// each of the bundled names.

#include "core/latin_names.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>

#include "core/horse_record.h"
#include "core/language.h"
#include "core/name_spellings.h"
#include "screens/name_suggestions.h"
#include "testing/bundled_names.h"
#include "testing/english_texts.h"

namespace pg {
namespace {

TEST(LatinNameTest, SpellsKatakanaByOneHepburnBasedRule) {
  struct Case {
    const char* katakana;
    const char* latin;
  };
  const Case cases[] = {
      {"ハヤテオー", "Hayateō"},  // a long mark lengthens the vowel before it
      {"ハヤテオオ", "Hayateō"},  // a long o however the kana write it
      {"アラクレタイショウ", "Arakuretaishō"},
      {"ユウナギ", "Yūnagi"},
      {"ウウ", "Ū"},
      {"オウィ", "Owi"},  // ウィ is one sound, not a longer o
      {"ハヤテオーオ", "Hayateōo"},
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

// The English game reads the translation; each test has its own application for it.
class ShownNameTest : public ::testing::Test {
 protected:
  testing::EnglishTexts english_;
};

// The rivals, the stallions and every name the naming dialog may propose.
TEST_F(ShownNameTest, EveryBundledNameHasATableSpellingOfItsOwn) {
  std::vector<std::string> names = testing::BundledHorseNames();
  EXPECT_GT(names.size(), 300u);  // the rivals and the stallions were all read
  names.insert(names.end(), SuggestableNames().begin(), SuggestableNames().end());
  std::map<std::string, std::string> katakanaOf;  // spelling -> the name it came from
  for (const std::string& name : names) {
    const std::optional<std::string> spelt = TableSpelling(name);
    if (!spelt) {
      ADD_FAILURE() << name << " has no spelling";
      continue;
    }
    for (unsigned char c : *spelt) EXPECT_FALSE(c >= 0xE3 && c <= 0xEF) << name << " " << *spelt;
    EXPECT_EQ(ShownName(name), *spelt);
    const auto [kept, added] = katakanaOf.emplace(*spelt, name);
    EXPECT_TRUE(added || kept->second == name)
        << name << " and " << kept->second << " are both " << *spelt;
  }
}

TEST_F(ShownNameTest, TheTableSpellsWordByWordAndTheRuleTheRest) {
  const struct {
    const char* katakana;
    const char* shown;
  } cases[] = {
      {"ハヤセゴールド", "Hayase Gold"},  // a rival: its two words
      {"シオサイライト", "Shiosai Light"},
      {"ユウナギルージュ", "Yūnagi Rouge"},
      {"ハヤテオー", "Hayate Ō"},                    // a proposal
      {"アラクレタイショウ", "Arakure Taishō"},      // a stallion, whole
      {"ゴールドハヤセ", "Gold Hayase"},             // any two of the words
      {"ハヤセゴールドスター", "Hayasegōrudosutā"},  // three are the rule's
      {"ハヤセ", "Hayase"},                          // one is the word
      {"タイショウ", "Taishō"},
      {"ハヤセゴ", "Hayasego"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownName(c.katakana), c.shown) << c.katakana;
}

TEST(LatinNameTest, ShownNamesFollowTheLanguage) {
  int argc = 1;
  char program[] = "latin_names_test";
  char* argv[] = {program, nullptr};
  QCoreApplication app(argc, argv);
  UseLanguage(Language::Japanese);
  EXPECT_EQ(ShownName("ハヤテオー"), "ハヤテオー");
  EXPECT_EQ(ShownName(kUnnamed), kUnnamed);
  EXPECT_EQ(TableSpelling("ハヤセゴールド"), std::nullopt);
  UseLanguage(Language::English);
  EXPECT_EQ(ShownName("ハヤテオー"), "Hayate Ō");
  EXPECT_EQ(ShownName(kUnnamed), "(unnamed)");
  EXPECT_EQ(ShownName("セリ馬(3)"), "Lot 3");
  UseLanguage(Language::Japanese);
}

}  // namespace
}  // namespace pg
