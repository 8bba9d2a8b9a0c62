// The script's action on the title window.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

// Looks up the argument among the three captions by exact match and clicks the matching mode; any
// other text fails the turn.
void Title(const ScriptTurn& turn) {
  static constexpr std::array<std::pair<std::string_view, TitleMode>, 3> kModes{
      {{"育成", TitleMode::Raising}, {"レース", TitleMode::Exhibition}, {"終了", TitleMode::Quit}}};
  const auto found = std::ranges::find(kModes, std::string_view(turn.argument()),
                                       &std::pair<std::string_view, TitleMode>::first);
  if (found == kModes.end()) turn.Fail("title needs 育成, レース or 終了");
  turn.session.title.ClickMode(found->second);
}

// The only title action; it acts on the Title form.
constexpr ScriptAction kActions[] = {
    {"title", FormId::Title, Title},
};

}  // namespace

std::span<const ScriptAction> TitleActions() {
  return kActions;
}

}  // namespace pg::autoplay
