/*
 * Stands in for clock, message boxes, windows and program end without any real window or wait,
 * recording what a run does so that a test can check it.
 */
#include "platform/scripted_platform.h"

#include <stdexcept>

#include "core/form.h"

namespace pg {

void VirtualClock::ProcessEvents(std::int32_t maxWaitMs) {
  // Each round is counted whether or not the clock moves.
  ++eventRounds;
  if (onEvents) onEvents();
  if (woken) {
    woken = false;
    return;
  }
  // The clock jumps over the whole wait: at 1000 ms a wait of 50 reads 1050 ms afterwards; a wait
  // of zero or less leaves it where it is.
  if (maxWaitMs > 0) now_ += static_cast<std::uint32_t>(maxWaitMs);
}

bool ScriptedDialogs::Answer() {
  if (answers.empty()) return defaultAnswer;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedDialogs::Record(std::string line) {
  // The hook sees the line before it is moved into the transcript.
  if (onMessage) onMessage(line);
  transcript.push_back(std::move(line));
}

void ScriptedDialogs::Notify(const std::string& text) {
  Record("Notify: " + text);
}

bool ScriptedDialogs::AskOkCancel(const std::string& text) {
  const bool ok = Answer();
  Record("AskOkCancel: " + text + (ok ? " -> OK" : " -> Cancel"));
  return ok;
}

bool ScriptedDialogs::AskYesNo(const std::string& text) {
  const bool yes = Answer();
  Record("AskYesNo: " + text + (yes ? " -> Yes" : " -> No"));
  return yes;
}

void ScriptedWindows::Show(Form& form, bool /*modal*/) {
  shown.emplace_back(FormName(form.Id()));
}

void ScriptedWindows::Hide(Form& /*form*/) {}

void ScriptedWindows::RunUntilHidden(Form& form) {
  if (driver) driver(form);
  // A form still visible here would wait forever, so the run fails with its name instead.
  if (form.Visible()) {
    throw std::logic_error(std::string(FormName(form.Id())) +
                           " is waiting for the player, and no one acts on it");
  }
}

void ScriptedLifetime::End() {
  ended = true;
  // The throw unwinds the headless run to its caller, since End must not return.
  throw ProgramEnded{};
}

ScriptedPlatform::ScriptedPlatform(GamePaths paths, std::uint64_t seed)
    : random(seed), platform_{random, clock, dialogs, windows, files, lifetime, std::move(paths)} {}

}  // namespace pg
