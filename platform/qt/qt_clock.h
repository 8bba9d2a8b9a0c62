#pragma once
// The real 32-bit millisecond clock with a Qt event pump that sleeps while nothing happens.

#include <QElapsedTimer>
#include <functional>

#include "core/platform.h"

namespace pg {

class QtClock : public ClockInterface {
 public:
  QtClock();
  std::uint32_t NowMs() override;
  // Blocks until an event arrives or maxWaitMs have passed, then processes what is pending.
  void ProcessEvents(std::int32_t maxWaitMs) override;

  // Runs before each round of event processing (the windows catch up with the game).
  std::function<void()> beforeEvents;

 private:
  QElapsedTimer elapsed_;
};

}  // namespace pg
