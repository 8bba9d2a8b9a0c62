#include "platform/qt/qt_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace pg {

QtClock::QtClock() {
  elapsed_.start();
}

std::uint32_t QtClock::NowMs() {
  // The clock wraps around like the system's millisecond counter it stands for.
  return static_cast<std::uint32_t>(elapsed_.elapsed());
}

void QtClock::ProcessEvents(std::int32_t maxWaitMs) {
  if (beforeEvents) beforeEvents();
  if (maxWaitMs <= 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer only wakes the blocked event dispatcher; a pause thus costs no processor time.
  QTimer wakeUp;
  wakeUp.setSingleShot(true);
  wakeUp.setTimerType(Qt::PreciseTimer);
  wakeUp.start(maxWaitMs);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace pg
