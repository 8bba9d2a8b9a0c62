#pragma once
// The calendar viewer frmProgram: today's date, the three races of the week shown, paging.

#include <QLabel>
#include <array>

#include "platform/qt/game_window.h"
#include "screens/program_form.h"

namespace pg {

class ProgramWindow : public GameWindow {
 public:
  ProgramWindow(ProgramForm& form, QWidget* owner);
  void Refresh() override;

 private:
  ProgramForm& program_;
  QLabel *year_{}, *month_{}, *week_{}, *shownMonth_{}, *shownWeek_{};
  std::array<QLabel*, kRaceSlots + 1> names_{}, captions_{};
};

}  // namespace pg
