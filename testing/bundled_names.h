#pragma once
// The horse names of the bundled data: the rivals of Data/NP*.txt and the stallions.

#include <string>
#include <vector>

namespace pg::testing {

// Every name, file by file in directory order; an unreadable file gives none.
std::vector<std::string> BundledHorseNames();

}  // namespace pg::testing
