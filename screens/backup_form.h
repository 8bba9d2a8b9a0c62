#pragma once
// frmBackup, バックアップから再開: the backups of the farm, and going back to one of them. The
// farm in play is kept as a backup of its own first, so the step can be undone from here too.

#include <string>
#include <vector>

#include "core/farm_backup.h"
#include "core/form.h"
#include "core/game.h"

namespace pg {

struct BackupView {
  std::vector<std::string> lines;  // one per backup, the replaced farms first, newest first
  int selection = -1;
  // Shown instead of the list when there is nothing to restore.
  std::string note;
};

// One line of the list: which backup, its year and week, funds, horses and G1 checklist.
std::string BackupLine(const Backup& backup);

class BackupForm : public Form {
 public:
  explicit BackupForm(Game& game) : Form(FormId::Backup), game_(game) {}

  // Reads the backups afresh each time the window opens.
  void Activate() override;
  // The lines and the note; the selection stays.
  void Retranslate() override;
  void ClickLine(int line);
  // "再開": asks, then puts the selected backup in place and closes; the stable window
  // reloads the restored farm when it becomes active again.
  void ClickRestore();
  void ClickClose();  // "閉じる", Escape and the close box

  BackupView view;

 private:
  Game& game_;
  std::vector<Backup> backups_;
};

}  // namespace pg
