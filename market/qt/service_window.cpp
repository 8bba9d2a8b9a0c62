/*
 * The stud-service window. It has the stallion list, grade panels for the sire and the mare, the
 * funds, the buttons and the odds panel. In browsing mode, Refresh hides the mare panel, the odds
 * panel and the service button, and narrows the window to the list's width. Otherwise Refresh
 * shows all of them at the covering width. Picks and clicks go to ServiceForm's SelectStallion,
 * ClickService and ClickCancel.
 */
#include "market/qt/service_window.h"

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// The stallion list's size; covering adds the odds panel on the right.
constexpr int kListWidth = 6720;
constexpr int kHeight = 3600;
// kCoveringWidth is 6690 + 4905 + 120 = 11715 twips.
constexpr int kOddsLeft = 6690;
const int kCoveringWidth = kOddsLeft + OddsPanelBars::Width() + 120;

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "lstFather",
         {QtText("ServiceWindow",
                 "種牡馬と、かっこの中はその種付料（万円）です。選ぶと右に素質が出ます。"),
          "stud"});
  SetTip(window, "lblMoney",
         {QtText("ServiceWindow", "牧場の資金です（万円）。種付料は資金が足りなくても払われます。"),
          "money"});
  SetTip(window, "cmdService",
         {QtText("ServiceWindow", "選んだ種牡馬を繁殖牝馬に種付します。仔は来年の春に生まれます。"),
          "stud"});
  SetTip(window, "cmdCancel", {QtText("ServiceWindow", "種付をせずに閉じます。"), "stud"});
  TipCaptionsLikeTheirFigures(window);
}

}  // namespace

ServiceWindow::ServiceWindow(ServiceForm& form, QWidget* owner)
    : MarketWindow(form, owner),
      service_(form),
      sire_(this, QtText("ServiceWindow", "父"), QStringLiteral("lblFather"), 3375, 120),
      mare_(this, QtText("ServiceWindow", "母"), QStringLiteral("lblMother"), 3375, 1290),
      odds_(this, kOddsLeft, 120) {
  // The window starts at the covering width; Refresh narrows it while browsing.
  setFixedSize(Px(kCoveringWidth), Px(kHeight));
  BuildList(QStringLiteral("lstFather"), QtText("ServiceWindow", "種牡馬"), 120, 120, 3135, 3360,
            [this](int line) { service_.SelectStallion(line); });
  BuildMoney(3495, 2490);
  BuildButtons(
      QStringLiteral("cmdService"), QtText("ServiceWindow", "種付"),
      [this] { service_.ClickService(); }, [this] { service_.ClickCancel(); }, 3495, 3045);
  TipControls(*this);
}

void ServiceWindow::Refresh() {
  const ServiceView& view = service_.view;
  ShowLines(view.lines, view.selectedLine, view.spoken);
  sire_.Show(view.sire);
  mare_.Show(view.mare);
  mare_.SetVisible(!view.browsing);
  odds_.Show(view.odds);
  odds_.SetVisible(!view.browsing);
  const int width = Px(view.browsing ? kListWidth : kCoveringWidth);
  // The window is resized only when its width has to change.
  if (this->width() != width) setFixedSize(width, Px(kHeight));
  actionButton()->setVisible(!view.browsing);
  // The default button follows the one Enter should press: cancel while browsing, when the service
  // button is hidden.
  actionButton()->setDefault(!view.browsing);
  cancelButton()->setDefault(view.browsing);
  // The form supplies the cancel button's caption, which can differ by mode.
  cancelButton()->setText(QString::fromStdString(view.cancelCaption));
  ShowMoney(view.money);
}

}  // namespace pg
