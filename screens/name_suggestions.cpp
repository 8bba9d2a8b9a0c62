/*
 * Builds the list that おまかせ draws from by joining every word of the first table to every word of
 * the second. The list is built once, on the first call, and then shared by every later call. The
 * naming form removes the names already in use before it picks one, so this list itself never
 * changes.
 */
#include "screens/name_suggestions.h"

#include <QString>
#include <set>
#include <string_view>

#include "screens/name_form.h"

namespace pg {
namespace {

constexpr std::string_view kFirstWords[] = {
    "ハヤテ",   "アカツキ", "イナズマ", "ツバサ",   "ミライ",   "ヒカリ",   "ソラ",     "カゼ",
    "ホシ",     "ユメ",     "ハルカ",   "コハク",   "ギンガ",   "ミカヅキ", "ライデン", "ヒビキ",
    "ナギ",     "ユキ",     "ツキ",     "アオ",     "ホムラ",   "シデン",   "サクラ",   "モミジ",
    "カエデ",   "スバル",   "オリオン", "シリウス", "ベガ",     "ミヤビ",   "カグヤ",   "ヤマト",
    "ムサシ",   "サツキ",   "ヒナタ",   "コガネ",   "シロガネ", "クレナイ", "ルリ",     "ヒスイ",
    "ウララ",   "キララ",   "ハナビ",   "ミナト",   "トキ",     "セイラン", "ブルー",   "ゴールド",
    "シルバー", "ロイヤル", "グランド", "ミラクル", "ワンダー", "ラッキー", "サニー",   "スカイ",
    "ノーブル", "ブレイブ", "ステラ",   "マリン",
};

constexpr std::string_view kSecondWords[] = {
    "オー",     "ボーイ",   "ガール",   "キング",   "クイーン",   "プリンス", "ヒメ",     "マル",
    "ヒーロー", "スター",   "ロード",   "ラン",     "ダッシュ",   "ウェーブ", "ハート",   "ソング",
    "ドリーム", "ウイング", "アロー",   "ジェット", "ビート",     "ゲート",   "ブリーズ", "ムーン",
    "サン",     "レディ",   "ナイト",   "エース",   "ダイヤ",     "ロマン",   "ノヴァ",   "リボン",
    "カイザー", "ボルト",   "ステップ", "ワルツ",   "フラッシュ", "ミント",   "ホマレ",   "ホープ",
};

// Counts UTF-16 units, and each full-width katakana, ヴ included, is one unit, so the count is the
// number of characters the name box would hold.
int Characters(const std::string& name) {
  return static_cast<int>(QString::fromStdString(name).size());
}

}  // namespace

const std::vector<std::string>& SuggestableNames() {
  // The static is built on the first call only, so the nested loops run once for the whole
  // program.
  static const std::vector<std::string> names = [] {
    // A set drops any pair that joins into the same name twice and keeps the names in sorted
    // order, so the list comes out the same on every run.
    std::set<std::string> joined;
    for (std::string_view first : kFirstWords) {
      for (std::string_view second : kSecondWords) {
        std::string name = std::string(first) + std::string(second);
        // Only a join that fits the name box is kept; for example, a four-character first word and
        // the five-character フラッシュ make nine.
        if (Characters(name) <= kNameMaxLength) joined.insert(std::move(name));
      }
    }
    return std::vector<std::string>(joined.begin(), joined.end());
  }();
  return names;
}

}  // namespace pg
