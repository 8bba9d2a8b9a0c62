/*
 * The base class for the auction and stud-service windows. A subclass calls BuildList, then
 * BuildMoney, then BuildButtons. BuildButtons sets the tab order from list_, so the list must
 * exist first. Each pick and each button click reaches the subclass's callback through Forward.
 * The subclass pushes its view into the controls with ShowLines and ShowMoney. Enter and Escape
 * behave as in a dialog.
 */
#include "market/qt/market_window.h"

#include "platform/qt/qt_texts.h"
#include "platform/qt/twips.h"

namespace pg {

MarketWindow::MarketWindow(Form& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void MarketWindow::BuildList(const QString& name, TextSource spoken, int x, int y, int width,
                             int height, std::function<void(int)> onSelect) {
  // A pick from the list goes through Forward, as the buttons' clicks do.
  list_ = new PickList(name, this, [this, onSelect](int row) { Forward([&] { onSelect(row); }); });
  SetSpoken(*list_, spoken);
  list_->KeepLinesWithin();
  list_->setGeometry(TwipRect(x, y, width, height));
}

void MarketWindow::BuildMoney(int x, int y) {
  auto* before = Worded(new QLabel(this), QtText("MarketWindow", "資産："));
  // The caption is 705 twips wide, and the figure follows it at x + 705, 1200 wide. The unit "万円"
  // sits at x + 1965, 60 twips past the figure.
  before->setGeometry(TwipRect(x, y, 705, 330));
  money_ = new QLabel(this);
  money_->setObjectName(QStringLiteral("lblMoney"));
  money_->setGeometry(TwipRect(x + 705, y, 1200, 330));
  money_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* after = Worded(new QLabel(this), QtText("MarketWindow", "万円"));
  after->setGeometry(TwipRect(x + 1965, y, 480, 330));
}

void MarketWindow::BuildButtons(const QString& actionName, TextSource action,
                                std::function<void()> onAction, std::function<void()> onCancel,
                                int x, int y) {
  action_ = Worded(new QPushButton(this), action);
  action_->setObjectName(actionName);
  action_->setGeometry(TwipRect(x, y, 1215, 435));
  action_->setDefault(true);
  action_->setAutoDefault(true);
  connect(action_, &QPushButton::clicked, this, [this, onAction] { Forward(onAction); });
  cancel_ = Worded(new QPushButton(this), QtText("MarketWindow", "中止"));
  cancel_->setObjectName(QStringLiteral("cmdCancel"));
  cancel_->setGeometry(TwipRect(x + 1335, y, 1215, 435));
  cancel_->setAutoDefault(true);
  connect(cancel_, &QPushButton::clicked, this, [this, onCancel] { Forward(onCancel); });
  // Escape presses cancel.
  SetEscapeButton(cancel_);
  // This needs list_ from BuildList, so BuildList must run before BuildButtons.
  setTabOrder(list_, action_);
  setTabOrder(action_, cancel_);
}

void MarketWindow::ShowLines(const std::vector<std::string>& lines, int selected,
                             const std::vector<SpokenLine>& spoken) {
  // PickList::Show takes names and descriptions as two parallel vectors, so the spoken lines are
  // split here in the same order.
  std::vector<std::string> names;
  std::vector<std::string> descriptions;
  for (const SpokenLine& line : spoken) {
    names.push_back(line.name);
    descriptions.push_back(line.description);
  }
  list_->Show(lines, selected, names, descriptions);
}

void MarketWindow::ShowMoney(const std::string& money) {
  const QString figure = QString::fromStdString(money);
  money_->setText(figure);
  // Read as one phrase, not as a caption, a figure and a unit apart.
  const QString spoken = QtTr("MarketWindow", "資産：%1万円").arg(figure);
  // The name is set only when the phrase changes, so a refresh with the same funds leaves it
  // untouched.
  if (money_->accessibleName() != spoken) money_->setAccessibleName(spoken);
}

void MarketWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // As in a dialog: Enter from the list presses the default button.
      if (action_->isVisible()) {
        action_->click();
      } else {
        // When the action button is hidden, as in the stud window while browsing, Enter presses
        // cancel instead.
        cancel_->click();
      }
      return;
    default:
      // Any other key goes on to GameWindow.
      GameWindow::keyPressEvent(event);
  }
}

}  // namespace pg
