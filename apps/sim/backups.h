#pragma once
// paddock-sim backups and restore: the copies of a farm kept in DIR/Save/Backup, listed and
// put back in place, headless.

namespace pg::sim {

int RunBackups(int argc, char** argv);
extern const char* const kBackupsUsage;

int RunRestore(int argc, char** argv);
extern const char* const kRestoreUsage;

}  // namespace pg::sim
