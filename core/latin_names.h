#pragma once
// Horse names in Latin letters for the English game: the bundled names as our table spells
// them, any other by one fixed transliteration of full-width katakana, based on Hepburn and
// capitalised. The saves keep the katakana; only what the player reads changes.

#include <string>
#include <string_view>

#include "core/typed_names.h"

namespace pg {

// "ハヤテオー" is "Hayateō", "シラナミダッシュ" "Shiranamidasshu". A long vowel has a
// macron, whether a long mark or a kana writes it: ショー and ショウ are both "shō", ユウ
// "yū", トオ "tō", so names that differ only there read alike. ン before a vowel or y is "n'";
// a small kana that joins nothing is written with an x ("ァ" alone is "xa"); ヂ, ヅ, ヲ, ヰ
// and ヱ keep spellings of their own ("dji", "dzu", "wo", "wyi", "wye"). Anything but katakana
// is kept as it is.
std::string LatinName(std::string_view katakana);

// A horse's name as the player reads it: the katakana in Japanese; in English the table's
// spelling, else the transliteration, where the unnamed foal's mark reads as its translation.
std::string ShownName(const std::string& name);
// The same for a name the farm's own horses may bear: in English, the name the player typed for
// it when Save/Names.txt keeps one.
std::string ShownName(const std::string& name, const TypedNames& typed);

}  // namespace pg
