// The script's actions in the naming dialog: the text typed into the box and 命名, おまかせ, and
// 命名 on what the box holds.

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

void Name(const ScriptTurn& turn) {
  turn.session.name.SetText(turn.argument());
  turn.session.name.ClickName();
}

constexpr ScriptAction kActions[] = {
    {"name", FormId::Name, Name},
    {"suggest", FormId::Name, [](const ScriptTurn& turn) { turn.session.name.ClickSuggest(); },
     Argument::None},
    {"accept", FormId::Name, [](const ScriptTurn& turn) { turn.session.name.ClickName(); },
     Argument::None},
};

}  // namespace

std::span<const ScriptAction> NamingActions() {
  return kActions;
}

}  // namespace pg::autoplay
