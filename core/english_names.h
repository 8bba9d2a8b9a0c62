#pragma once
// Horse names in English letters, as the English game takes them, and the katakana the saves
// keep for them. A name is registered as a racing authority would take it; its katakana is
// what a Japanese reader would write for it ("Storm Cat" ストームキャット), the same every
// time, so that a farm named in English and one named in Japanese with the same katakana are
// the same farm.

#include <optional>
#include <string>
#include <string_view>

namespace pg {

// Letters, spaces and marks together.
inline constexpr int kLatinNameMaxLength = 18;

// Why a name is refused, the first reason that applies in this order.
enum class LatinNameFault {
  Empty,      // nothing typed
  Character,  // a character other than an ASCII letter, a space, ' - or .
  TooLong,    // more than kLatinNameMaxLength characters
  NoLetter,   // marks and spaces only
  Spacing,    // a space at either end, or two spaces together
};

struct LatinNameRefusal {
  LatinNameFault fault = LatinNameFault::Empty;
  std::string character;  // for Character: the first refused character, as typed (UTF-8)
};

// Nothing for a name as a racing authority registers it: ASCII letters in either case, single
// spaces between words, an apostrophe ("O'Brien"), a hyphen ("Hurry-Up") or a full stop
// ("Mr. Big"), with at least one letter and at most kLatinNameMaxLength characters. Spaces are
// the player's to tidy: one at either end or two together are refused, never trimmed.
std::optional<LatinNameRefusal> RefuseLatinName(std::string_view name);
bool IsLatinHorseName(std::string_view name);

// How many katakana the save holds in a horse's name.
inline constexpr int kStoredNameMaxLength = 9;

struct KatakanaReading {
  std::string katakana;  // the whole reading, however long: what a refusal shows
  bool fits = false;     // one to kStoredNameMaxLength characters: the save can keep it
};

// The katakana for a Latin name, its words run together: "Thunderbolt" サンダーボルト, "Silver
// Star" シルバースター. A word is read from our own table of words common in horses' names,
// case aside, or as a plural or a compound of table words ("Stars", "Moonlight"); any other word
// is read from its spelling. A single letter is read as its name ("J.J." ジェイジェイ), the
// article "A" as ア. Spaces, hyphens, full stops and anything else but a letter part words; an
// apostrophe parts them after a single letter ("O'Brien" オブライエン), elsewhere it is dropped
// ("Cat's" キャッツ). Empty, and not fitting, for a text without a letter.
// Every character of the reading is full-width katakana or ー that CP932 holds, never ヴ.
KatakanaReading KatakanaForLatin(std::string_view latin);

}  // namespace pg
