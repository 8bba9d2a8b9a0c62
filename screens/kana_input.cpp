#include "screens/kana_input.h"

#include <QString>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace pg {
namespace {

using Kana = std::u16string;

enum class End { Typing, Given };

constexpr std::string_view kVowels = "aiueo";

bool IsVowel(char c) {
  return c != '\0' && kVowels.find(c) != std::string_view::npos;
}

bool IsLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char Lower(char16_t c) {
  return static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
}

// Every romaji syllable but ン, whose spellings depend on what follows.
const std::map<std::string, Kana, std::less<>>& Syllables() {
  static const auto table = [] {
    std::map<std::string, Kana, std::less<>> syllables;
    // The kana of each consonant before a, i, u, e and o; empty where there is none.
    struct Row {
      std::string_view consonant;
      std::array<std::u16string_view, 5> kana;
    };
    static constexpr Row kRows[] = {
        {"", {u"ア", u"イ", u"ウ", u"エ", u"オ"}},
        {"k", {u"カ", u"キ", u"ク", u"ケ", u"コ"}},
        {"g", {u"ガ", u"ギ", u"グ", u"ゲ", u"ゴ"}},
        {"s", {u"サ", u"シ", u"ス", u"セ", u"ソ"}},
        {"z", {u"ザ", u"ジ", u"ズ", u"ゼ", u"ゾ"}},
        {"t", {u"タ", u"チ", u"ツ", u"テ", u"ト"}},
        {"d", {u"ダ", u"ヂ", u"ヅ", u"デ", u"ド"}},
        {"n", {u"ナ", u"ニ", u"ヌ", u"ネ", u"ノ"}},
        {"h", {u"ハ", u"ヒ", u"フ", u"ヘ", u"ホ"}},
        {"b", {u"バ", u"ビ", u"ブ", u"ベ", u"ボ"}},
        {"p", {u"パ", u"ピ", u"プ", u"ペ", u"ポ"}},
        {"m", {u"マ", u"ミ", u"ム", u"メ", u"モ"}},
        {"y", {u"ヤ", u"イ", u"ユ", u"イェ", u"ヨ"}},
        {"r", {u"ラ", u"リ", u"ル", u"レ", u"ロ"}},
        {"w", {u"ワ", u"ウィ", u"ウ", u"ウェ", u"ヲ"}},
        {"c", {u"カ", u"シ", u"ク", u"セ", u"コ"}},
        {"f", {u"ファ", u"フィ", u"フ", u"フェ", u"フォ"}},
        {"v", {u"ヴァ", u"ヴィ", u"ヴ", u"ヴェ", u"ヴォ"}},
        {"j", {u"ジャ", u"ジ", u"ジュ", u"ジェ", u"ジョ"}},
        {"sh", {u"シャ", u"シ", u"シュ", u"シェ", u"ショ"}},
        {"ch", {u"チャ", u"チ", u"チュ", u"チェ", u"チョ"}},
        {"ts", {u"ツァ", u"ツィ", u"ツ", u"ツェ", u"ツォ"}},
        {"th", {u"テャ", u"ティ", u"テュ", u"テェ", u"テョ"}},
        {"dh", {u"デャ", u"ディ", u"デュ", u"デェ", u"デョ"}},
        {"x", {u"ァ", u"ィ", u"ゥ", u"ェ", u"ォ"}},
        {"l", {u"ァ", u"ィ", u"ゥ", u"ェ", u"ォ"}},
    };
    // The contracted syllables: the consonant, y, a vowel; the i-syllable with a small kana.
    struct Contracted {
      std::string_view consonant;
      std::u16string_view kana;
    };
    static constexpr Contracted kContracted[] = {
        {"k", u"キ"}, {"g", u"ギ"}, {"s", u"シ"}, {"z", u"ジ"}, {"j", u"ジ"}, {"t", u"チ"},
        {"c", u"チ"}, {"d", u"ヂ"}, {"n", u"ニ"}, {"h", u"ヒ"}, {"b", u"ビ"}, {"p", u"ピ"},
        {"m", u"ミ"}, {"r", u"リ"}, {"f", u"フ"}, {"v", u"ヴ"}, {"x", u""},   {"l", u""},
    };
    static constexpr std::array<std::u16string_view, 5> kSmall{u"ャ", u"ィ", u"ュ", u"ェ", u"ョ"};
    for (const Row& row : kRows) {
      for (std::size_t v = 0; v < kVowels.size(); ++v) {
        syllables.emplace(std::string(row.consonant) + kVowels[v], Kana(row.kana[v]));
      }
    }
    for (const Contracted& row : kContracted) {
      for (std::size_t v = 0; v < kVowels.size(); ++v) {
        syllables.emplace(std::string(row.consonant) + 'y' + kVowels[v],
                          Kana(row.kana) + Kana(kSmall[v]));
      }
    }
    for (const auto& [romaji, kana] : std::initializer_list<std::pair<const char*, Kana>>{
             {"twu", u"トゥ"},
             {"dwu", u"ドゥ"},
             {"xtu", u"ッ"},
             {"xtsu", u"ッ"},
             {"ltu", u"ッ"},
             {"ltsu", u"ッ"},
             {"xwa", u"ヮ"},
             {"lwa", u"ヮ"},
             {"xka", u"ヵ"},
             {"lka", u"ヵ"},
             {"xke", u"ヶ"},
             {"lke", u"ヶ"},
         }) {
      syllables.emplace(romaji, kana);
    }
    return syllables;
  }();
  return table;
}

constexpr std::size_t kLongestSyllable = 4;

// Whether some syllable begins with `letters` and goes on after them.
bool BeginsASyllable(std::string_view letters) {
  const auto& syllables = Syllables();
  const auto next = syllables.upper_bound(letters);
  return next != syllables.end() && next->first.starts_with(letters);
}

// Half-width katakana U+FF61..U+FF9F as full-width characters, in code order.
constexpr std::u16string_view kFullWidth =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(kFullWidth.size() == 0xFF9F - 0xFF61 + 1);
constexpr char16_t kHalfWidthFirst = u'\uFF61';
constexpr char16_t kHalfWidthVoiced = u'\uFF9E';      // ﾞ
constexpr char16_t kHalfWidthSemiVoiced = u'\uFF9F';  // ﾟ

bool IsHalfWidth(char16_t c) {
  return c >= kHalfWidthFirst && c <= kHalfWidthSemiVoiced;
}

// The full-width kana with a voicing mark joined to it, or nothing when the two do not
// combine into a character the save files can hold (ワ and ヲ have voiced forms they cannot).
std::optional<char16_t> Combined(char16_t kana, char16_t mark) {
  constexpr std::u16string_view kVoiceable = u"カキクケコサシスセソタチツテトハヒフヘホ";
  const bool hRow = kana >= u'ハ' && kana <= u'ホ' && (kana - u'ハ') % 3 == 0;
  if (mark == kHalfWidthSemiVoiced) return hRow ? std::optional<char16_t>(kana + 2) : std::nullopt;
  if (mark != kHalfWidthVoiced) return std::nullopt;
  if (kana == u'ウ') return u'ヴ';
  if (kVoiceable.find(kana) != std::u16string_view::npos) return kana + 1;
  return std::nullopt;
}

struct Converted {
  Kana text;
  int pendingLetters = 0;
};

class Converter {
 public:
  Converter(std::u16string_view typed, End end) : in_(typed), end_(end) {}

