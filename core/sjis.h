#pragma once
// Shift_JIS (code page 932), the character set of every text file of the game. Strings in
// memory are UTF-8. A character that has no code in the other set is an error, never a
// silent substitution: a renamed horse must come back from its save exactly as it went in.

#include <optional>
#include <string>
#include <string_view>

namespace pg {

// The CP932 bytes of a UTF-8 text, or nothing when a character has no CP932 code (or the
// text is not valid UTF-8).
std::optional<std::string> EncodeCp932(std::string_view utf8);

// The UTF-8 text of CP932 bytes, or nothing when they hold a byte sequence that is no
// CP932 character.
std::optional<std::string> DecodeCp932(std::string_view bytes);

// Whether a text can be stored in the game's files.
bool IsCp932Encodable(std::string_view utf8);

}  // namespace pg
