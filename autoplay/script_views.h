#pragma once
// autoplay/: owners that play the game headless through its windows, as a player would.
// What each window shows, as stable lines of text: the transcript of `paddock-sim play`
// prints them after every action so that a change in any window shows up in a diff.

#include <string>
#include <vector>

#include "core/form.h"
#include "screens/session.h"

namespace pg::autoplay {

// The lines of `form` as the player sees it; the first names the window.
std::vector<std::string> ViewLines(const Session& session, FormId form);

}  // namespace pg::autoplay
