#pragma once
// paddock-sim odds: what a foal of a mare of a saved farm and a stallion can be, headless.

namespace pg::sim {

int RunOdds(int argc, char** argv);
extern const char* const kOddsUsage;

}  // namespace pg::sim
