/*
 * Builds the fixed-size distance dialog over an OldStartForm and keeps the box and the form's
 * distanceText in step both ways. Each edit the player makes is copied into distanceText at once,
 * and Refresh copies distanceText back when the form has changed it. Enter in the box and both
 * buttons pass the matching form method to Forward, so the rules live in the form rather than the
 * widget. On show, the text is refreshed and selected, so typing replaces the proposed distance.
 */
#include "exhibition/qt/old_start_window.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "txtDistance",
         {QtText("OldStartWindow", "距離を100ｍ単位で入れます（10〜40で1000ｍ〜4000ｍ）。"),
          "exhibition"});
  SetTip(window, "cmdStart",
         {QtText("OldStartWindow", "この距離でレースを始めます。"), "exhibition"});
  SetTip(window, "cmdCancel", {QtText("OldStartWindow", "登録の画面に戻ります。"), "exhibition"});
  for (QLabel* label : window.findChildren<QLabel*>()) {
    SetTip(*label, {QtText("OldStartWindow", "レースの距離を1000ｍから4000ｍの間で決めます。"),
                    "exhibition"});
  }
}

}  // namespace

OldStartWindow::OldStartWindow(OldStartForm& form, QWidget* owner)
    // No close box: the player starts the race or gives it up.
    : GameWindow(form, owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      start_(form) {
  setFixedSize(Px(4560), Px(1740));

  auto* prompt = Worded(new QLabel(this),
                        QtText("OldStartWindow", "レース距離を決定して下さい。(1000ｍ～4000ｍ)"));
  prompt->setGeometry(TwipRect(120, 120, 4320, 300));
  prompt->setAlignment(Qt::AlignCenter);

  distance_ = new QLineEdit(this);
  distance_->setObjectName(QStringLiteral("txtDistance"));
  SetSpoken(*distance_, QtText("OldStartWindow", "距離（100ｍ単位）"));
  distance_->setGeometry(TwipRect(1320, 600, 960, 360));
  distance_->setAlignment(Qt::AlignRight);
  // textEdited fires only for the player's typing and not for setText, so Refresh writing the box
  // never writes back into the form.
  connect(distance_, &QLineEdit::textEdited, this,
          [this](const QString& text) { start_.distanceText = text.toStdString(); });
  // Enter goes through KeyDownDistance with kEnterKey, the same path as the form's key handler,
  // rather than straight to ClickStart.
  connect(distance_, &QLineEdit::returnPressed, this,
          [this] { Forward([this] { start_.KeyDownDistance(kEnterKey); }); });
  auto* unit = Worded(new QLabel(this), QtText("OldStartWindow", "00ｍ"));
  unit->setGeometry(TwipRect(2340, 600, 900, 360));

  auto* go = Worded(new QPushButton(this), QtText("OldStartWindow", "出走"));
  go->setObjectName(QStringLiteral("cmdStart"));
  go->setGeometry(TwipRect(840, 1140, 1215, 435));
  connect(go, &QPushButton::clicked, this, [this] { Forward([this] { start_.ClickStart(); }); });
  auto* back = Worded(new QPushButton(this), QtText("OldStartWindow", "戻る"));
  back->setObjectName(QStringLiteral("cmdCancel"));
  back->setGeometry(TwipRect(2520, 1140, 1215, 435));
  connect(back, &QPushButton::clicked, this, [this] { Forward([this] { start_.ClickCancel(); }); });
  SetEscapeButton(back);
  // Tab moves from the box to "出走" and then to "戻る".
  setTabOrder(distance_, go);
  setTabOrder(go, back);
  TipControls(*this);
}

// The base runs first. Refresh then shows the distance the form proposed, and focus plus selectAll
// make the first keystroke replace it.
void OldStartWindow::showEvent(QShowEvent* event) {
  GameWindow::showEvent(event);
  Refresh();
  distance_->setFocus();
  distance_->selectAll();
}

void OldStartWindow::Refresh() {
  const QString text = QString::fromStdString(start_.distanceText);
  // Setting only on a difference leaves the cursor and selection alone when the box already shows
  // the form's text, as it does after every edit.
  if (distance_->text() != text) distance_->setText(text);
}

}  // namespace pg
