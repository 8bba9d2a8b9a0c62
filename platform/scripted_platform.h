#pragma once
// The headless platform of the tests and of paddock-sim: a virtual clock on which waits
// cost no real time, message boxes that are recorded and answered from a queue, seeded
// random numbers, real files, and windows that exist only as their forms.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/disk_files.h"
#include "platform/seeded_random.h"

namespace pg {

// Thrown by EndProgram on the scripted platform, so that a headless run unwinds to its caller.
struct ProgramEnded {};

class VirtualClock : public ClockInterface {
 public:
  std::uint32_t NowMs() override { return now_; }
  void ProcessEvents(std::int32_t maxWaitMs) override;

  void Set(std::uint32_t now) { now_ = now; }
  // Called on every ProcessEvents, before the clock moves: stands for window events
  // (clicks arriving during a pause).
  std::function<void()> onEvents;
  // Set by onEvents when what it delivered wakes a waiting event loop, as a key press does:
  // the round then ends without the clock moving.
  bool woken = false;
  int eventRounds = 0;

 private:
  std::uint32_t now_ = 0;
};

class ScriptedDialogs : public DialogInterface {
 public:
  void Notify(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;

  // Answers for the next questions, oldest first; with none queued, the default answers.
  std::deque<bool> answers;
  bool defaultAnswer = true;
  // Every message box in order: "Notify: TEXT", "AskOkCancel: TEXT -> OK", "AskYesNo: TEXT -> No".
  std::vector<std::string> transcript;
  // Called with each transcript line as it is made (paddock-sim prints them at once).
  std::function<void(const std::string&)> onMessage;

 private:
  bool Answer();
  void Record(std::string line);
};

class ScriptedWindows : public WindowInterface {
 public:
  void Show(Form& form, bool modal) override;
  void Hide(Form& form) override;
  // A modal window that did not close itself in its activation is handed to `driver`,
  // which acts on it as a player would; it must have closed when the driver returns.
  void RunUntilHidden(Form& form) override;

  std::function<void(Form&)> driver;
  std::vector<std::string> shown;  // "frmRace" ... in the order windows were shown
};

class ScriptedLifetime : public LifetimeInterface {
 public:
  bool ended = false;

 private:
  [[noreturn]] void End() override;
};

// All scripted services together, with a Platform view of them.
class ScriptedPlatform {
 public:
  ScriptedPlatform(GamePaths paths, std::uint64_t seed = 1);

  Platform& platform() { return platform_; }

  SeededRandom random;
  VirtualClock clock;
  ScriptedDialogs dialogs;
  ScriptedWindows windows;
  DiskFiles files;
  ScriptedLifetime lifetime;

 private:
  Platform platform_;
};

}  // namespace pg
