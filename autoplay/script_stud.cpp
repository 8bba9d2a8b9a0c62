// The script's actions at stud service and in the stallion list, the same window browsing.

#include <string>

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

void Stallion(const ScriptTurn& turn) {
  ServiceForm& service = turn.session.service;
  const std::optional<int> line = WholeNumber(turn.argument());
  const int lines = static_cast<int>(service.view.lines.size());
  if (!line || *line < 1 || *line > lines)
    turn.Fail("stallion needs a line of the list, 1.." + std::to_string(lines));
  service.SelectStallion(*line - 1);
}

void Cover(const ScriptTurn& turn) {
  if (turn.session.service.view.browsing) turn.Fail("the stallion list has no 種付 button");
  turn.session.service.ClickService();
}

// "cancel" at stud, "back" in the stallion list: the verb the button's caption reads.
void Leave(const ScriptTurn& turn) {
  ServiceForm& service = turn.session.service;
  const bool browsing = service.view.browsing;
  if ((turn.line.verb == "back") != browsing) {
    turn.Fail("the button is captioned " + service.view.cancelCaption + " here; use " +
              (browsing ? "back" : "cancel"));
  }
  service.ClickCancel();
}

constexpr ScriptAction kActions[] = {
    {"stallion", FormId::Service, Stallion},
    {"cover", FormId::Service, Cover, Argument::None},
    {"cancel", FormId::Service, Leave, Argument::None},
    {"back", FormId::Service, Leave, Argument::None},
};

}  // namespace

std::span<const ScriptAction> StudActions() {
  return kActions;
}

}  // namespace pg::autoplay
