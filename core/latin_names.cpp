#include "core/latin_names.h"

#include <QString>
#include <array>
#include <map>
#include <optional>

namespace pg {
namespace {

// The plain syllables, in code-point order from ァ (U+30A1) to ヶ (U+30F6); small kana read
// as their own spelling here and join the syllable before them below.
const std::map<char32_t, std::string_view>& Syllables() {
  static const std::map<char32_t, std::string_view> table{
      {U'ア', "a"},   {U'イ', "i"},   {U'ウ', "u"},   {U'エ', "e"},   {U'オ', "o"},
      {U'カ', "ka"},  {U'キ', "ki"},  {U'ク', "ku"},  {U'ケ', "ke"},  {U'コ', "ko"},
      {U'ガ', "ga"},  {U'ギ', "gi"},  {U'グ', "gu"},  {U'ゲ', "ge"},  {U'ゴ', "go"},
      {U'サ', "sa"},  {U'シ', "shi"}, {U'ス', "su"},  {U'セ', "se"},  {U'ソ', "so"},
      {U'ザ', "za"},  {U'ジ', "ji"},  {U'ズ', "zu"},  {U'ゼ', "ze"},  {U'ゾ', "zo"},
      {U'タ', "ta"},  {U'チ', "chi"}, {U'ツ', "tsu"}, {U'テ', "te"},  {U'ト', "to"},
      {U'ダ', "da"},  {U'ヂ', "dji"}, {U'ヅ', "dzu"}, {U'デ', "de"},  {U'ド', "do"},
      {U'ナ', "na"},  {U'ニ', "ni"},  {U'ヌ', "nu"},  {U'ネ', "ne"},  {U'ノ', "no"},
      {U'ハ', "ha"},  {U'ヒ', "hi"},  {U'フ', "fu"},  {U'ヘ', "he"},  {U'ホ', "ho"},
      {U'バ', "ba"},  {U'ビ', "bi"},  {U'ブ', "bu"},  {U'ベ', "be"},  {U'ボ', "bo"},
      {U'パ', "pa"},  {U'ピ', "pi"},  {U'プ', "pu"},  {U'ペ', "pe"},  {U'ポ', "po"},
      {U'マ', "ma"},  {U'ミ', "mi"},  {U'ム', "mu"},  {U'メ', "me"},  {U'モ', "mo"},
      {U'ヤ', "ya"},  {U'ユ', "yu"},  {U'ヨ', "yo"},  {U'ラ', "ra"},  {U'リ', "ri"},
      {U'ル', "ru"},  {U'レ', "re"},  {U'ロ', "ro"},  {U'ワ', "wa"},  {U'ヰ', "wyi"},
      {U'ヱ', "wye"}, {U'ヲ', "wo"},  {U'ヴ', "vu"},  {U'ァ', "xa"},  {U'ィ', "xi"},
      {U'ゥ', "xu"},  {U'ェ', "xe"},  {U'ォ', "xo"},  {U'ャ', "xya"}, {U'ュ', "xyu"},
      {U'ョ', "xyo"}, {U'ヮ', "xwa"}, {U'ヵ', "xka"}, {U'ヶ', "xke"},
  };
  return table;
}

// A syllable and the small kana after it read as one sound: キャ "kya", ファ "fa".
std::optional<std::string_view> Joined(char32_t first, char32_t small) {
  static const std::map<std::pair<char32_t, char32_t>, std::string_view> table{
      {{U'キ', U'ャ'}, "kya"}, {{U'キ', U'ュ'}, "kyu"}, {{U'キ', U'ョ'}, "kyo"},
      {{U'ギ', U'ャ'}, "gya"}, {{U'ギ', U'ュ'}, "gyu"}, {{U'ギ', U'ョ'}, "gyo"},
      {{U'シ', U'ャ'}, "sha"}, {{U'シ', U'ュ'}, "shu"}, {{U'シ', U'ョ'}, "sho"},
      {{U'ジ', U'ャ'}, "ja"},  {{U'ジ', U'ュ'}, "ju"},  {{U'ジ', U'ョ'}, "jo"},
      {{U'チ', U'ャ'}, "cha"}, {{U'チ', U'ュ'}, "chu"}, {{U'チ', U'ョ'}, "cho"},
      {{U'ヂ', U'ャ'}, "dja"}, {{U'ヂ', U'ュ'}, "dju"}, {{U'ヂ', U'ョ'}, "djo"},
      {{U'ニ', U'ャ'}, "nya"}, {{U'ニ', U'ュ'}, "nyu"}, {{U'ニ', U'ョ'}, "nyo"},
      {{U'ヒ', U'ャ'}, "hya"}, {{U'ヒ', U'ュ'}, "hyu"}, {{U'ヒ', U'ョ'}, "hyo"},
      {{U'ビ', U'ャ'}, "bya"}, {{U'ビ', U'ュ'}, "byu"}, {{U'ビ', U'ョ'}, "byo"},
      {{U'ピ', U'ャ'}, "pya"}, {{U'ピ', U'ュ'}, "pyu"}, {{U'ピ', U'ョ'}, "pyo"},
      {{U'ミ', U'ャ'}, "mya"}, {{U'ミ', U'ュ'}, "myu"}, {{U'ミ', U'ョ'}, "myo"},
      {{U'リ', U'ャ'}, "rya"}, {{U'リ', U'ュ'}, "ryu"}, {{U'リ', U'ョ'}, "ryo"},
      {{U'フ', U'ァ'}, "fa"},  {{U'フ', U'ィ'}, "fi"},  {{U'フ', U'ェ'}, "fe"},
      {{U'フ', U'ォ'}, "fo"},  {{U'フ', U'ュ'}, "fyu"}, {{U'ヴ', U'ァ'}, "va"},
      {{U'ヴ', U'ィ'}, "vi"},  {{U'ヴ', U'ェ'}, "ve"},  {{U'ヴ', U'ォ'}, "vo"},
      {{U'ヴ', U'ュ'}, "vyu"}, {{U'テ', U'ィ'}, "ti"},  {{U'テ', U'ュ'}, "tyu"},
      {{U'デ', U'ィ'}, "di"},  {{U'デ', U'ュ'}, "dyu"}, {{U'ト', U'ゥ'}, "tu"},
      {{U'ド', U'ゥ'}, "du"},  {{U'シ', U'ェ'}, "she"}, {{U'チ', U'ェ'}, "che"},
      {{U'ジ', U'ェ'}, "je"},  {{U'ウ', U'ィ'}, "wi"},  {{U'ウ', U'ェ'}, "we"},
      {{U'ウ', U'ォ'}, "who"}, {{U'ツ', U'ァ'}, "tsa"}, {{U'ツ', U'ィ'}, "tsi"},
      {{U'ツ', U'ェ'}, "tse"}, {{U'ツ', U'ォ'}, "tso"}, {{U'イ', U'ェ'}, "ye"},
      {{U'ク', U'ァ'}, "kwa"}, {{U'グ', U'ァ'}, "gwa"},
  };
  const auto found = table.find({first, small});
  if (found == table.end()) return std::nullopt;
  return found->second;
}

// The vowel with a macron, for a long mark after it.
std::optional<std::string_view> Lengthened(char vowel) {
  switch (vowel) {
    case 'a':
      return "ā";
    case 'i':
      return "ī";
    case 'u':
      return "ū";
    case 'e':
      return "ē";
    case 'o':
      return "ō";
    default:
      return std::nullopt;
  }
}

// The first letter in capitals, a long vowel's too ("ōji" is "Ōji").
std::string Capitalised(const std::string& text) {
  QString name = QString::fromStdString(text);
  if (!name.isEmpty() && name[0].isLower()) name[0] = name[0].toUpper();
  return name.toStdString();
}

}  // namespace

std::string LatinName(std::string_view katakana) {
  const std::u32string name =
      QString::fromUtf8(katakana.data(), static_cast<qsizetype>(katakana.size())).toStdU32String();
  // Each kana's spelling, one piece a kana or joined pair, then the marks between them.
  std::string text;
  bool pendingDouble = false;  // a ッ waiting for the consonant it doubles
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char32_t kana = name[i];
    if (kana == U'ー') {
      const std::optional<std::string_view> long_ =
          text.empty() ? std::nullopt : Lengthened(text.back());
      if (long_) {
        text.pop_back();
        text += *long_;
      } else {
        text += '-';
      }
      continue;
    }
    if (kana == U'ッ') {
      // Doubles the next syllable's consonant; before a vowel, y, w, n or the end it is
      // written out.
      const std::string_view next = i + 1 < name.size() && Syllables().contains(name[i + 1])
                                        ? Syllables().at(name[i + 1])
                                        : std::string_view();
      const bool doubles =
          !next.empty() && std::string_view("aiueoynwx").find(next[0]) == std::string_view::npos;
      if (doubles) {
        pendingDouble = true;
      } else {
        text += "xtsu";
      }
      continue;
    }
    if (kana == U'ン') {
      const bool before =
          i + 1 < name.size() && Syllables().contains(name[i + 1]) &&
          std::string_view("aiueoy").find(Syllables().at(name[i + 1])[0]) != std::string_view::npos;
      text += before ? "n'" : "n";
      continue;
    }
    const auto plain = Syllables().find(kana);
    if (plain == Syllables().end()) {
      // Not katakana: kept as it is.
      text += QString::fromStdU32String(std::u32string(1, kana)).toStdString();
      pendingDouble = false;
      continue;
    }
    std::string_view syllable = plain->second;
    if (i + 1 < name.size()) {
      if (const std::optional<std::string_view> joined = Joined(kana, name[i + 1])) {
        syllable = *joined;
        ++i;
      }
    }
    // A long o or u is one vowel with a macron however the kana write it: ショウ and ショー
    // are both "shō", ユウ "yū", トオ "tō".
    const bool lengthens =
        (syllable == "u" && !text.empty() && (text.back() == 'o' || text.back() == 'u')) ||
        (syllable == "o" && !text.empty() && text.back() == 'o');
    if (lengthens) {
      const char vowel = text.back();
      text.pop_back();
      text += *Lengthened(vowel);
      continue;
    }
    if (pendingDouble) {
      // ッチ is "tchi", as Hepburn writes it; every other consonant is doubled.
      text += syllable.starts_with("ch") ? 't' : syllable[0];
      pendingDouble = false;
    }
    text += syllable;
  }
  return Capitalised(text);
}

}  // namespace pg

#include "core/horse_record.h"
#include "core/language.h"
#include "core/name_spellings.h"
#include "core/texts.h"

namespace pg {

std::string ShownName(const std::string& name) {
  if (CurrentLanguage() == Language::Japanese) return name;
  if (name == kUnnamed) return Tr("Names", kUnnamed);
  // An auction lot's placeholder, kept until the bought horse is named.
  constexpr std::string_view kLot = "セリ馬(";
  if (name.starts_with(kLot) && name.ends_with(")")) {
    const std::string number = name.substr(kLot.size(), name.size() - kLot.size() - 1);
    return Fill(Tr("Names", "セリ馬(%1)"), {number});
  }
  if (std::optional<std::string> spelt = TableSpelling(name)) return *std::move(spelt);
  return LatinName(name);
}

std::string ShownName(const std::string& name, const TypedNames& typed) {
  if (CurrentLanguage() == Language::English) {
    if (std::optional<std::string> latin = typed.LatinFor(name)) return *std::move(latin);
  }
  return ShownName(name);
}

}  // namespace pg
