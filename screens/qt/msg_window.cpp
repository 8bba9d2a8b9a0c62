#include "screens/qt/msg_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/twips.h"

namespace pg {

MsgWindow::MsgWindow(MsgForm& form, QWidget* owner)
    : GameWindow(form, owner,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::MSWindowsFixedSizeDialogHint) {
  setFixedSize(Px(2295), Px(495));
  auto* label = new QLabel(QStringLiteral("Please Wait..."), this);
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
}

}  // namespace pg
