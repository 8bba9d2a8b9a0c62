#pragma once
// The English spellings of the bundled horse names, kept in the translation beside the race
// names: the rivals' and the proposals' words each spelt once ("ハヤセ" "Hayase", "ゴールド"
// "Gold"), a name of two of them spelt word by word, and the stallions' names whole.

#include <optional>
#include <string>
#include <string_view>

namespace pg {

// "ハヤセゴールド" is "Hayase Gold" in English: the whole name when the table holds it, else
// its two words, the longer first word tried first. Nothing for a name the table cannot spell,
// and in Japanese, which keeps the katakana.
std::optional<std::string> TableSpelling(std::string_view katakana);

}  // namespace pg
