#pragma once
// Typing katakana on any keyboard: romaji, hiragana and half-width katakana become full-width
// katakana the way a Japanese input method does in katakana mode. Hepburn and Kunrei spellings
// alike, the foreign sounds names use, x or l for the small kana, a doubled consonant for ッ,
// "nn", "n'" or n before a consonant for ン and "-" for ー; upper and lower case alike. A
// half-width voicing mark joins the kana before it, typed with it or already converted, into a
// kana the save files hold (ﾜﾞ stays ワ゛: they have no ヷ). Anything else stays as typed.

#include <string>
#include <string_view>

namespace pg {

// The text after a keystroke: each complete syllable converted at once, the letters of an
// unfinished one left as typed.
struct KanaTyping {
  std::string text;
  // How many characters at the end of `text` are letters of a syllable still being typed.
  int pendingLetters = 0;
};

KanaTyping TypeKatakana(std::string_view typed);

// The text once it is given: as typed, and an n left at the end becomes ン.
std::string GiveKatakana(std::string_view typed);

}  // namespace pg
