/*
 * Dialog where the player names a foal. Each edit goes to NameForm::SetText, and the form's
 * converted text is written back by replacing only the span that differs. The name button and
 * Return send ClickName; the suggest button sends ClickSuggest and returns focus to the box.
 * Refresh copies the view's text in only when it differs from what the box shows.
 */
#include "screens/qt/name_window.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  // The message is the window's only QLabel, so findChild returns it.
  SetTip(*window.findChild<QLabel*>(),
         {QtText("NameWindow", "名前のない馬に名前をつけます。"), "naming"});
  SetTip(window, "txtName",
         {QtText("NameWindow", "全角カタカナで９文字までの名前です。"), "naming"});
  SetTip(window, "cmdName", {QtText("NameWindow", "この名前に決めます。"), "naming"});
  SetTip(window, "cmdSuggest",
         {QtText("NameWindow", "名前の候補を入れます。何度でも押せます。"), "naming"});
}

}  // namespace

NameWindow::NameWindow(NameForm& form, QWidget* owner)
    // No close box: the dialog closes only on a valid name.
    : GameWindow(form, owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      name_(form) {
  setFixedSize(Px(4605), Px(1095));

  auto* message = Worded(new QLabel(this), QtText("NameWindow", "仔馬に名前をつけて下さい。"));
  message->setGeometry(TwipRect(0, 120, 4605, 300));
  message->setAlignment(Qt::AlignCenter);

  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("txtName"));
  SetSpoken(*box_, QtText("NameWindow", "馬名（全角カタカナ９文字以下）"));
  box_->setGeometry(TwipRect(120, 540, 2160, 390));
  // The larger of the two limits, so the box never cuts off a name that either limit allows.
  box_->setMaxLength(std::max(kNameBoxLength, kLatinNameMaxLength));
  connect(box_, &QLineEdit::textEdited, this, &NameWindow::Typed);
  connect(box_, &QLineEdit::returnPressed, this,
          [this] { Forward([this] { name_.ClickName(); }); });

  auto* button = Worded(new QPushButton(this), QtText("NameWindow", "命名"));
  button->setObjectName(QStringLiteral("cmdName"));
  button->setGeometry(TwipRect(2400, 540, 870, 390));
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this] { Forward([this] { name_.ClickName(); }); });

  auto* suggest = Worded(new QPushButton(this), QtText("NameWindow", "おまかせ"));
  suggest->setObjectName(QStringLiteral("cmdSuggest"));
  suggest->setGeometry(TwipRect(3390, 540, 1095, 390));
  // Focus goes back to the box so the player can edit the suggested name at once.
  connect(suggest, &QPushButton::clicked, this, [this] {
    Forward([this] { name_.ClickSuggest(); });
    box_->setFocus();
  });
  setTabOrder(box_, button);
  setTabOrder(button, suggest);
  TipControls(*this);
}

// Refresh runs before focusing, so selectAll covers the current name and typing replaces it.
void NameWindow::showEvent(QShowEvent* event) {
  GameWindow::showEvent(event);
  Refresh();
  box_->setFocus();
  box_->selectAll();
}

void NameWindow::Refresh() {
  SetTipDetail(*box_, QString::fromStdString(name_.view.horse));
  const QString text = QString::fromStdString(name_.view.text);
  // An unchanged text leaves the cursor and selection alone, which matters while the player is
  // typing.
  if (box_->text() == text) return;
  box_->setText(text);
  box_->selectAll();
}

void NameWindow::Typed(const QString& text) {
  if (converting_) return;  // the box's own edit below, already converted
  // The cursor's distance from the end is kept, since conversion changes text before the cursor.
  // For example, a 5-character text with the cursor at the end gives 0; a 4-character result puts
  // the cursor at 4.
  const int fromEnd = static_cast<int>(text.size()) - box_->cursorPosition();
  name_.SetText(text.toStdString());
  const QString converted = QString::fromStdString(name_.view.text);
  if (converted == text) return;
  // Only the part that changed is replaced, so that a screen reader says the kana just formed
  // rather than the whole name again, as it would after setText.
  qsizetype head = 0;
  while (head < text.size() && head < converted.size() && text[head] == converted[head]) ++head;
  // Head and tail count the matching ends. For text abXYc and result abZc, head is 2 and tail is
  // 1, so XY at 2 is selected (5−2−1 = 2 characters) and replaced by Z (4−2−1 = 1 character). The
  // bounds keep tail from overlapping head.
  qsizetype tail = 0;
  while (tail < text.size() - head && tail < converted.size() - head &&
         text[text.size() - 1 - tail] == converted[converted.size() - 1 - tail]) {
    ++tail;
  }
  // insert counts as an edit and comes back into Typed; the flag turns that call away.
  converting_ = true;
  box_->setSelection(static_cast<int>(head), static_cast<int>(text.size() - head - tail));
  box_->insert(converted.mid(head, converted.size() - head - tail));
  converting_ = false;
  // The max keeps the cursor at 0 or beyond when the result is shorter than the distance kept from
  // the end.
  box_->setCursorPosition(std::max(0, static_cast<int>(converted.size()) - fromEnd));
}

}  // namespace pg
