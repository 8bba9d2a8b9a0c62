// English horse names: the names the English naming box takes, and the katakana the saves keep
// for them.

#include "core/english_names.h"

#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <random>
#include <set>

#include "core/english_name_words.h"
#include "core/english_spelling.h"
#include "core/sjis.h"
#include "screens/name_form.h"

namespace pg {
namespace {

// Whether every character is one the save holds in a horse's name: full-width katakana or ー,
// CP932 encodable. (ヴ would be too, but the readings write v as b.)
::testing::AssertionResult IsStorableKatakana(const std::string& text) {
  if (text.empty()) return ::testing::AssertionFailure() << "no katakana";
  for (const QChar c : QString::fromStdString(text)) {
    const char16_t unit = c.unicode();
    const bool katakana = (unit >= u'ァ' && unit <= u'ヶ' && unit != u'ヴ') || unit == u'ー';
    if (!katakana) {
      return ::testing::AssertionFailure()
             << text << " holds " << QString(c).toStdString() << " (U+"
             << QString::number(unit, 16).toUpper().toStdString() << ")";
    }
  }
  if (!IsCp932Encodable(text)) return ::testing::AssertionFailure() << text << " is not CP932";
  return ::testing::AssertionSuccess();
}

int Characters(const std::string& text) {
  return static_cast<int>(QString::fromStdString(text).size());
}

TEST(KatakanaForLatinTest, ReadsNamesAsAJapaneseReaderWould) {
  struct Case {
    const char* latin;
    const char* katakana;
  };
  const Case cases[] = {
      {"Thunderbolt", "サンダーボルト"},  // two table words run together
      {"Silver Star", "シルバースター"},
      {"Black King", "ブラックキング"},
      {"Storm Cat", "ストームキャット"},
      {"STORM cat", "ストームキャット"},  // case aside
      {"Moonlight", "ムーンライト"},
      {"Stars", "スターズ"},  // a table word's plural, as the ear hears it
      {"Hearts", "ハーツ"},
      {"Kings", "キングス"},
      {"Roses", "ローゼズ"},          // an -es plural is read by the rules
      {"Cat's Eye", "キャッツアイ"},  // the apostrophe dropped
      {"O'Brien", "オブライエン"},    // parting a single letter
      {"Mr. Big", "ミスタービッグ"},  // the full stop dropped
      {"Hurry-Up", "ハリーアップ"},
      {"A Lot", "アロット"},                // the article
      {"Plan A", "プランエー"},             // a letter by its name
      {"Jetstream", "ジェットストリーム"},  // a table word, the rest by the rules
      // Words the table does not hold, read from their spelling.
      {"Zorbex", "ゾーベックス"},
      {"Stride", "ストライド"},  // a silent e lengthens the vowel
      {"Canter", "キャンター"},  // c before a short a
      {"Flint", "フリント"},
      {"Quill", "クイル"},
      {"Ember", "エンバー"},     // m before b is ン
      {"Kismet", "キスメット"},  // a short vowel holds a final t
      {"Pilot", "パイロット"},
      {"Blazer", "ブレイザー"},
      {"Fairy", "フェアリー"},
      {"McCoy", "マッコイ"},
      {"Nature", "ネイチャー"},
      {"Maverick", "マベリック"},  // v as b
      {"Trickster", "トリックスター"},
  };
  for (const Case& c : cases) {
    const KatakanaReading reading = KatakanaForLatin(c.latin);
    EXPECT_EQ(reading.katakana, c.katakana) << c.latin;
    EXPECT_TRUE(reading.fits) << c.latin;
    EXPECT_TRUE(IsStorableKatakana(reading.katakana)) << c.latin;
    EXPECT_TRUE(IsValidHorseName(reading.katakana)) << c.latin;
  }
}

TEST(KatakanaForLatinTest, ALongReadingIsKeptWholeAndDoesNotFit) {
  struct Case {
    const char* latin;
    const char* katakana;
    bool fits;
  };
  const Case cases[] = {
      {"Golden Thunder", "ゴールデンサンダー", true},  // nine characters
      {"Golden Thunders", "ゴールデンサンダーズ", false},
      {"J.J. Flash", "ジェイジェイフラッシュ", false},
      {"Thunder Storm King", "サンダーストームキング", false},
  };
  for (const Case& c : cases) {
    const KatakanaReading reading = KatakanaForLatin(c.latin);
    EXPECT_EQ(reading.katakana, c.katakana) << c.latin;
    EXPECT_EQ(reading.fits, c.fits) << c.latin;
  }
  EXPECT_FALSE(KatakanaForLatin("").fits);
  EXPECT_FALSE(KatakanaForLatin("'-.").fits);
}

TEST(LatinHorseNameTest, RefusesWhatARacingAuthorityWouldNotRegister) {
  struct Case {
    const char* name;
    std::optional<LatinNameFault> fault;
    const char* character = "";
  };
  const Case cases[] = {
      {"Storm Cat", std::nullopt},
      {"O'Brien", std::nullopt},
      {"Mr. Big", std::nullopt},
      {"Hurry-Up", std::nullopt},
      {"x", std::nullopt},
      {"Thunder Storm King", std::nullopt},  // eighteen characters
      {"", LatinNameFault::Empty},
      {"Thunder Storm Kings", LatinNameFault::TooLong},
      {"Storm Cat 2", LatinNameFault::Character, "2"},
      {"Café", LatinNameFault::Character, "é"},
      {"ストーム", LatinNameFault::Character, "ス"},
      {"Ｓtorm", LatinNameFault::Character, "Ｓ"},  // a full-width letter
      {"Storm_Cat", LatinNameFault::Character, "_"},
      {"Storm\tCat", LatinNameFault::Character, "\t"},
      {"Storm Cat’s", LatinNameFault::Character, "’"},          // a typographic apostrophe
      {"Thunder Storm King2", LatinNameFault::Character, "2"},  // the character first
      {"'-. .", LatinNameFault::NoLetter},
      {" Storm", LatinNameFault::Spacing},
      {"Storm ", LatinNameFault::Spacing},
      {"Storm  Cat", LatinNameFault::Spacing},
  };
  for (const Case& c : cases) {
    const std::optional<LatinNameRefusal> refusal = RefuseLatinName(c.name);
    EXPECT_EQ(IsLatinHorseName(c.name), !c.fault) << c.name;
    ASSERT_EQ(refusal.has_value(), c.fault.has_value()) << c.name;
    if (!refusal) continue;
    EXPECT_EQ(refusal->fault, *c.fault) << c.name;
    EXPECT_EQ(refusal->character, c.character) << c.name;
  }
  EXPECT_EQ(std::string_view("Thunder Storm King").size(), std::size_t{kLatinNameMaxLength});
}

// Words that a Japanese reader writes alike, by sound or by custom.
const std::set<std::set<std::string_view>> kSameInKatakana{
    {"bee", "be"},       {"bell", "belle"},     {"berry", "very"},   {"bolt", "volt"},
    {"dear", "deer"},    {"doctor", "dr"},      {"for", "four"},     {"glass", "grass"},
    {"gray", "grey"},    {"harbor", "harbour"}, {"honor", "honour"}, {"jr", "junior"},
    {"knight", "night"}, {"lord", "road"},      {"loyal", "royal"},  {"miss", "myth"},
    {"mister", "mr"},    {"rain", "reign"},     {"saint", "st"},     {"so", "thor"},
    {"son", "sun"},
};

TEST(EnglishWordsTest, EveryWordReadsAsKatakanaTheSaveHolds) {
  std::map<std::string_view, std::set<std::string_view>> wordsOf;  // katakana -> words
  std::set<std::string_view> seen;
  for (const EnglishWord& word : EnglishWords()) {
    EXPECT_TRUE(seen.insert(word.latin).second) << word.latin << " is in the table twice";
    for (char c : word.latin) EXPECT_TRUE(c >= 'a' && c <= 'z') << word.latin;
    EXPECT_TRUE(IsStorableKatakana(std::string(word.katakana))) << word.latin;
    EXPECT_LE(Characters(std::string(word.katakana)), kStoredNameMaxLength) << word.latin;
    // The name of the word alone, capitalised as a player types it.
    std::string name(word.latin);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    if (name.size() == 1) continue;  // a single letter reads as its name
    const KatakanaReading reading = KatakanaForLatin(name);
    EXPECT_EQ(reading.katakana, word.katakana) << name;
    EXPECT_TRUE(reading.fits) << name;
    EXPECT_TRUE(IsValidHorseName(reading.katakana)) << name;
    wordsOf[word.katakana].insert(word.latin);
  }
  EXPECT_GT(seen.size(), 500u);
  for (const auto& [katakana, words] : wordsOf) {
    if (words.size() > 1) {
      EXPECT_TRUE(kSameInKatakana.contains(words))
          << katakana << " is read for " << words.size() << " words, " << *words.begin();
    }
  }
}

TEST(KatakanaBySpellingTest, AnyLettersReadAsKatakanaNeverAsLatin) {
  std::mt19937 random(26);
  std::uniform_int_distribution<int> length(1, 14);
  std::uniform_int_distribution<int> letter(0, 51);
  for (int round = 0; round < 5000; ++round) {
    std::string word;
    for (int i = length(random); i > 0; --i) {
      const int pick = letter(random);
      word += static_cast<char>(pick < 26 ? 'a' + pick : 'A' + pick - 26);
    }
    const std::string kana = KatakanaBySpelling(word);
    ASSERT_TRUE(IsStorableKatakana(kana)) << word;
  }
}

TEST(KatakanaForLatinTest, AnyRegistrableNameReadsAsStorableKatakana) {
  std::mt19937 random(2026);
  constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzAEIOUY '-.";
  std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
  std::uniform_int_distribution<int> length(1, kLatinNameMaxLength);
  int names = 0;
  while (names < 3000) {
    std::string name;
    for (int i = length(random); i > 0; --i) name += kCharacters[pick(random)];
    if (!IsLatinHorseName(name)) continue;
    ++names;
    const KatakanaReading reading = KatakanaForLatin(name);
    ASSERT_TRUE(IsStorableKatakana(reading.katakana)) << name;
    EXPECT_EQ(reading.fits, Characters(reading.katakana) <= kStoredNameMaxLength) << name;
    EXPECT_EQ(KatakanaForLatin(name).katakana, reading.katakana) << name;  // the same each time
  }
}

}  // namespace
}  // namespace pg
