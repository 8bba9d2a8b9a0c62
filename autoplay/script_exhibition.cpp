// The script's actions in the exhibition window and its distance dialog.

#include <string>

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

// Takes a 1-based line of the stored list and hands ClickStored the 0-based index. With no stored
// horses the range is 1..0, so every number fails.
void Stored(const ScriptTurn& turn) {
  OldForm& old = turn.session.old;
  const std::optional<int> line = WholeNumber(turn.argument());
  const int lines = static_cast<int>(old.view.storedLines.size());
  if (!line || *line < 1 || *line > lines)
    turn.Fail("stored needs a line of the stored horses, 1.." + std::to_string(lines));
  old.ClickStored(*line - 1);
}

void Entrant(const ScriptTurn& turn) {
  OldForm& old = turn.session.old;
  // Here none passes -1 and clears the entrant choice. Numbers are checked against the entrant
  // list the same way stored lines are.
  if (turn.argument() == "none") return old.ClickEntrant(-1);
  const std::optional<int> line = WholeNumber(turn.argument());
  const int lines = static_cast<int>(old.view.entrantLines.size());
  if (!line || *line < 1 || *line > lines)
    turn.Fail("entrant needs a line of the entrants, 1.." + std::to_string(lines) + ", or none");
  old.ClickEntrant(*line - 1);
}

// Reads the window's own enabled flag first, so a disabled button fails the line with a message
// instead of being clicked.
void StartRace(const ScriptTurn& turn) {
  if (!turn.session.old.view.startEnabled)
    turn.Fail("the レース button is disabled until eight are registered");
  turn.session.old.ClickStart();
}

// The argument goes into the dialog's distance text unchecked, and the dialog's start handler
// judges it. An empty argument leaves the box empty.
void Distance(const ScriptTurn& turn) {
  turn.session.oldStart.distanceText = turn.argument();
  turn.session.oldStart.ClickStart();
}

constexpr ScriptAction kActions[] = {
    {"stored", FormId::Old, Stored},
    {"entrant", FormId::Old, Entrant},
    {"register", FormId::Old, [](const ScriptTurn& turn) { turn.session.old.ClickEnter(); },
     Argument::None},
    {"remove", FormId::Old, [](const ScriptTurn& turn) { turn.session.old.ClickQuit(); },
     Argument::None},
    {"race", FormId::Old, StartRace, Argument::None},
    {"quit", FormId::Old, [](const ScriptTurn& turn) { turn.session.old.ClickCancel(); },
     Argument::None},
    {"distance", FormId::OldStart, Distance},
    {"back", FormId::OldStart, [](const ScriptTurn& turn) { turn.session.oldStart.ClickCancel(); },
     Argument::None},
};

}  // namespace

std::span<const ScriptAction> ExhibitionActions() {
  return kActions;
}

}  // namespace pg::autoplay
