#pragma once
// paddock-sim exhibition: one exhibition race between stored horses, headless.

namespace pg::sim {

int RunExhibition(int argc, char** argv);
extern const char* const kExhibitionUsage;

}  // namespace pg::sim
