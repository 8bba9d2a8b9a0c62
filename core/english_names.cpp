#include "core/english_names.h"

#include <vector>

#include "core/english_name_words.h"
#include "core/english_spelling.h"

namespace pg {
namespace {

constexpr bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsConsonant(char c) {
  return c >= 'a' && c <= 'z' && std::string_view("aeiouy").find(c) == std::string_view::npos;
}
constexpr bool IsNameMark(char c) {
  return c == ' ' || c == '\'' || c == '-' || c == '.';
}

std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// A plural of a table word: the katakana's ending takes the s as the ear hears it, Cats
// キャッツ, Friends フレンズ, Kings キングス, Stars スターズ.
std::optional<std::string> PluralReading(std::string_view word) {
  if (word.size() < 4 || !word.ends_with('s') || word.ends_with("ss")) return std::nullopt;
  const std::string_view stem = word.substr(0, word.size() - 1);
  const std::optional<std::string_view> kana = EnglishWordKatakana(stem);
  if (!kana) return std::nullopt;
  std::string reading(*kana);
  if (reading.ends_with("ス") || reading.ends_with("ズ") || reading.ends_with("シュ") ||
      reading.ends_with("チ") || reading.ends_with("ジ")) {
    return std::nullopt;  // Roses, Bridges: an -es plural, read by the rules
  }
  if (reading.ends_with("ト")) return reading.replace(reading.size() - 3, 3, "ツ");
  if (reading.ends_with("ド")) return reading.replace(reading.size() - 3, 3, "ズ");
  const char last = stem.back();
  const bool voiceless =
      last == 'k' || last == 'p' || last == 'f' || stem.ends_with("ng") || stem.ends_with("th");
  return reading + (voiceless ? "ス" : "ズ");
}

std::optional<std::string> TableOrPlural(std::string_view word) {
  if (const std::optional<std::string_view> kana = EnglishWordKatakana(word)) {
    return std::string(*kana);
  }
  return PluralReading(word);
}

// A word made of up to three table words, each of three letters or more: Thunderbolt,
// Moonlight, Stardust. The longest first word is tried first.
std::optional<std::string> CompoundReading(std::string_view word, int parts) {
  constexpr std::size_t kShortest = 3;
  for (std::size_t split = word.size() - kShortest; split >= kShortest; --split) {
    const std::optional<std::string_view> first = EnglishWordKatakana(word.substr(0, split));
    if (!first) continue;
    const std::string_view rest = word.substr(split);
    std::optional<std::string> after = TableOrPlural(rest);
    if (!after && parts > 2 && rest.size() >= 2 * kShortest)
      after = CompoundReading(rest, parts - 1);
    if (after) return std::string(*first) + *after;
  }
  return std::nullopt;
}

// A table word and a word of four letters or more that the rules read: Jetstream, Kingston.
// Not where the parting would split a pair of letters read as one (Cathedral, Carrot), nor
// before a vowel, where the first word's last letter more likely begins a syllable (Redeem).
std::optional<std::string> TableWordAndMore(std::string_view word) {
  constexpr std::size_t kShortestFirst = 3;
  constexpr std::size_t kShortestRest = 4;
  if (word.size() < kShortestFirst + kShortestRest) return std::nullopt;
  for (std::size_t split = word.size() - kShortestRest; split >= kShortestFirst; --split) {
    const std::optional<std::string_view> first = EnglishWordKatakana(word.substr(0, split));
    if (!first) continue;
    const char last = word[split - 1];
    const char next = word[split];
    const bool pair = next == last || (next == 'h' && std::string_view("cstpwg").find(last) !=
                                                          std::string_view::npos);
    if (!IsConsonant(next) || pair) continue;
    return std::string(*first) + KatakanaBySpelling(word.substr(split));
  }
  return std::nullopt;
}

std::string WordReading(std::string_view word) {
  if (std::optional<std::string> reading = TableOrPlural(word)) return *std::move(reading);
  if (word.size() >= 6) {
    if (std::optional<std::string> reading = CompoundReading(word, 3)) return *std::move(reading);
  }
  if (std::optional<std::string> reading = TableWordAndMore(word)) return *std::move(reading);
  return KatakanaBySpelling(word);
}

// A word of the name as read: lower-case letters, and how it ended.
struct Word {
  std::string letters;
  char endedBy = ' ';  // the mark after it: ' ' also at the end of the name
};

std::vector<Word> Words(std::string_view latin) {
  std::vector<Word> words;
  Word word;
  for (std::size_t i = 0; i <= latin.size(); ++i) {
    const char c = i < latin.size() ? latin[i] : ' ';
    if (IsAsciiLetter(c)) {
      word.letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      continue;
    }
    // An apostrophe after a single letter parts the words (O'Brien, D'Arcy); elsewhere it
    // joins them (Cat's, Don't).
    if (c == '\'' && word.letters.size() != 1) continue;
    if (!word.letters.empty()) {
      word.endedBy = c;
      words.push_back(std::move(word));
      word = Word();
    }
  }
  return words;
}

}  // namespace

std::optional<LatinNameRefusal> RefuseLatinName(std::string_view name) {
  if (name.empty()) return LatinNameRefusal{LatinNameFault::Empty, {}};
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (IsAsciiLetter(c) || IsNameMark(c)) continue;
    // The whole character, its continuation bytes too.
    std::size_t end = i + 1;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    return LatinNameRefusal{LatinNameFault::Character, std::string(name.substr(i, end - i))};
  }
  if (name.size() > static_cast<std::size_t>(kLatinNameMaxLength)) {
    return LatinNameRefusal{LatinNameFault::TooLong, {}};
  }
  bool letter = false;
  for (char c : name) letter = letter || IsAsciiLetter(c);
  if (!letter) return LatinNameRefusal{LatinNameFault::NoLetter, {}};
  if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string_view::npos) {
    return LatinNameRefusal{LatinNameFault::Spacing, {}};
  }
  return std::nullopt;
}

bool IsLatinHorseName(std::string_view name) {
  return !RefuseLatinName(name).has_value();
}

KatakanaReading KatakanaForLatin(std::string_view latin) {
  KatakanaReading reading;
  const std::vector<Word> words = Words(latin);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& word = words[i];
    if (word.letters.size() == 1) {
      const char letter = word.letters[0];
      if (letter == 'a' && word.endedBy == ' ' && i + 1 < words.size()) {
        reading.katakana += "ア";  // the article, A Star
      } else if (letter == 'o' && word.endedBy == '\'') {
        reading.katakana += "オ";  // O'Brien
      } else if (word.endedBy == '\'') {
        reading.katakana += KatakanaBySpelling(word.letters);  // D'Arcy ド
      } else {
        reading.katakana += LetterName(letter);
      }
      continue;
    }
    reading.katakana += WordReading(word.letters);
  }
  const std::size_t length = Characters(reading.katakana);
  reading.fits = length >= 1 && length <= static_cast<std::size_t>(kStoredNameMaxLength);
  return reading;
}

}  // namespace pg
