#include "screens/main_form.h"

namespace pg {

void MainForm::DispPlayerData() {}
void MainForm::DispMainData(std::int16_t) {}
void MainForm::DispHorseData(std::int16_t) {}
void MainForm::DispMsg(const std::string&, const std::string&, const std::string&) {}
void MainForm::ClearMsg() {}
void MainForm::UpdateMenuStates(std::int16_t) {}
void MainForm::ClickName(std::int16_t) {}
void MainForm::MenuFarmData() {}
void MainForm::MenuSelling() {}
void MainForm::MenuHorseData() {}
void MainForm::MenuChangeName() {}
void MainForm::MenuService() {}
void MainForm::MenuProgram() {}
void MainForm::MenuStallion() {}

}  // namespace pg
