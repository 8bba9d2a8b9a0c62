#pragma once
// Horse names in Latin letters for the English game: one fixed transliteration of full-width
// katakana, based on Hepburn and capitalised, that gives every different name a different
// spelling. The saves keep the katakana; only what the player reads changes.

#include <string>
#include <string_view>

namespace pg {

// "ハヤテオー" is "Hayateō", "シラナミダッシュ" "Shiranamidasshu". Long marks lengthen the
// vowel before them with a macron; ン before a vowel or y is "n'"; a small kana that joins
// nothing is written with an x ("ァ" alone is "xa"); ヂ, ヅ, ヲ, ヰ and ヱ keep spellings of
// their own ("dji", "dzu", "wo", "wyi", "wye"). Anything but katakana is kept as it is.
std::string LatinName(std::string_view katakana);

}  // namespace pg

namespace pg {

// A horse's name as the player reads it: the katakana in Japanese, its Latin spelling in
// English, where the unnamed foal's mark reads as its translation.
std::string ShownName(const std::string& name);

}  // namespace pg
