/*
 * Spells a katakana horse name in the current language from two tables of translatable source
 * strings. A name found whole among the stallions is looked up as one entry. Any other name is
 * split into a first and a second word, and both must be table words. Every lookup goes through
 * the translator under the HorseName context, and a result equal to its source counts as missing,
 * so a name is spelt only when the tables and the translation both hold it.
 */
#include "core/name_spellings.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

#include "core/language.h"
#include "core/texts.h"

namespace pg {
namespace {

// The stallions' names, each spelt whole.
constexpr std::array kWholeNames{
    QT_TRANSLATE_NOOP("HorseName", "シラナミダッシュ"),
    QT_TRANSLATE_NOOP("HorseName", "ノハラノコモリウタ"),
    QT_TRANSLATE_NOOP("HorseName", "ギンガノミカド"),
    QT_TRANSLATE_NOOP("HorseName", "トオミチハルカ"),
    QT_TRANSLATE_NOOP("HorseName", "ネバリゴシ"),
    QT_TRANSLATE_NOOP("HorseName", "イナズマバシリ"),
    QT_TRANSLATE_NOOP("HorseName", "オソザキノハナ"),
    QT_TRANSLATE_NOOP("HorseName", "アサヤケボーイ"),
    QT_TRANSLATE_NOOP("HorseName", "アラクレタイショウ"),
};

// The words the rivals' names and the naming dialog's proposals are made of, two to a name.
constexpr std::array kWords{
    QT_TRANSLATE_NOOP("HorseName", "ヨイヤミ"),   QT_TRANSLATE_NOOP("HorseName", "ミズホ"),
    QT_TRANSLATE_NOOP("HorseName", "コマチ"),     QT_TRANSLATE_NOOP("HorseName", "ソラノ"),
    QT_TRANSLATE_NOOP("HorseName", "セレス"),     QT_TRANSLATE_NOOP("HorseName", "ナギサ"),
    QT_TRANSLATE_NOOP("HorseName", "ルリイロ"),   QT_TRANSLATE_NOOP("HorseName", "サザナミ"),
    QT_TRANSLATE_NOOP("HorseName", "ユウナギ"),   QT_TRANSLATE_NOOP("HorseName", "ツキカゲ"),
    QT_TRANSLATE_NOOP("HorseName", "ポルカ"),     QT_TRANSLATE_NOOP("HorseName", "ハルカゼ"),
    QT_TRANSLATE_NOOP("HorseName", "ベルテ"),     QT_TRANSLATE_NOOP("HorseName", "ノアール"),
    QT_TRANSLATE_NOOP("HorseName", "コトノハ"),   QT_TRANSLATE_NOOP("HorseName", "リュミエ"),
    QT_TRANSLATE_NOOP("HorseName", "テンガ"),     QT_TRANSLATE_NOOP("HorseName", "ミナモ"),
    QT_TRANSLATE_NOOP("HorseName", "シオサイ"),   QT_TRANSLATE_NOOP("HorseName", "トキワ"),
    QT_TRANSLATE_NOOP("HorseName", "ロッソ"),     QT_TRANSLATE_NOOP("HorseName", "ヒナタ"),
    QT_TRANSLATE_NOOP("HorseName", "アサギリ"),   QT_TRANSLATE_NOOP("HorseName", "ホシゾラ"),
    QT_TRANSLATE_NOOP("HorseName", "ヴィオ"),     QT_TRANSLATE_NOOP("HorseName", "ミラノ"),
    QT_TRANSLATE_NOOP("HorseName", "ハヤセ"),     QT_TRANSLATE_NOOP("HorseName", "アオゾラ"),
    QT_TRANSLATE_NOOP("HorseName", "カザハナ"),   QT_TRANSLATE_NOOP("HorseName", "カルナ"),
    QT_TRANSLATE_NOOP("HorseName", "ハヤテ"),     QT_TRANSLATE_NOOP("HorseName", "アカツキ"),
    QT_TRANSLATE_NOOP("HorseName", "イナズマ"),   QT_TRANSLATE_NOOP("HorseName", "ツバサ"),
    QT_TRANSLATE_NOOP("HorseName", "ミライ"),     QT_TRANSLATE_NOOP("HorseName", "ヒカリ"),
    QT_TRANSLATE_NOOP("HorseName", "ソラ"),       QT_TRANSLATE_NOOP("HorseName", "カゼ"),
    QT_TRANSLATE_NOOP("HorseName", "ホシ"),       QT_TRANSLATE_NOOP("HorseName", "ユメ"),
    QT_TRANSLATE_NOOP("HorseName", "ハルカ"),     QT_TRANSLATE_NOOP("HorseName", "コハク"),
    QT_TRANSLATE_NOOP("HorseName", "ギンガ"),     QT_TRANSLATE_NOOP("HorseName", "ミカヅキ"),
    QT_TRANSLATE_NOOP("HorseName", "ライデン"),   QT_TRANSLATE_NOOP("HorseName", "ヒビキ"),
    QT_TRANSLATE_NOOP("HorseName", "ナギ"),       QT_TRANSLATE_NOOP("HorseName", "ユキ"),
    QT_TRANSLATE_NOOP("HorseName", "ツキ"),       QT_TRANSLATE_NOOP("HorseName", "アオ"),
    QT_TRANSLATE_NOOP("HorseName", "ホムラ"),     QT_TRANSLATE_NOOP("HorseName", "シデン"),
    QT_TRANSLATE_NOOP("HorseName", "サクラ"),     QT_TRANSLATE_NOOP("HorseName", "モミジ"),
    QT_TRANSLATE_NOOP("HorseName", "カエデ"),     QT_TRANSLATE_NOOP("HorseName", "スバル"),
    QT_TRANSLATE_NOOP("HorseName", "オリオン"),   QT_TRANSLATE_NOOP("HorseName", "シリウス"),
    QT_TRANSLATE_NOOP("HorseName", "ベガ"),       QT_TRANSLATE_NOOP("HorseName", "ミヤビ"),
    QT_TRANSLATE_NOOP("HorseName", "カグヤ"),     QT_TRANSLATE_NOOP("HorseName", "ヤマト"),
    QT_TRANSLATE_NOOP("HorseName", "ムサシ"),     QT_TRANSLATE_NOOP("HorseName", "サツキ"),
    QT_TRANSLATE_NOOP("HorseName", "コガネ"),     QT_TRANSLATE_NOOP("HorseName", "シロガネ"),
    QT_TRANSLATE_NOOP("HorseName", "クレナイ"),   QT_TRANSLATE_NOOP("HorseName", "ルリ"),
    QT_TRANSLATE_NOOP("HorseName", "ヒスイ"),     QT_TRANSLATE_NOOP("HorseName", "ウララ"),
    QT_TRANSLATE_NOOP("HorseName", "キララ"),     QT_TRANSLATE_NOOP("HorseName", "ハナビ"),
    QT_TRANSLATE_NOOP("HorseName", "ミナト"),     QT_TRANSLATE_NOOP("HorseName", "トキ"),
    QT_TRANSLATE_NOOP("HorseName", "セイラン"),   QT_TRANSLATE_NOOP("HorseName", "ブルー"),
    QT_TRANSLATE_NOOP("HorseName", "ゴールド"),   QT_TRANSLATE_NOOP("HorseName", "シルバー"),
    QT_TRANSLATE_NOOP("HorseName", "ロイヤル"),   QT_TRANSLATE_NOOP("HorseName", "グランド"),
    QT_TRANSLATE_NOOP("HorseName", "ミラクル"),   QT_TRANSLATE_NOOP("HorseName", "ワンダー"),
    QT_TRANSLATE_NOOP("HorseName", "ラッキー"),   QT_TRANSLATE_NOOP("HorseName", "サニー"),
    QT_TRANSLATE_NOOP("HorseName", "スカイ"),     QT_TRANSLATE_NOOP("HorseName", "ノーブル"),
    QT_TRANSLATE_NOOP("HorseName", "ブレイブ"),   QT_TRANSLATE_NOOP("HorseName", "ステラ"),
    QT_TRANSLATE_NOOP("HorseName", "マリン"),     QT_TRANSLATE_NOOP("HorseName", "ムーン"),
    QT_TRANSLATE_NOOP("HorseName", "ダンス"),     QT_TRANSLATE_NOOP("HorseName", "ミスト"),
    QT_TRANSLATE_NOOP("HorseName", "フラッシュ"), QT_TRANSLATE_NOOP("HorseName", "ソング"),
    QT_TRANSLATE_NOOP("HorseName", "ロマン"),     QT_TRANSLATE_NOOP("HorseName", "ルージュ"),
    QT_TRANSLATE_NOOP("HorseName", "ホープ"),     QT_TRANSLATE_NOOP("HorseName", "ブリーズ"),
    QT_TRANSLATE_NOOP("HorseName", "ボルト"),     QT_TRANSLATE_NOOP("HorseName", "ボーイ"),
    QT_TRANSLATE_NOOP("HorseName", "マーチ"),     QT_TRANSLATE_NOOP("HorseName", "シチー"),
    QT_TRANSLATE_NOOP("HorseName", "クイン"),     QT_TRANSLATE_NOOP("HorseName", "ドーン"),
    QT_TRANSLATE_NOOP("HorseName", "ウイング"),   QT_TRANSLATE_NOOP("HorseName", "ハート"),
    QT_TRANSLATE_NOOP("HorseName", "スター"),     QT_TRANSLATE_NOOP("HorseName", "ワルツ"),
    QT_TRANSLATE_NOOP("HorseName", "ジョー"),     QT_TRANSLATE_NOOP("HorseName", "ランナー"),
    QT_TRANSLATE_NOOP("HorseName", "エース"),     QT_TRANSLATE_NOOP("HorseName", "タイム"),
    QT_TRANSLATE_NOOP("HorseName", "パレード"),   QT_TRANSLATE_NOOP("HorseName", "リーフ"),
    QT_TRANSLATE_NOOP("HorseName", "キング"),     QT_TRANSLATE_NOOP("HorseName", "ベル"),
    QT_TRANSLATE_NOOP("HorseName", "ライト"),     QT_TRANSLATE_NOOP("HorseName", "ロード"),
    QT_TRANSLATE_NOOP("HorseName", "オー"),       QT_TRANSLATE_NOOP("HorseName", "ガール"),
    QT_TRANSLATE_NOOP("HorseName", "クイーン"),   QT_TRANSLATE_NOOP("HorseName", "プリンス"),
    QT_TRANSLATE_NOOP("HorseName", "ヒメ"),       QT_TRANSLATE_NOOP("HorseName", "マル"),
    QT_TRANSLATE_NOOP("HorseName", "ヒーロー"),   QT_TRANSLATE_NOOP("HorseName", "ラン"),
    QT_TRANSLATE_NOOP("HorseName", "ダッシュ"),   QT_TRANSLATE_NOOP("HorseName", "ウェーブ"),
    QT_TRANSLATE_NOOP("HorseName", "ドリーム"),   QT_TRANSLATE_NOOP("HorseName", "アロー"),
    QT_TRANSLATE_NOOP("HorseName", "ジェット"),   QT_TRANSLATE_NOOP("HorseName", "ビート"),
    QT_TRANSLATE_NOOP("HorseName", "ゲート"),     QT_TRANSLATE_NOOP("HorseName", "サン"),
    QT_TRANSLATE_NOOP("HorseName", "レディ"),     QT_TRANSLATE_NOOP("HorseName", "ナイト"),
    QT_TRANSLATE_NOOP("HorseName", "ダイヤ"),     QT_TRANSLATE_NOOP("HorseName", "ノヴァ"),
    QT_TRANSLATE_NOOP("HorseName", "リボン"),     QT_TRANSLATE_NOOP("HorseName", "カイザー"),
    QT_TRANSLATE_NOOP("HorseName", "ステップ"),   QT_TRANSLATE_NOOP("HorseName", "ミント"),
    QT_TRANSLATE_NOOP("HorseName", "ホマレ"),
};

// True when some entry's text equals `katakana`. Each const char* is compared by its characters
// through string_view, not by pointer, and the size is a template parameter, so the one function
// serves both tables.
template <std::size_t N>
bool Holds(const std::array<const char*, N>& table, std::string_view katakana) {
  return std::ranges::find(table, katakana) != table.end();
}

// The table's English for one of its entries; nothing while its translation is missing.
std::optional<std::string> Spelt(std::string_view katakana) {
  // Tr takes a C string, and the view need not end in a null, so it is copied into a string first.
  const std::string source(katakana);
  // The context must match the one the tables were marked with, or no entry would ever be found in
  // the translation.
  std::string spelling = Tr("HorseName", source.c_str());
  // The translator handing back the source text unchanged is read as no translation, so an entry
  // whose English were identical to its katakana would also count as missing.
  if (spelling == source) return std::nullopt;
  return spelling;
}

}  // namespace

std::optional<std::string> TableSpelling(std::string_view katakana) {
  // Checked first, so in Japanese neither table is searched.
  if (CurrentLanguage() == Language::Japanese) return std::nullopt;
  // A stallion's whole name wins over any split. Once it is found, no split is tried, even when
  // its own translation is missing.
  if (Holds(kWholeNames, katakana)) return Spelt(katakana);
  // Split between characters, never inside one's UTF-8 bytes.
  for (std::size_t split = katakana.size(); split-- > 1;) {
    // `split` runs from size-1 down to 1, so the first word is as long as it can be and neither
    // half is empty. Katakana take three UTF-8 bytes each. For a seven-character name of 21 bytes,
    // splits 20 and 19 are continuation bytes (10xxxxxx) and are skipped. Split 18 is tried first,
    // giving six characters then one, and the last try is 3, giving one character then six.
    if ((static_cast<unsigned char>(katakana[split]) & 0xC0) == 0x80) continue;
    const std::string_view first = katakana.substr(0, split);
    const std::string_view second = katakana.substr(split);
    // A split with either half outside the word table moves on to a shorter first word.
    if (!Holds(kWords, first) || !Holds(kWords, second)) continue;
    // Both halves' spellings are looked up before either is checked.
    const std::optional<std::string> firstSpelt = Spelt(first);
    const std::optional<std::string> secondSpelt = Spelt(second);
    // The first split whose halves are both table words decides the result. A missing translation
    // for either half ends the search, and no shorter split is tried.
    if (!firstSpelt || !secondSpelt) return std::nullopt;
    // The two English words are joined by a single space.
    return *firstSpelt + " " + *secondSpelt;
  }
  // Reached for an empty name, for a one-character name whose splits all fall inside its bytes,
  // and for any name that is not two table words.
  return std::nullopt;
}

}  // namespace pg
