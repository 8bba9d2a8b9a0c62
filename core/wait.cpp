#include "core/platform.h"

namespace pg {

void WaitMs(Platform& platform, std::int32_t ms) {
  if (ms < 0) ms = 0;
  const std::uint32_t start = platform.clock.NowMs();
  // The elapsed time is taken as a difference, so the wrap of the 32-bit clock does not
  // end a wait early or make it endless.
  for (;;) {
    const auto elapsed = static_cast<std::int32_t>(platform.clock.NowMs() - start);
    const std::int32_t left = elapsed < 0 ? ms : ms - elapsed;
    platform.clock.ProcessEvents(left > 0 ? left : 0);
    const auto after = static_cast<std::int32_t>(platform.clock.NowMs() - start);
    if (after >= ms) return;
  }
}

}  // namespace pg
