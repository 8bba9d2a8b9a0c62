/*
 * Builds the fixed-size wait box, a title bar with no close button and a centred "Please Wait..."
 * label filling the whole client area.
 */
#include "screens/qt/msg_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  // The label is the window's only child widget, so findChild returns it.
  SetTip(*window.findChild<QWidget*>(),
         {QtText("MsgWindow", "牧場を保存しています。少しお待ちください。"), "week"});
}

}  // namespace

MsgWindow::MsgWindow(MsgForm& form, QWidget* owner)
    : GameWindow(form, owner,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::MSWindowsFixedSizeDialogHint) {
  // Width and height are given in twips and turned into pixels by Px.
  setFixedSize(Px(2295), Px(495));
  auto* label = new QLabel(QStringLiteral("Please Wait..."), this);
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  TipControls(*this);
}

}  // namespace pg
