// The desktop game's end: the process ends at once, without unwinding, and still lets go of
// what it holds, such as the farm's lock, whether it ends normally or after a failure.

#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <memory>

#include "platform/farm_lock.h"
#include "platform/qt/qt_lifetime.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

class QtLifetimeTest : public QObject {
  Q_OBJECT

 private slots:
  void everyEndLetsGoOfTheLock_data() {
    QTest::addColumn<bool>("failure");
    QTest::addColumn<int>("status");
    QTest::newRow("EndProgram") << false << EXIT_SUCCESS;
    QTest::newRow("EndAfterFailure") << true << EXIT_FAILURE;
  }
  void everyEndLetsGoOfTheLock() {
    QFETCH(bool, failure);
    QFETCH(int, status);
    const testing::TempDir dir;
    const GamePaths paths{dir.path() / "Data", dir.path() / "Save"};
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      QtLifetime lifetime;
      lifetime.Hold(std::make_unique<FarmLock>(paths));
      if (!std::filesystem::exists(paths.LockPath())) _exit(99);
      if (!failure) lifetime.EndProgram();
      lifetime.EndAfterFailure();
    }
    int waited = 0;
    QCOMPARE(waitpid(child, &waited, 0), child);
    QVERIFY(WIFEXITED(waited));
    QCOMPARE(WEXITSTATUS(waited), status);
    QVERIFY(!std::filesystem::exists(paths.LockPath()));
  }
};

}  // namespace
}  // namespace pg

QTEST_MAIN(pg::QtLifetimeTest)
#include "qt_lifetime_test.moc"