  Converted Run() {
    while (at_ < in_.size()) {
      const char16_t c = in_[at_];
      if (IsLetter(c)) {
        Letters();
      } else if (c == u'-') {
        Put(u"ー", 1);
      } else if (c >= u'ぁ' && c <= u'ゖ') {
        Put(Kana(1, static_cast<char16_t>(c + (u'ァ' - u'ぁ'))), 1);
      } else if (IsHalfWidth(c)) {
        // A mark joins the kana before it, however that kana came: typed key by key, ｶ is
        // already カ when its ﾞ follows.
        const std::optional<char16_t> combined =
            out_.empty() ? std::nullopt : Combined(out_.back(), c);
        if (combined) {
          out_.back() = *combined;
          Put(Kana(), 1);
        } else {
          Put(Kana(1, kFullWidth[c - kHalfWidthFirst]), 1);
        }
      } else {
        Put(Kana(1, c), 1);
      }
    }
    return {std::move(out_), pending_};
  }

 private:
  // A run of letters: each syllable converted, the letters of none left as typed.
  void Letters() {
    const std::size_t first = at_;
    std::size_t last = first;
    while (last < in_.size() && IsLetter(in_[last])) ++last;
    std::string run;
    for (std::size_t k = first; k < last; ++k) run += Lower(in_[k]);
    const char16_t follower = last < in_.size() ? in_[last] : u'\0';
    const bool textEnds = last == in_.size();
    // Letters nothing has settled yet: more may be typed after them.
    const bool open = end_ == End::Typing && follower != u'-' && follower != u'\'';

    std::size_t p = 0;
    const auto letter = [&](std::size_t k) { return k < run.size() ? run[k] : '\0'; };
    const auto typed = [&](std::size_t count) { return Kana(in_.substr(first + p, count)); };
    while (p < run.size()) {
      const char c = run[p];
      const char next = letter(p + 1);
      if (c == 'n' && !IsVowel(next) && next != 'y') {
        if (next == 'n') {
          const char after = letter(p + 2);
          if (IsVowel(after) || after == 'y') {  // konnichiwa: ン, then the na-row
            Emit(u"ン", p, 1);
          } else if (after == '\0' && open) {  // "nn" waits: a vowel would make it ン + na
            Pending(typed(2), p, 2, textEnds);
          } else {
            Emit(u"ン", p, 2);
          }
        } else if (next != '\0') {  // shinbun
          Emit(u"ン", p, 1);
        } else if (follower == u'\'') {
          Emit(u"ン", p, 1);
          ++at_;
        } else if (open) {
          Pending(typed(1), p, 1, textEnds);
        } else {
          Emit(u"ン", p, 1);
        }
        continue;
      }
      if (!IsVowel(c) && next == c && BeginsASyllable(std::string_view(&c, 1))) {
        Emit(u"ッ", p, 1);  // matta, kitte, cchi
        continue;
      }
      bool matched = false;
      for (std::size_t length = std::min(kLongestSyllable, run.size() - p); length > 0; --length) {
        const auto found = Syllables().find(std::string_view(run).substr(p, length));
        if (found == Syllables().end()) continue;
        Emit(found->second, p, length);
        matched = true;
        break;
      }
      if (matched) continue;
      const std::string_view rest = std::string_view(run).substr(p);
      if (BeginsASyllable(rest)) {
        Pending(typed(rest.size()), p, rest.size(), textEnds);
      } else {
        Emit(c == 'n' ? Kana(u"ン") : typed(1), p, 1);  // n before y and no syllable: ン
      }
    }
  }

