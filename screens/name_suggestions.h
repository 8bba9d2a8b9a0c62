#pragma once
// The names おまかせ proposes in the naming dialog: words of ours joined in pairs.

#include <string>
#include <vector>

namespace pg {

// Every name it may propose, each full-width katakana of two to nine characters, no two alike.
const std::vector<std::string>& SuggestableNames();

}  // namespace pg
