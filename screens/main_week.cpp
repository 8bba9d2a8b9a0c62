#include "screens/main_form.h"

namespace pg {

void MainForm::Nextweek() {}
void MainForm::Injured(std::int16_t, std::int16_t) {}
void MainForm::Retire() {}
void MainForm::SetCommandSelection(std::int16_t index) { HandleCommandSelection(index); }
void MainForm::HandleCommandSelection(std::int16_t index) { view.commandIndex = index; }

}  // namespace pg
