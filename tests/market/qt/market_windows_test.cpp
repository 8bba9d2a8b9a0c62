// The auction and stud-service windows driven as a player would: on the offscreen platform,
// with recorded message boxes and a clock on which the pause box costs no time.

#include <QApplication>
#include <QProgressBar>

#include "market/qt/grade_panel_labels.h"
#include "testing/qt/window_desk.h"

namespace pg {
namespace {

using testing::Child;
using testing::ClickLine;
using testing::Text;

// A WindowDesk whose two window references are bound after the base has built the ui, in
// declaration order.
struct Desk : testing::WindowDesk {
  // Opens a window as the game does; the event loop then brings it up to date.
  void Open(FormId form) {
    session.game.Show(form);
    qtWindows.RefreshVisible();
  }
  SellingWindow& selling = ui.selling();
  ServiceWindow& service = ui.service();
};

// Nothing the window shows may be cut off: every label and button holds its text, and the
// list shows its longest line whole.
void ExpectNothingCutOff(QWidget& window) {
  // A label's text, measured in its own font, must fit within its width.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->objectName() + ": " + label->text()));
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    // A button must be at least as wide as its preferred size.
    QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
  }
  for (QProgressBar* bar : window.findChildren<QProgressBar*>()) {
    QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->text()) <= bar->width(),
             qPrintable(bar->objectName() + ": " + bar->text()));
  }
  // Each list item must be narrower than the viewport, and the last item's bottom must lie inside
  // it, so every line shows without scrolling.
  for (QListWidget* list : window.findChildren<QListWidget*>()) {
    for (int i = 0; i < list->count(); ++i) {
      QVERIFY2(
          list->fontMetrics().horizontalAdvance(list->item(i)->text()) < list->viewport()->width(),
          qPrintable(list->item(i)->text()));
    }
    QVERIFY(list->count() == 0 || list->visualItemRect(list->item(list->count() - 1)).bottom() <=
                                      list->viewport()->height());
  }
}

// The odds panel's bars, line by line: each filled to its chance and reading it in percent,
// or empty and reading "-" without odds.
void ExpectOddsBars(QWidget& window, const std::optional<BreedingOdds>& odds) {
  // Bars are named barOdds(0), barOdds(1), ... straight through all lines, so this counter carries
  // across traits.
  int next = 0;
  // Without odds, an all-zero pairing supplies only the shape: the same lines, labels and bar
  // counts.
  for (const OddsLine& line : odds.value_or(OddsOf({0, 0}, {0, 0}))) {
    for (const OddsBar& outcome : line.bars) {
      const QString name = QStringLiteral("barOdds(%1)").arg(next++);
      auto* bar = window.findChild<QProgressBar*>(name);
      QVERIFY2(bar != nullptr, qPrintable(name));
      const QString where = name + " " + QString::fromStdString(line.trait + outcome.label);
      QVERIFY2(bar->isVisible(), qPrintable(where));
      // The fill, taken as a percent of the bar's maximum, equals PercentOf of the choices, or 0
      // when there are no odds.
      QCOMPARE(bar->value() * 100 / bar->maximum(), odds ? PercentOf(outcome.choices) : 0);
      QCOMPARE(bar->text(),
               odds ? QStringLiteral("%1%").arg(PercentOf(outcome.choices)) : QStringLiteral("-"));
    }
  }
}

class MarketWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each slot and cleanup after it, so every test starts from a new
  // Desk.
  void init() { desk_ = std::make_unique<Desk>(); }
  void cleanup() { desk_.reset(); }

  void theFirstAuctionIsLeftOnlyWithAHorseBoughtByMouseOrKeyboard() {
    Desk& d = *desk_;
    GameState& state = d.session.game.state;
    state.Farm.Money = 10000;
    d.Open(FormId::Selling);
    QVERIFY(d.selling.isVisible());
    auto* list = Child<QListWidget>(d.selling, "lstHorse");
    QCOMPARE(list->count(), kLotCount);
    QCOMPARE(Text(d.selling, "lblMoney"), QStringLiteral("10000"));
    QCOMPARE(Text(d.selling, "lblAbility(11)"), QStringLiteral("成長型"));
    ExpectNothingCutOff(d.selling);
    // The list taking the focus chooses no lot: Enter then buys nothing.
    QApplication::setActiveWindow(&d.selling);
    // Key clicks reach the list only once its window is active and the list has focus.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(d.session.selling.view.selectedLine, -1);
    QVERIFY(d.dialogs.transcript.empty());

    // Cancelling before any purchase is refused with a notice, and the window stays open.
    QTest::mouseClick(Child<QPushButton>(d.selling, "cmdCancel"), Qt::LeftButton);
    QCOMPARE(d.dialogs.transcript.back(), std::string("Notify: 最初の１頭を購入して下さい。"));
    QVERIFY(d.selling.isVisible());

    ClickLine(list, 2);
    const GradePanel third = PanelOf(d.session.selling.Lots()[3].Genes);
    QCOMPARE(Text(d.selling, "lblAbility(2)"), QString::fromStdString(third.letters[0]));
    QCOMPARE(Text(d.selling, "lblAbility(11)"), QString::fromStdString(third.growth));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(d.session.selling.view.selectedLine, 3);
    const AuctionLot fourth = d.session.selling.Lots()[4];
    QCOMPARE(Text(d.selling, "lblAbility(10)"),
             QString::fromStdString(PanelOf(fourth.Genes).letters[4]));

    // One short of the price is refused. The exact price then buys the lot, closes the window,
    // empties the purse and puts the lot's genes into horse slot 1.
    state.Farm.Money = fourth.Price - 1;
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(d.dialogs.transcript.back(),
             std::string("Notify: 資産不足のため、落札できませんでした。"));
    QVERIFY(d.selling.isVisible());

    state.Farm.Money = fourth.Price;
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(d.dialogs.transcript.back(),
             "Notify: " + std::to_string(fourth.Price) + "万円で落札しました。");
    QVERIFY(!d.selling.isVisible());
    QCOMPARE(state.HorseCount, std::int16_t{1});
    QCOMPARE(state.Farm.Money, 0);
    QCOMPARE(state.Horses[1].Genes, fourth.Genes);
  }

  // A broodmare whose pairs are all full in word 0 and empty in word 1 reads grade B and 普通型
  // throughout; with 50 in hand she is covered by the second stallion.
  void studServiceRefusesWithoutASireThenCoversTheMare() {
    Desk& d = *desk_;
    GameState& state = d.session.game.state;
    HorseRecord& mare = state.Horses[1];
    mare.Name = "ハハウマ";
    mare.State = state::kBroodmare;
    mare.Age = 6;
    mare.Generation = 1;
    mare.Genes = {0x1FFF8, 0};
    state.HorseCount = 1;
    state.Farm.NowHorse = 1;
    state.Farm.Year = 4;
    state.Farm.Money = 50;
    d.Open(FormId::Service);
    auto* list = Child<QListWidget>(d.service, "lstFather");
    QCOMPARE(list->count(), 9);
    QCOMPARE(Text(d.service, "lblMother(2)"), QStringLiteral("B"));
    QCOMPARE(Text(d.service, "lblMother(11)"), QStringLiteral("普通型"));
    ExpectNothingCutOff(d.service);

    // Without a chosen stallion the service is refused and no foal is added.
    QTest::mouseClick(Child<QPushButton>(d.service, "cmdService"), Qt::LeftButton);
    QCOMPARE(d.dialogs.transcript.back(), std::string("Notify: 種付する種牡馬を選んで下さい。"));
    QCOMPARE(state.HorseCount, std::int16_t{1});

    // Stallions() counts from 0, matching the list line.
    ClickLine(list, 1);
    const StallionEntry sire = d.session.service.Stallions()[1];
    QCOMPARE(Text(d.service, "lblFather(2)"),
             QString::fromStdString(PanelOf(sire.Genes).letters[0]));
    QTest::mouseClick(Child<QPushButton>(d.service, "cmdService"), Qt::LeftButton);
    QCOMPARE(d.dialogs.transcript.back(),
             std::string("Notify: 種付が完了しました。いい仔が生まれるといいですね。"));
    QVERIFY(!d.service.isVisible());
    // Covering adds the foal as a second horse, takes the fee and moves the mare to state 7.
    QCOMPARE(state.HorseCount, std::int16_t{2});
    QCOMPARE(state.Farm.Money, 50 - sire.Fee);
    QCOMPARE(state.Horses[1].State, std::int16_t{7});
  }

  // Before any stallion is chosen every bar reads "-". Each later choice, by mouse or Down key,
  // redraws the bars from OddsOf(stallion, mare).
  void theOddsPanelFollowsTheStallionListBesideTheParents() {
    Desk& d = *desk_;
    GameState& state = d.session.game.state;
    HorseRecord& mare = state.Horses[1];
    mare.State = state::kBroodmare;
    mare.Genes = {0x1FFF8, 1 << 15};
    state.HorseCount = 1;
    state.Farm.NowHorse = 1;
    d.Open(FormId::Service);
    ExpectNothingCutOff(d.service);
    ExpectOddsBars(d.service, std::nullopt);
    QCOMPARE(Text(d.service, "lblOdds(1)"), QStringLiteral("S"));

    auto* list = Child<QListWidget>(d.service, "lstFather");
    ClickLine(list, 0);
    const std::vector<StallionEntry>& stallions = d.session.service.Stallions();
    ExpectOddsBars(d.service, OddsOf(stallions[0].Genes, mare.Genes));
    for (int line = 1; line < 3; ++line) {
      QTest::keyClick(list, Qt::Key_Down);
      ExpectOddsBars(d.service, OddsOf(stallions[line].Genes, mare.Genes));
    }
    ExpectNothingCutOff(d.service);

    // Right of everything the window had, and inside it.
    const QRect panel = d.service.findChild<QLabel*>(QStringLiteral("lblOdds(0)"))->geometry();
    // The odds panel must stand to the right of the growth labels of both parent panels, Cancel
    // and the money label.
    for (const char* control : {"lblMother(11)", "lblFather(11)", "cmdCancel", "lblMoney"}) {
      QVERIFY2(Child<QWidget>(d.service, control)->geometry().right() < panel.left(), control);
    }
    // Every widget whose name contains Odds must lie within the window.
    for (QWidget* child : d.service.findChildren<QWidget*>(QRegularExpression("Odds"))) {
      QVERIFY2(d.service.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    const int coveringWidth = d.service.width();
    QTest::keyClick(list, Qt::Key_Escape);

    // The stallion list keeps its old size, without the panel.
    d.session.service.SetBrowsing(true);
    d.Open(FormId::Service);
    QVERIFY(!Child<QProgressBar>(d.service, "barOdds(0)")->isVisible());
    QVERIFY(!Child<QLabel>(d.service, "lblOdds(0)")->isVisible());
    // The window is narrower than the covering layout measured before, yet still wide enough for
    // the father panel's last label.
    QVERIFY(d.service.width() < coveringWidth);
    QVERIFY(Child<QWidget>(d.service, "lblFather(11)")->geometry().right() < d.service.width());
  }

  // Browsing shows only the stallions, each as Name(Fee), hides the service button and mother
  // panel, and labels cancel 戻る. Leaving browsing brings them back, with cancel reading 中止.
  void theStallionListShowsOnlyTheSiresAndClosesWithEscape() {
    Desk& d = *desk_;
    d.session.game.state.Farm.Stage = 3;
    d.session.service.SetBrowsing(true);
    d.Open(FormId::Service);
    auto* list = Child<QListWidget>(d.service, "lstFather");
    QCOMPARE(list->count(), 9);
    const StallionEntry first = d.session.service.Stallions()[0];
    QCOMPARE(list->item(0)->text(),
             QString::fromStdString(first.Name) + QStringLiteral("(%1)").arg(first.Fee));
    QVERIFY(!Child<QPushButton>(d.service, "cmdService")->isVisible());
    QVERIFY(!Child<QLabel>(d.service, "lblMother(0)")->isVisible());
    QCOMPARE(Child<QPushButton>(d.service, "cmdCancel")->text(), QStringLiteral("戻る"));
    ExpectNothingCutOff(d.service);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!d.service.isVisible());
    d.session.service.SetBrowsing(false);
    d.Open(FormId::Service);
    QVERIFY(Child<QPushButton>(d.service, "cmdService")->isVisible());
    QVERIFY(Child<QLabel>(d.service, "lblMother(0)")->isVisible());
    QCOMPARE(Child<QPushButton>(d.service, "cmdCancel")->text(), QStringLiteral("中止"));
  }

  // A different letter for every trait: each stands right beside its own caption.
  void theGradePanelShowsEachLetterBesideItsTrait() {
    QWidget window;
    // Labels are named from the given prefix: captions at odd indices 1..9, each letter at the
    // even index after its caption, and the growth type at 11.
    GradePanelLabels labels(&window, QtText("ServiceWindow", "父"), QStringLiteral("lblPanel"), 0,
                            0);
    labels.Show(GradePanel{{"S", "A", "B", "C", "D"}, "早熟型"});
    const std::pair<QString, QString> traits[] = {
        {QStringLiteral("ＳＰ："), QStringLiteral("S")},
        {QStringLiteral("ＳＴ："), QStringLiteral("A")},
        {QStringLiteral("気性："), QStringLiteral("B")},
        {QStringLiteral("根性："), QStringLiteral("C")},
        {QStringLiteral("健康："), QStringLiteral("D")},
    };
    for (int i = 0; i < 5; ++i) {
      const QLabel* trait =
          Child<QLabel>(window, ("lblPanel(" + std::to_string(2 * i + 1) + ")").c_str());
      const QLabel* letter =
          Child<QLabel>(window, ("lblPanel(" + std::to_string(2 * i + 2) + ")").c_str());
      QCOMPARE(trait->text(), traits[i].first);
      QCOMPARE(letter->text(), traits[i].second);
      // QRect::right() is left + width - 1, so right() + 1 means the letter starts at the first
      // pixel after its caption, with no gap and no overlap.
      QCOMPARE(letter->geometry().left(), trait->geometry().right() + 1);
      QCOMPARE(letter->geometry().top(), trait->geometry().top());
    }
    QCOMPARE(Text(window, "lblPanel(11)"), QStringLiteral("早熟型"));
  }

 private:
  // Owned per slot and reset in cleanup, so no window outlives its test.
  std::unique_ptr<Desk> desk_;
};

}  // namespace
}  // namespace pg

// A QApplication must exist before any widget. The game font is installed before qExec runs any
// slot, so the width checks measure text in it.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pg::InstallGameFont();
  pg::MarketWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "market_windows_test.moc"
