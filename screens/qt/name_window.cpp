#include "screens/qt/name_window.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/qt_texts.h"
#include "platform/qt/twips.h"

namespace pg {

NameWindow::NameWindow(NameForm& form, QWidget* owner)
    // No close box: the dialog closes only on a valid name.
    : GameWindow(form, owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      name_(form) {
  setFixedSize(Px(3390), Px(1095));

  auto* message = new QLabel(QtTr("NameWindow", "仔馬に名前をつけて下さい。"), this);
  message->setGeometry(TwipRect(0, 120, 3390, 300));
  message->setAlignment(Qt::AlignCenter);

  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("txtName"));
  box_->setGeometry(TwipRect(120, 540, 2160, 390));
  box_->setMaxLength(kNameMaxLength);
  connect(box_, &QLineEdit::textEdited, this,
          [this](const QString& text) { name_.SetText(text.toStdString()); });
  connect(box_, &QLineEdit::returnPressed, this,
          [this] { Forward([this] { name_.ClickName(); }); });

  auto* button = new QPushButton(QtTr("NameWindow", "命名"), this);
  button->setObjectName(QStringLiteral("cmdName"));
  button->setGeometry(TwipRect(2400, 540, 870, 390));
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this] { Forward([this] { name_.ClickName(); }); });
  setTabOrder(box_, button);
}

void NameWindow::showEvent(QShowEvent* event) {
  GameWindow::showEvent(event);
  Refresh();
  box_->setFocus();
  box_->selectAll();
}

void NameWindow::Refresh() {
  const QString text = QString::fromStdString(name_.view.text);
  if (box_->text() != text) box_->setText(text);
}

}  // namespace pg
