#include "market/qt/service_window.h"

#include "platform/qt/twips.h"

namespace pg {

ServiceWindow::ServiceWindow(ServiceForm& form, QWidget* owner)
    : MarketWindow(form, owner),
      service_(form),
      sire_(this, QStringLiteral("父"), 3375, 120),
      mare_(this, QStringLiteral("母"), 3375, 1335) {
  setFixedSize(Px(6720), Px(3630));
  BuildList(120, 120, 3135, 3390, [this](int line) { service_.SelectStallion(line); });
  BuildMoney(3495, 2610);
  BuildButtons(
      QStringLiteral("種付"), [this] { service_.ClickService(); },
      [this] { service_.ClickCancel(); }, 3495, 3075);
}

void ServiceWindow::Refresh() {
  const ServiceView& view = service_.view;
  ShowLines(view.lines, view.selectedLine);
  sire_.Show(view.sire);
  mare_.Show(view.mare);
  mare_.SetVisible(!view.browsing);
  actionButton()->setVisible(!view.browsing);
  actionButton()->setDefault(!view.browsing);
  cancelButton()->setDefault(view.browsing);
  const QString caption = QString::fromStdString(view.cancelCaption);
  if (cancelButton()->text() != caption) cancelButton()->setText(caption);
  ShowMoney(view.money);
}

}  // namespace pg
