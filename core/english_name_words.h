#pragma once
// Our own table of the katakana for English words common in horses' names: colours, weather,
// gems, royalty, speed, stars, animals, places, virtues, numbers, titles. Words whose spelling
// misleads a rule ("Love", "One", "Heart") are here, and so are the ones whose katakana custom
// has fixed ("White" ホワイト, "Knight" ナイト).

#include <optional>
#include <span>
#include <string_view>

namespace pg {

struct EnglishWord {
  std::string_view latin;     // lower-case letters
  std::string_view katakana;  // full-width katakana and ー
};

std::span<const EnglishWord> EnglishWords();

// The table's katakana for a lower-case word, if it holds it.
std::optional<std::string_view> EnglishWordKatakana(std::string_view word);

}  // namespace pg
