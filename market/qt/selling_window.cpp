/*
 * The auction window. The constructor lays out the lot list, a grade panel, the funds and the "購入"
 * and "中止" buttons. It routes picks and clicks to SellingForm's SelectLine, ClickBuy and
 * ClickCancel. Refresh copies the form's current view into the list, the panel and the funds.
 */
#include "market/qt/selling_window.h"

#include <vector>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  // These names are the ones BuildList, BuildMoney and BuildButtons give, so TipControls runs
  // after them.
  SetTip(window, "lstHorse",
         {QtText("SellingWindow",
                 "今年のセリ市に出ている２歳馬です。かっこの中は性別と値段（万円）です。選ぶと右に"
                 "素質が出ます。"),
          "auction"});
  SetTip(
      window, "lblMoney",
      {QtText("SellingWindow", "牧場の資金です（万円）。値段より少ないと買えません。"), "money"});
  SetTip(window, "cmdSelling",
         {QtText("SellingWindow", "選んだ馬を買います。牧場には12頭まで置けます。"), "auction"});
  SetTip(window, "cmdCancel", {QtText("SellingWindow", "何も買わずにセリ市を出ます。"), "auction"});
  TipCaptionsLikeTheirFigures(window);
}

}  // namespace

SellingWindow::SellingWindow(SellingForm& form, QWidget* owner)
    : MarketWindow(form, owner),
      selling_(form),
      panel_(this, QtText("SellingWindow", "能力"), QStringLiteral("lblAbility"), 3495, 120) {
  // 6840 × 3300 twips.
  setFixedSize(Px(6840), Px(3300));
  BuildList(QStringLiteral("lstHorse"), QtText("SellingWindow", "セリ市の馬"), 120, 120, 3255, 3060,
            [this](int line) { selling_.SelectLine(line); });
  // The funds and the buttons stand under the grade panel, at 3615 twips.
  BuildMoney(3615, 1560);
  BuildButtons(
      QStringLiteral("cmdSelling"), QtText("SellingWindow", "購入"),
      [this] { selling_.ClickBuy(); }, [this] { selling_.ClickCancel(); }, 3615, 2745);
  TipControls(*this);
}

void SellingWindow::Refresh() {
  const SellingView& view = selling_.view;
  // The view's lines and spoken lines are copied into std::vector, which is what ShowLines takes.
  ShowLines(std::vector<std::string>(view.lines.begin(), view.lines.end()), view.selectedLine,
            std::vector<SpokenLine>(view.spoken.begin(), view.spoken.end()));
  panel_.Show(view.panel);
  ShowMoney(view.money);
}

}  // namespace pg
