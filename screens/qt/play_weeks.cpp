/*
 * Plays weeks from a Qt window, with an event filter on the whole application that turns Escape
 * into a stop request; the filter is installed only while the run is played.
 */
#include "screens/qt/play_weeks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolTip>

namespace pg {
namespace {

// Escape pressed in any window while weeks are played asks the run to stop.
class EscapeWatch : public QObject {
 public:
  explicit EscapeWatch(PlayUntil& run) : run_(run) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~EscapeWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  EscapeWatch(const EscapeWatch&) = delete;
  EscapeWatch& operator=(const EscapeWatch&) = delete;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      run_.RequestStop();
    // Returns false so that Escape still reaches the window it was pressed in.
    return false;
  }

 private:
  PlayUntil& run_;
};

}  // namespace

void PlayWeeksWatched(PlayUntil& run, int weeks, QWidget& tellBelow,
                      const std::function<void()>& afterWeek) {
  // A call made while a run is under way, such as from the other window's button, does nothing.
  if (run.Running()) return;
  // Lives only for the Play call; its destructor removes the filter on every way out.
  const EscapeWatch escape(run);
  const PlayStop stop = run.Play(weeks, afterWeek);
  // If no week was played, nothing is said.
  if (run.WeeksPlayed() == 0) return;
  const QString said = QString::fromStdString(PlayStopText(stop));
  // The reason is shown for five seconds just below the bottom-left corner of tellBelow.
  QToolTip::showText(tellBelow.mapToGlobal(QPoint(0, tellBelow.height())), said, nullptr, {}, 5000);
}

}  // namespace pg
