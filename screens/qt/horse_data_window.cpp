#include "screens/qt/horse_data_window.h"

#include <QPushButton>

#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "cmdEnter", {QtText("HorseDataWindow", "成績を閉じます。"), "horse-record"});
}

}  // namespace

HorseDataWindow::HorseDataWindow(HorseDataForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), horseData_(form) {
  setFixedSize(Px(3015), Px(3015));
  panel_ = new HorsePanelWidget(this);
  panel_->setGeometry(TwipRect(0, 60, 3015, 2280));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdEnter"));
  ok->setGeometry(TwipRect(960, 2460, 1095, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Forward([this] { horseData_.ClickOk(); }); });
  SetEscapeButton(ok);
  TipControls(*this);
}

}  // namespace pg
