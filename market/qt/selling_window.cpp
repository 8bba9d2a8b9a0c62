#include "market/qt/selling_window.h"

#include <vector>

#include "platform/qt/qt_texts.h"
#include "platform/qt/twips.h"

namespace pg {

SellingWindow::SellingWindow(SellingForm& form, QWidget* owner)
    : MarketWindow(form, owner),
      selling_(form),
      panel_(this, QtText("SellingWindow", "能力"), QStringLiteral("lblAbility"), 3495, 120) {
  setFixedSize(Px(6840), Px(3300));
  BuildList(QStringLiteral("lstHorse"), QtText("SellingWindow", "セリ市の馬"), 120, 120, 3255, 3060,
            [this](int line) { selling_.SelectLine(line); });
  BuildMoney(3615, 1560);
  BuildButtons(
      QStringLiteral("cmdSelling"), QtText("SellingWindow", "購入"),
      [this] { selling_.ClickBuy(); }, [this] { selling_.ClickCancel(); }, 3615, 2745);
}

void SellingWindow::Refresh() {
  const SellingView& view = selling_.view;
  ShowLines(std::vector<std::string>(view.lines.begin(), view.lines.end()), view.selectedLine);
  panel_.Show(view.panel);
  ShowMoney(view.money);
}

}  // namespace pg
