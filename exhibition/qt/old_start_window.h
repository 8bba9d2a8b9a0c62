#pragma once
// The distance dialog frmOldStart: the distance in hundreds of metres, "出走" or "戻る".

#include <QLineEdit>

#include "exhibition/old_start_form.h"
#include "platform/qt/game_window.h"

namespace pg {

class OldStartWindow : public GameWindow {
 public:
  OldStartWindow(OldStartForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  OldStartForm& start_;
  QLineEdit* distance_{};
};

}  // namespace pg