  void Emit(const Kana& kana, std::size_t& p, std::size_t letters) {
    out_ += kana;
    p += letters;
    at_ += letters;
    pending_ = 0;
  }

  // Letters of an unfinished syllable, shown as typed; counted when they end the text.
  void Pending(const Kana& letters, std::size_t& p, std::size_t count, bool atTextEnd) {
    Emit(letters, p, count);
    if (atTextEnd) pending_ = static_cast<int>(count);
  }

  void Put(const Kana& kana, std::size_t consumed) {
    out_ += kana;
    at_ += consumed;
    pending_ = 0;
  }

  std::u16string_view in_;
  End end_;
  std::size_t at_ = 0;
  Kana out_;
  int pending_ = 0;
};

Converted Convert(std::string_view typed, End end) {
  const std::u16string units =
      QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())).toStdU16String();
  return Converter(units, end).Run();
}

std::string Utf8(const Kana& text) {
  return QString::fromStdU16String(text).toStdString();
}

}  // namespace

KanaTyping TypeKatakana(std::string_view typed) {
  Converted converted = Convert(typed, End::Typing);
  return {Utf8(converted.text), converted.pendingLetters};
}

std::string GiveKatakana(std::string_view typed) {
  return Utf8(Convert(typed, End::Given).text);
}

}  // namespace pg
