#include "screens/main_form.h"

namespace pg {

void MainForm::Activate() {}

void MainForm::ClickEnd() {}

}  // namespace pg
