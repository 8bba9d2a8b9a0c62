// Which language the game speaks, and the filling of a translated text's numbered markers.

#include "core/language.h"

#include <gtest/gtest.h>

#include "core/texts.h"

namespace pg {
namespace {

TEST(LanguageTest, TheDesktopsFirstLanguageChoosesJapaneseOrEnglish) {
  struct Case {
    QStringList uiLanguages;
    Language expected;
  };
  // Only the first listed language decides. Any "ja" form, including "ja_JP", gives Japanese, as
  // do "C", "POSIX" and an empty list. Every other first language gives English, even when
  // Japanese comes later.
  const Case cases[] = {
      {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
      {{"ja"}, Language::Japanese},
      {{"ja_JP"}, Language::Japanese},
      {{"C"}, Language::Japanese},  // LANG=C, C.UTF-8 and an unset LANG alike
      {{"POSIX"}, Language::Japanese},
      {{}, Language::Japanese},
      {{"en-US", "en-Latn-US", "en"}, Language::English},
      {{"en-GB"}, Language::English},
      {{"de-DE", "ja-JP"}, Language::English},  // the first wanted language counts
      {{"fr"}, Language::English},
      {{"jv-ID"}, Language::English},  // Javanese is not Japanese
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
  }
}

TEST(LanguageTest, TheCommandLineOverridesTheSettingWhichOverridesTheDesktop) {
  const QStringList english{"en-US"};
  const QStringList japanese{"ja-JP"};
  // The precedence is the command line first, then the setting, then the desktop, whichever is
  // given.
  EXPECT_EQ(ChooseLanguage(std::nullopt, std::nullopt, english), Language::English);
  EXPECT_EQ(ChooseLanguage(std::nullopt, Language::Japanese, english), Language::Japanese);
  EXPECT_EQ(ChooseLanguage(std::nullopt, Language::English, japanese), Language::English);
  EXPECT_EQ(ChooseLanguage(Language::Japanese, Language::English, english), Language::Japanese);
  EXPECT_EQ(ChooseLanguage(Language::English, Language::Japanese, japanese), Language::English);
}

TEST(LanguageTest, CodesNameOnlyTheTwoLanguages) {
  EXPECT_EQ(LanguageFromCode("ja"), Language::Japanese);
  EXPECT_EQ(LanguageFromCode("en"), Language::English);
  // Only the exact lowercase codes "ja" and "en" are accepted: case, region suffixes and names are
  // refused.
  for (const char* bad : {"", "JA", "jp", "en_US", "english", "de"}) {
    EXPECT_EQ(LanguageFromCode(bad), std::nullopt) << bad;
  }
  // LanguageCode and LanguageFromCode must round-trip for both languages.
  for (Language language : {Language::Japanese, Language::English}) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  }
}

TEST(TextsTest, FillPutsEachValueWhereItsMarkerStands) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* expected;
  };
  // %n takes the n-th value, counting from 1. Markers are replaced in one pass, so a value that
  // itself contains "%2" is left alone.
  const Case cases[] = {
      {"あと%1週で厩舎に戻ってきます。」", {"3"}, "あと3週で厩舎に戻ってきます。」"},
      {"%2 then %1", {"a", "b"}, "b then a"},
      {"%1%1", {"x"}, "xx"},
      {"100%", {}, "100%"},            // a percent sign that marks nothing stays
      {"%3 of %1", {"a"}, "%3 of a"},  // a marker without a value stays as written
      {"%1", {"%2"}, "%2"},            // a value is not searched for markers again
  };
  for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(TextsTest, AStudFeeReadsAsItsMillionsWithTheDecimalsItNeeds) {
  struct Case {
    Language language;
    std::int64_t man;
    const char* expected;
  };
  // In English, man is divided by 100 and shown as ¥…M with only the decimals needed: 150 gives
  // ¥1.5M, 125 gives ¥1.25M and 5 gives ¥0.05M. A minus sign goes before the ¥. In Japanese the
  // number is shown as given.
  const Case cases[] = {
      {Language::Japanese, 100, "100"},  {Language::Japanese, 4000, "4000"},
      {Language::English, 100, "¥1M"},   {Language::English, 4000, "¥40M"},
      {Language::English, 150, "¥1.5M"}, {Language::English, 125, "¥1.25M"},
      {Language::English, 5, "¥0.05M"},  {Language::English, -250, "-¥2.5M"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language);
    EXPECT_EQ(FeeText(c.man), c.expected) << c.man;
  }
  // UseLanguage changes a setting that later tests also read, so Japanese is put back.
  UseLanguage(Language::Japanese);
}

TEST(TextsTest, ANarrowBoxShowsWholeMillionsInEnglish) {
  struct Case {
    Language language;
    std::int64_t man;
    const char* expected;
  };
  // English shows man/100 rounded to a whole number: 123456 is 1234.56, shown as ¥1235; 123449 is
  // 1234.49, shown as ¥1234. -150 is -1.5, shown as -¥2.
  const Case cases[] = {
      {Language::Japanese, 123456, "123456"}, {Language::English, 123456, "¥1235"},
      {Language::English, 123449, "¥1234"},   {Language::English, 49, "¥0"},
      {Language::English, -150, "-¥2"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language);
    EXPECT_EQ(WholeMoneyText(c.man), c.expected) << c.man;
  }
  UseLanguage(Language::Japanese);
}

TEST(TextsTest, AChartPlotsMoneyInTheUnitItsLanguageShows) {
  UseLanguage(Language::Japanese);
  EXPECT_EQ(ChartMoney(60660), 60660.0);
  EXPECT_STREQ(ChartMoneyFormat(), "%.0f");
  UseLanguage(Language::English);
  // English charts plot man/100. The %g format then drops trailing zeros, so 60660 plots as 606.6.
  EXPECT_EQ(ChartMoney(60660), 606.6);  // ¥606.60M, as the funds read
  EXPECT_EQ(ChartMoney(-5), -0.05);
  EXPECT_STREQ(ChartMoneyFormat(), "%g");
  UseLanguage(Language::Japanese);
}

}  // namespace
}  // namespace pg
