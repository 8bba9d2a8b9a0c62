/*
 * Builds the exhibition window over an OldForm and keeps all state in the form. Every button
 * click, list pick and Enter on a list is passed to the matching OldForm method through Forward.
 * Refresh redraws both lists with their selections, the horse panel and the enabled state of the
 * race button from the form's view. An event filter on the two lists turns Enter into the form's
 * key handlers instead of the lists' own key handling.
 */
#include "exhibition/qt/old_window.h"

#include <QKeyEvent>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// Both the main Return key and the keypad Enter count, and only on key press, so the release
// passes through.
bool IsEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "lstOld",
         {QtText("OldWindow", "引退の時に保存した馬です。選ぶと真ん中に成績が出ます。"),
          "exhibition"});
  SetTip(window, "lstRace",
         {QtText("OldWindow", "このレースに登録した馬です（８頭で出走）。"), "exhibition"});
  SetTip(window, "cmdEnter",
         {QtText("OldWindow", "左で選んだ馬をレースに登録します。"), "exhibition"});
  SetTip(window, "cmdStart",
         {QtText("OldWindow", "８頭そろうと、距離を決めてレースをします。結果は牧場に残りません。"),
          "exhibition"});
  SetTip(window, "cmdCancel", {QtText("OldWindow", "タイトルに戻ります。"), "exhibition"});
  SetTip(window, "cmdQuit",
         {QtText("OldWindow", "右で選んだ馬をレースから外します。"), "exhibition"});
}

}  // namespace

OldWindow::OldWindow(OldForm& form) : GameWindow(form), old_(form) {
  setFixedSize(Px(8760), Px(4620));

  stored_ = new PickList(QStringLiteral("lstOld"), this,
                         [this](int line) { Forward([this, line] { old_.ClickStored(line); }); });
  stored_->setGeometry(TwipRect(120, 120, 2400, 3600));
  panel_ = new HorsePanelWidget(this);
  panel_->setGeometry(TwipRect(2640, 360, 3480, 2400));
  entrants_ = new PickList(QStringLiteral("lstRace"), this, [this](int line) {
    Forward([this, line] { old_.ClickEntrant(line); });
  });
  entrants_->setGeometry(TwipRect(6240, 120, 2400, 3600));

  SetSpoken(*stored_, QtText("OldWindow", "引退馬"));
  SetSpoken(*entrants_, QtText("OldWindow", "出走馬"));
  stored_->KeepLinesWithin();
  entrants_->KeepLinesWithin();
  stored_->installEventFilter(this);
  entrants_->installEventFilter(this);

  // button is a reference to the member pointer, so the loop fills enter_, start_, cancel_ and
  // quit_ in place. The setTabOrder calls below need them set.
  struct Button {
    QPushButton*& button;
    const char* name;
    TextSource caption;
    int x;
    void (OldForm::*click)();
  };
  for (const Button& b :
       {Button{enter_, "cmdEnter", QtText("OldWindow", "登録>>"), 2760, &OldForm::ClickEnter},
        Button{start_, "cmdStart", QtText("OldWindow", "レース"), 3960, &OldForm::ClickStart},
        Button{cancel_, "cmdCancel", QtText("OldWindow", "やめる"), 5160, &OldForm::ClickCancel},
        Button{quit_, "cmdQuit", QtText("OldWindow", "<<回避"), 6360, &OldForm::ClickQuit}}) {
    b.button = Worded(new QPushButton(this), b.caption);
    b.button->setObjectName(QLatin1String(b.name));
    b.button->setGeometry(TwipRect(b.x, 3960, 1095, 435));
    // The member pointer chooses which OldForm method a button calls, so all four buttons share
    // one connect.
    connect(b.button, &QPushButton::clicked, this, [this, click = b.click] {
      auto& form = old_;
      Forward([&form, click] { (form.*click)(); });
    });
  }
  setTabOrder(stored_, enter_);
  setTabOrder(enter_, start_);
  setTabOrder(start_, cancel_);
  setTabOrder(cancel_, quit_);
  setTabOrder(quit_, entrants_);
  TipControls(*this);
}

// The filter is installed only on the two lists. Every Enter seen here is consumed, so it never
// reaches the list itself, and all other events go to the base.
bool OldWindow::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnter(event)) {
    if (watched == stored_) Forward([this] { old_.KeyDownStored(kEnterKey); });
    if (watched == entrants_) Forward([this] { old_.KeyDownEntrant(kEnterKey); });
    return true;
  }
  return GameWindow::eventFilter(watched, event);
}

// The panel and both lists are redrawn on every refresh, and the race button follows
// view.startEnabled.
void OldWindow::Refresh() {
  const OldView& view = old_.view;
  stored_->Show(view.storedLines, view.storedSelection);
  entrants_->Show(view.entrantLines, view.entrantSelection);
  panel_->Show(view.panel);
  start_->setEnabled(view.startEnabled);
}

}  // namespace pg
