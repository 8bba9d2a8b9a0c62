#pragma once
// Reading an English word a Japanese reader has not met from its spelling, the way loanwords
// are written: a final consonant takes a vowel (ト, ド, チ, ジ after t, d, ch, j; ウ-row after
// the others), a short vowel before a final k, t, p, g, d, ch, sh, x or a doubled ck, pp,
// tch, dge holds the consonant (ッ), a long vowel or an r after a vowel is ー, a and o and u
// are read from the letters around them (magic e, vowel pairs, -tion, -ture), and v is read
// as b. English spelling is irregular; the rules aim at a plausible reading, and the words
// they misread belong in the words table.

#include <string>
#include <string_view>

namespace pg {

// Full-width katakana for the letters of a word, either case; anything but a letter is
// skipped. Empty only when there is no letter.
std::string KatakanaBySpelling(std::string_view word);

// A letter's name, either case, as initials are read: "J" ジェイ. Empty for anything else.
std::string_view LetterName(char letter);

}  // namespace pg
