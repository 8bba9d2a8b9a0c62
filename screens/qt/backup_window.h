#pragma once
// バックアップから再開: the list of backups with a button to go back to the selected one.

#include <QLabel>
#include <QPushButton>
#include "platform/qt/pick_list.h"

#include "platform/qt/game_window.h"
#include "screens/backup_form.h"

namespace pg {

class BackupWindow : public GameWindow {
 public:
  BackupWindow(BackupForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  void CloseRequested() override { backup_.ClickClose(); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BackupForm& backup_;
  PickList* list_{};
  QLabel* note_{};
  QPushButton* restore_{};
};

}  // namespace pg
