#include "screens/main_form.h"

namespace pg {

void MainForm::MenuRetire() {}

}  // namespace pg
