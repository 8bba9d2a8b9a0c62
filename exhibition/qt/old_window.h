#pragma once
// The exhibition window frmOld: stored horses, the panel and the entrants side by side, the
// four buttons below.

#include <QPushButton>

#include "exhibition/old_form.h"
#include "exhibition/qt/horse_panel_widget.h"
#include "platform/qt/game_window.h"
#include "platform/qt/pick_list.h"

namespace pg {

class OldWindow : public GameWindow {
 public:
  explicit OldWindow(OldForm& form);
  void Refresh() override;

 protected:
  // The close box leaves for the title, as "やめる" does.
  void CloseRequested() override { old_.ClickCancel(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  OldForm& old_;
  PickList *stored_{}, *entrants_{};
  HorsePanelWidget* panel_{};
  QPushButton *enter_{}, *start_{}, *cancel_{}, *quit_{};
};

}  // namespace pg
