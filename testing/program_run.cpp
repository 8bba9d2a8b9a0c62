/*
 * Starts a program of the build folder as a child process with a controlled environment. It waits
 * up to a minute and returns the exit code, with standard output and standard error captured
 * separately.
 */
#include "testing/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace pg::testing {

ProgramRun RunBuiltProgram(const std::string& program, const std::vector<std::string>& arguments,
                           Display display) {
  QStringList qtArguments;
  for (const std::string& argument : arguments)
    qtArguments.push_back(QString::fromStdString(argument));
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A locale that names no language: the programs speak Japanese whatever the tester's is.
  environment.remove(QStringLiteral("LANGUAGE"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  if (display == Display::None) {
    // With both display variables removed and xcb forced, Qt has no display to connect to and is
    // not allowed the offscreen fallback.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  } else {
    // The offscreen platform needs no display at all.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  process.setProcessEnvironment(environment);
  // PADDOCK_BINARY_DIR is a build-time macro; the program's file name is joined to it with a
  // slash.
  process.start(QString::fromStdString(std::string(PADDOCK_BINARY_DIR) + "/" + program),
                qtArguments);
  ProgramRun run;
  // A program that fails to start or runs past 60 000 ms ends here. It is killed and waited for so
  // it does not outlive the test, and the run keeps exitCode -1 with empty output.
  if (!process.waitForFinished(60'000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.output = process.readAllStandardOutput().toStdString();
  run.errors = process.readAllStandardError().toStdString();
  // A crash leaves exitCode at -1; a normal exit stores whatever code the program returned.
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  return run;
}

}  // namespace pg::testing
