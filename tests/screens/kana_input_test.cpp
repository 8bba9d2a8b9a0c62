#include "screens/kana_input.h"

#include <gtest/gtest.h>

#include <QString>

namespace pg {
namespace {

TEST(KanaInput, TypedTextBecomesFullWidthKatakana) {
  const struct {
    const char* typed;
    const char* shown;  // while typing
    int pending;        // unfinished letters at its end
    const char* given;  // once the name is given
  } cases[] = {
      // The rows, with the contracted syllables of the plain, voiced and half-voiced ones.
      {"aiueo", "アイウエオ", 0, "アイウエオ"},
      {"kakikukeko", "カキクケコ", 0, "カキクケコ"},
      {"gagigugego", "ガギグゲゴ", 0, "ガギグゲゴ"},
      {"sasisuseso", "サシスセソ", 0, "サシスセソ"},
      {"zazizuzezo", "ザジズゼゾ", 0, "ザジズゼゾ"},
      {"tatituteto", "タチツテト", 0, "タチツテト"},
      {"dadidudedo", "ダヂヅデド", 0, "ダヂヅデド"},
      {"naninuneno", "ナニヌネノ", 0, "ナニヌネノ"},
      {"hahihuheho", "ハヒフヘホ", 0, "ハヒフヘホ"},
      {"babibubebo", "バビブベボ", 0, "バビブベボ"},
      {"papipupepo", "パピプペポ", 0, "パピプペポ"},
      {"mamimumemo", "マミムメモ", 0, "マミムメモ"},
      {"yayuyo", "ヤユヨ", 0, "ヤユヨ"},
      {"rarirurero", "ラリルレロ", 0, "ラリルレロ"},
      {"wawo", "ワヲ", 0, "ワヲ"},
      {"kyakyukyo", "キャキュキョ", 0, "キャキュキョ"},
      {"gyanyuhyobyapyumyorya", "ギャニュヒョビャピュミョリャ", 0, "ギャニュヒョビャピュミョリャ"},
      {"dyazyusyotyo", "ヂャジュショチョ", 0, "ヂャジュショチョ"},
      // Hepburn and Kunrei alike.
      {"shisi", "シシ", 0, "シシ"},
      {"chiti", "チチ", 0, "チチ"},
      {"tsutu", "ツツ", 0, "ツツ"},
      {"fuhu", "フフ", 0, "フフ"},
      {"jizi", "ジジ", 0, "ジジ"},
      {"shasya", "シャシャ", 0, "シャシャ"},
      {"chotyo", "チョチョ", 0, "チョチョ"},
      {"jajyazya", "ジャジャジャ", 0, "ジャジャジャ"},
      // Foreign sounds and the small kana.
      {"fafifefo", "ファフィフェフォ", 0, "ファフィフェフォ"},
      {"vavivuvevo", "ヴァヴィヴヴェヴォ", 0, "ヴァヴィヴヴェヴォ"},
      {"shecheje", "シェチェジェ", 0, "シェチェジェ"},
      {"thidhitwudwu", "ティディトゥドゥ", 0, "ティディトゥドゥ"},
      {"xalixulexo", "ァィゥェォ", 0, "ァィゥェォ"},
      {"xyalyuxyo", "ャュョ", 0, "ャュョ"},
      {"xtsultuxtu", "ッッッ", 0, "ッッッ"},
      // A doubled consonant.
      {"matta", "マッタ", 0, "マッタ"},
      {"sapporo", "サッポロ", 0, "サッポロ"},
      {"kitte", "キッテ", 0, "キッテ"},
      {"macchi", "マッチ", 0, "マッチ"},
      // ン.
      {"shinbun", "シンブn", 1, "シンブン"},
      {"fujin", "フジn", 1, "フジン"},
      {"honn", "ホnn", 2, "ホン"},
      {"kon'ya", "コンヤ", 0, "コンヤ"},
      {"kan'", "カン", 0, "カン"},
      {"konnichiwa", "コンニチワ", 0, "コンニチワ"},
      {"annai", "アンナイ", 0, "アンナイ"},
      {"konnnichiwa", "コンニチワ", 0, "コンニチワ"},
      {"minnyou", "ミンニョウ", 0, "ミンニョウ"},
      {"ran-", "ランー", 0, "ランー"},
      // The long mark, and upper case.
      {"dhi-pu", "ディープ", 0, "ディープ"},
      {"hayateo-", "ハヤテオー", 0, "ハヤテオー"},
      {"HaYaTeO-", "ハヤテオー", 0, "ハヤテオー"},
      {"SHINZAN", "シンザN", 1, "シンザン"},
      // Unfinished syllables stay as typed, until the next letter settles them.
      {"k", "k", 1, "k"},
      {"hayat", "ハヤt", 1, "ハヤt"},
      {"Ky", "Ky", 2, "Ky"},
      {"xts", "xts", 3, "xts"},
      {"kk", "ッk", 1, "ッk"},
      {"ハヤテo-", "ハヤテオー", 0, "ハヤテオー"},
      {"ハkaヤ", "ハカヤ", 0, "ハカヤ"},
      {"ハnヤ", "ハnヤ", 0, "ハンヤ"},
      // Hiragana and half-width katakana with its voicing marks.
      {"さくら", "サクラ", 0, "サクラ"},
      {"ゔぁいおりん", "ヴァイオリン", 0, "ヴァイオリン"},
      {"ｻｸﾗ", "サクラ", 0, "サクラ"},
      {"ﾀﾞｰﾋﾞｰ", "ダービー", 0, "ダービー"},
      {"ﾊﾟﾋﾟﾌﾟ", "パピプ", 0, "パピプ"},
      {"ｳﾞｨｸﾄﾘｰ", "ヴィクトリー", 0, "ヴィクトリー"},
      {"ﾜﾞｦﾞ", "ワ゛ヲ゛", 0, "ワ゛ヲ゛"},  // ヷ and ヺ have no code in the save files
      {"カﾞはﾟ", "ガパ", 0, "ガパ"},        // a mark joins any kana that takes it
      {"ｧｯｮ･", "ァッョ・", 0, "ァッョ・"},
      {"ｱﾞﾟ", "ア゛゜", 0, "ア゛゜"},
      // Anything else stays as typed.
      {"（未命名）", "（未命名）", 0, "（未命名）"},
      {"桜", "桜", 0, "桜"},
      {"Hayate1", "ハヤテ1", 0, "ハヤテ1"},
      {"q", "q", 0, "q"},
      {"hayate oh", "ハヤテ オh", 1, "ハヤテ オh"},
      {"𠀋a", "𠀋ア", 0, "𠀋ア"},
      {"", "", 0, ""},
  };
  for (const auto& c : cases) {
    const KanaTyping typing = TypeKatakana(c.typed);
    EXPECT_EQ(typing.text, c.shown) << c.typed;
    EXPECT_EQ(typing.pendingLetters, c.pending) << c.typed;
    EXPECT_EQ(GiveKatakana(c.typed), c.given) << c.typed;
    // The box is converted again at every keystroke; what it shows must stay as it is.
    EXPECT_EQ(TypeKatakana(typing.text).text, c.shown) << c.typed;
  }
}

// Each keystroke converts the box as it then stands, the way the naming dialog types.
TEST(KanaInput, KeystrokeByKeystroke) {
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"konnichiwa", "コンニチワ"},
      {"shinbun", "シンブn"},
      {"honnda", "ホンダ"},
      {"sapporo", "サッポロ"},
      {"kyo-to", "キョート"},
      {"n'a", "ンア"},
      // A half-width mark typed after its kana joins it, as it does in text given whole.
      {"ﾀﾞｰﾋﾞｰ", "ダービー"},
      {"ﾊﾟｳﾞ", "パヴ"},
      {"ｱﾞﾜﾞ", "ア゛ワ゛"},
  };
  for (const auto& c : cases) {
    std::string box;
    for (const QChar key : QString::fromUtf8(c.keys)) {
      box = TypeKatakana(box + QString(key).toStdString()).text;
    }
    EXPECT_EQ(box, c.shown) << c.keys;
  }
}

}  // namespace
}  // namespace pg
