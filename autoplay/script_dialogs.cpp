// The script's actions in the windows that only show the farm: the career dialogs, the farm's
// history and the race calendar (its month view has a file of its own).

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

constexpr ScriptAction kActions[] = {
    {"ok", FormId::HorseData, [](const ScriptTurn& turn) { turn.session.horseData.ClickOk(); },
     Argument::None},
    {"ok", FormId::FarmData, [](const ScriptTurn& turn) { turn.session.farmData.ClickOk(); },
     Argument::None},
    {"ok", FormId::History, [](const ScriptTurn& turn) { turn.session.history.ClickOk(); },
     Argument::None},
    {"next", FormId::Program, [](const ScriptTurn& turn) { turn.session.program.ClickNext(); },
     Argument::None},
    {"prev", FormId::Program, [](const ScriptTurn& turn) { turn.session.program.ClickPrev(); },
     Argument::None},
    {"back", FormId::Program, [](const ScriptTurn& turn) { turn.session.program.ClickCancel(); },
     Argument::None},
    {"month", FormId::Program, [](const ScriptTurn& turn) { turn.session.program.ClickMonth(); },
     Argument::None},
};

}  // namespace

std::span<const ScriptAction> DialogActions() {
  return kActions;
}

}  // namespace pg::autoplay
