// The game as a screen reader reads it, through QAccessible (what Qt hands to AT-SPI and so to
// Orca): every window's role and name, a name on every control the keyboard reaches, the
// stable's figures and rows as phrases, the week's news, and where the keyboard is after the
// windows that close over the stable.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <set>

#include "core/farm_backup.h"
#include "core/latin_names.h"
#include "core/texts.h"
#include "platform/qt/qt_dialogs.h"
#include "screens/qt/settings_window.h"
#include "testing/qt/window_desk.h"
#include "testing/two_race_farm.h"

namespace pg {
namespace {

using testing::Child;
using Desk = testing::WindowDesk;

QString Read(QObject* object, QAccessible::Text what = QAccessible::Name) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face != nullptr ? face->text(what) : QString();
}

QAccessible::Role RoleOf(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face != nullptr ? face->role() : QAccessible::NoRole;
}

HorseRecord Horse(const std::string& name, std::int16_t horseState, std::int16_t age) {
  HorseRecord horse;
  horse.Name = name;
  horse.State = horseState;
  horse.Age = age;
  horse.Sex = 0;
  horse.SP = 420;
  horse.ST = 380;
  return horse;
}

// Each line of a list as a screen reader reads it: its name and its description.
std::vector<std::pair<QString, QString>> SpokenLines(QListWidget* list) {
  std::vector<std::pair<QString, QString>> lines;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  for (int i = 0; face != nullptr && i < face->childCount(); ++i) {
    QAccessibleInterface* line = face->child(i);
    if (line != nullptr && line->role() == QAccessible::ListItem) {
      lines.emplace_back(line->text(QAccessible::Name), line->text(QAccessible::Description));
    }
  }
  return lines;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// What is wrong with a window as a screen reader meets it; empty when nothing is.
QStringList Faults(QWidget& window) {
  QStringList faults;
  const QAccessible::Role role = RoleOf(&window);
  if (role != QAccessible::Window && role != QAccessible::Dialog) {
    faults << QStringLiteral("its role is %1, not a frame (Window) or a dialog").arg(role);
  }
  if (!Read(&window).contains(QStringLiteral("Paddock Glory Offline")) ||
      Read(&window) == QStringLiteral("Paddock Glory Offline")) {
    faults << QStringLiteral(
                  "its name \"%1\" does not say which window it is (give it one in "
                  "WindowName or with SetSpoken)")
                  .arg(Read(&window));
  }
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // The keyboard reaches it; a combo box's own line edit or list is read through the box.
    if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() != nullptr ||
        !control->isVisibleTo(&window)) {
      continue;
    }
    if (control->inherits("QComboBoxPrivateContainer") || control->parentWidget() == nullptr ||
        qobject_cast<QComboBox*>(control->parentWidget()) != nullptr) {
      continue;
    }
    // A selector is named by the label it is the buddy of (its name is its chosen item).
    const bool labelled =
        qobject_cast<QComboBox*>(control) == nullptr ||
        !QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label).isEmpty();
    if (Read(control).trimmed().isEmpty() || !labelled) {
      faults << QStringLiteral(
                    "the %1 \"%2\" has no name (give it a caption label as buddy, a "
                    "text, or SetSpoken)")
                    .arg(QString::fromLatin1(control->metaObject()->className()),
                         control->objectName());
    }
  }
  return faults;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Desk> game_;

 private slots:
  void init() {
    UseLanguage(Language::Japanese);
    game_ = std::make_unique<Desk>();
  }
  void cleanup() {
    const auto& stuck = game_->windows.stuck;
    QVERIFY2(stuck.empty(), stuck.empty() ? "" : stuck.front().c_str());
    game_.reset();
  }

  // Every window of the registry, and the settings, in both languages: a frame or a dialog
  // with a name of its own, and a name on every control the keyboard reaches.
  void everyWindowTellsWhatItIs() {
    Desk& g = *game_;
    for (const Language language : {Language::Japanese, Language::English}) {
      UseLanguage(language);
      std::map<QString, QString> names;  // name → the window that has it
      QStringList faults;
      auto check = [&](QWidget& window, const QString& which) {
        for (const QString& fault : Faults(window)) faults << which + ": " + fault;
        const QString name = Read(&window);
        if (names.count(name)) faults << which + ": shares its name with " + names[name];
        names[name] = which;
      };
      for (std::size_t id = 0; id < static_cast<std::size_t>(FormId::Count); ++id) {
        const auto form = static_cast<FormId>(id);
        GameWindow* window = g.qtWindows.Made(form);
        if (window == nullptr) {
          faults << QStringLiteral("%1 has no window in the registry").arg(FormName(form));
          continue;
        }
        window->Refresh();
        check(*window, QString::fromLatin1(FormName(form)));
      }
      SettingsWindow settings(QString(), &g.ui.main());
      check(settings, QStringLiteral("the settings window"));
      for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
      QVERIFY2(faults.isEmpty(), "a screen reader cannot tell these windows or controls apart");
    }
    UseLanguage(Language::Japanese);
  }

  // The auction's and the stud window's lines read as phrases, each with its horse's grades
  // as its description, and the funds as one phrase; the lines show their terse text as ever.
  void theMarketListsReadAsPhrases() {
    Desk& g = *game_;
    struct Case {
      Language language;
      const char* lot;       // the first lot, a filly or a colt, at its price
      const char* stallion;  // the first stallion at its fee
      const char* grades;    // the grades, from the first of them
      const char* funds;
    };
    const std::vector<Case> cases = {
        {Language::Japanese, "セリ馬1、%1、%2万円", "%1、種付料%2万円", "ＳＰ：", "資産：%1万円"},
        {Language::English, "Lot 1, %1, %2M", "%1, fee %2M", "SP: ", "Funds: %1M"},
    };
    g.session.game.state.Farm.Money = 12345;
    for (const Case& c : cases) {
      UseLanguage(c.language);
      g.session.game.Show(FormId::Selling);
      g.qtWindows.RefreshVisible();
      const AuctionLot& lot = g.session.selling.Lots()[1];
      auto* lots = Child<QListWidget>(g.ui.selling(), "lstHorse");
      QCOMPARE(lots->item(0)->text(), Q(LotLine(lot)));
      const auto spokenLots = SpokenLines(lots);
      QCOMPARE(spokenLots.size(), std::size_t{kLotCount});
      const QString sex = Q(lot.Sex == 0 ? Tr("Auction", "牝") : Tr("Auction", "牡"));
      QCOMPARE(spokenLots[0].first, QString::fromUtf8(c.lot).arg(sex, Q(MoneyText(lot.Price))));
      const GradePanel grades = PanelOf(lot.Genes);
      QVERIFY2(
          spokenLots[0].second.startsWith(QString::fromUtf8(c.grades) + Q(grades.letters[0])) &&
              spokenLots[0].second.endsWith(Q(grades.growth)),
          qPrintable(spokenLots[0].second));
      QCOMPARE(Read(Child<QLabel>(g.ui.selling(), "lblMoney")),
               QString::fromUtf8(c.funds).arg(Q(MoneyText(12345))));
      g.session.game.Hide(FormId::Selling);

      g.session.game.Show(FormId::Service);
      g.qtWindows.RefreshVisible();
      const StallionEntry& sire = g.session.service.Stallions().front();
      auto* stallions = Child<QListWidget>(g.ui.service(), "lstFather");
      const auto spokenSires = SpokenLines(stallions);
      QCOMPARE(spokenSires.size(), g.session.service.Stallions().size());
      QCOMPARE(spokenSires[0].first,
               QString::fromUtf8(c.stallion).arg(Q(ShownName(sire.Name)), Q(MoneyText(sire.Fee))));
      QVERIFY2(spokenSires[0].second.startsWith(QString::fromUtf8(c.grades) +
                                                Q(PanelOf(sire.Genes).letters[0])),
               qPrintable(spokenSires[0].second));
      g.session.game.Hide(FormId::Service);
    }
    UseLanguage(Language::Japanese);
  }

  // A new farm's first windows come and go over the title: the auction, its pause box, the
  // naming. The title never takes the keyboard back between them, which a screen reader would
  // announce each time; the stable has it at the end.
  void theTitleKeepsOutOfANewFarmsFirstWindows() {
    Desk& g = *game_;
    QString described;  // the naming box's description
    g.windows.hands[FormId::Selling] = [&](Form&) {
      g.session.selling.SelectLine(0);
      g.session.selling.ClickBuy();
    };
    g.windows.hands[FormId::Name] = [&](Form&) {
      QLineEdit* box = Child<QLineEdit>(g.ui.name(), "txtName");
      described = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Backspace);
      QInputMethodEvent typed;
      typed.setCommitString(QStringLiteral("ハヤテオー"));
      QCoreApplication::sendEvent(box, &typed);
      QTest::keyClick(box, Qt::Key_Return);
    };
    g.session.game.Show(FormId::Title);
    TitleWindow& title = g.ui.title();
    QVERIFY(QTest::qWaitForWindowActive(&title));
    int titleActivations = 0;
    const auto watch =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged,
                         [&](QWindow* now) { titleActivations += now == title.windowHandle(); });
    QTest::mouseClick(Child<QLabel>(title, "lblMode0"), Qt::LeftButton);
    QObject::disconnect(watch);
    QCOMPARE(g.session.game.state.HorseCount, std::int16_t{1});
    QCOMPARE(titleActivations, 0);
    // The box tells which horse it names, the caption being the same for every horse.
    QVERIFY2(described.endsWith(QStringLiteral("、2歳（厩舎の1頭目）")), qPrintable(described));
    QVERIFY(QTest::qWaitForWindowActive(&g.ui.main()));
    QVERIFY(g.ui.main().focusWidget() != nullptr);
  }

  // The selector set back after a refused command (a race a two-year-old may not run yet): the
  // next arrow goes on from the refused command, so the keys reach every command past it.
  void theArrowsPassRefusedCommands() {
    Desk& g = *game_;
    HorseRecord young = Horse("ハヤテオー", state::kRacehorse, 2);
    g.OpenStable({young}, 5);
    MainWindow& stable = g.ui.main();
    auto* selector = Child<QComboBox>(stable, "CboCommand");
    selector->setFocus();
    QCOMPARE(selector->currentIndex(), 0);
    std::vector<int> reached;
    for (std::size_t race = 1; race <= kRaceSlots + 1; ++race) {
      g.dialogs.transcript.clear();
      QTest::keyClick(selector, Qt::Key_Down);
      reached.push_back(g.session.game.state.Horses[1].Command);
      if (race <= kRaceSlots) QCOMPARE(g.dialogs.transcript.size(), std::size_t{1});
    }
    // Each race refused and the command left at rest; then the first training taken.
    QCOMPARE(reached, (std::vector<int>{0, 0, 0, kRaceSlots + 1}));
    QCOMPARE(selector->currentIndex(), kRaceSlots + 1);
  }

  // A message box is read as an alert.
  void messageBoxesAreAlerts() {
    QtDialogs dialogs;
    QAccessible::Role role = QAccessible::NoRole;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box != nullptr);
      role = RoleOf(box);
      qobject_cast<QMessageBox*>(box)->accept();
    });
    dialogs.Notify("テスト");
    QCOMPARE(role, QAccessible::AlertMessage);
  }

  // The stable's figures read as phrases: the date, the funds, the stars as figures, each row
  // as its horse, the selected one marked; the trainer's comment as text.
  void theStableReadsAsPhrases() {
    Desk& g = *game_;
    UseLanguage(Language::Japanese);
    g.OpenStable({Horse("ハヤテオー", state::kRacehorse, 3),
                  Horse("ハハウマ", state::kBroodmare, 6), Horse(kUnnamed, state::kUnborn, 0)},
                 5);
    MainWindow& stable = g.ui.main();
    QCOMPARE(Read(Child<QLabel>(stable, "lblYear")), QStringLiteral("1年2月2週"));
    QVERIFY(Read(Child<QLabel>(stable, "lblMoney")).startsWith(QStringLiteral("資産：")));
    QCOMPARE(Read(Child<QLabel>(stable, "lblSP")), QStringLiteral("ＳＰ 4／10"));
    QCOMPARE(Read(Child<QLabel>(stable, "lblST")), QStringLiteral("ＳＴ 3／10"));
    QCOMPARE(Read(Child<QLabel>(stable, "lblRace")), QStringLiteral("0戦"));
    QCOMPARE(Read(Child<QLabel>(stable, "lblWin")), QStringLiteral("0勝"));
    QCOMPARE(Read(Child<QPushButton>(stable, "cmdName1")),
             QStringLiteral("ハヤテオー、牝、3歳、休養（選択中）"));
    QVERIFY(Read(Child<QPushButton>(stable, "cmdName2")).startsWith(QStringLiteral("ハハウマ、")));
    QVERIFY(!Read(Child<QPushButton>(stable, "cmdName2")).contains(QStringLiteral("選択中")));
    // An unborn foal has no sex or age to read, only its name and its state.
    QCOMPARE(Read(Child<QPushButton>(stable, "cmdName3")), QStringLiteral("（未命名）、（胎馬）"));
    QCOMPARE(RoleOf(stable.findChild<QWidget*>(QStringLiteral("PicMsg"))), QAccessible::StaticText);
    QVERIFY(Read(stable.findChild<QWidget*>(QStringLiteral("PicMsg")))
                .startsWith(QStringLiteral("調教師：")));

    UseLanguage(Language::English);
    QCoreApplication::processEvents();
    QCOMPARE(Read(Child<QLabel>(stable, "lblSP")), QStringLiteral("SP 4 of 10"));
    QCOMPARE(Read(Child<QLabel>(stable, "lblRace")), QStringLiteral("0 starts"));
    QCOMPARE(Read(Child<QLabel>(stable, "lblWin")), QStringLiteral("0 wins"));
    QVERIFY(Read(Child<QPushButton>(stable, "cmdName1")).endsWith(QStringLiteral("(selected)")));
    UseLanguage(Language::Japanese);
  }

  // After a week with two races, 次週に進む keeps the keyboard and its description tells the
  // week: the date, the funds, the placings and the trainer's word.
  void theWeeksNewsRidesOnNextWeek() {
    Desk& g = *game_;
    testing::SaveTwoRaceFarm(g.dir.path() / "Save");
    g.session.game.Show(FormId::Title);
    QTest::mouseClick(Child<QLabel>(g.ui.title(), "lblMode0"), Qt::LeftButton);
    MainWindow& stable = g.ui.main();
    QPushButton* next = Child<QPushButton>(stable, "cmdWeek");
    // Before the first week there is no news: the description is the tooltip alone.
    QCOMPARE(Read(next, QAccessible::Description), next->toolTip());
    next->setFocus();
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(g.session.game.state.Farm.Week, std::int16_t{32});
    QCOMPARE(stable.focusWidget(), next);
    const QString news = Read(next, QAccessible::Description);
    QVERIFY2(news.startsWith(QStringLiteral("2年9月1週、資産")), qPrintable(news));
    QCOMPARE(news.count(QStringLiteral("着。")), 2);
    // The races run are those of the week just left, not of the week now shown.
    int namedRaces = 0;
    for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
      namedRaces +=
          news.contains(QString::fromStdString(g.session.game.state.Program[slot][31].Name));
    }
    QCOMPARE(namedRaces, 2);
    const MainView& view = g.session.main.view;
    if (view.commentShown) {
      QVERIFY2(news.contains(QString::fromStdString(view.comment[0])), qPrintable(news));
    }
  }

  // The stable opens with a broodmare selected: the keyboard is on 次週に進む, not on 終了.
  void theStableOpensWithTheKeyboardOnAPlayableControl() {
    Desk& g = *game_;
    g.session.game.state.Farm.NowHorse = 2;
    g.OpenStable(
        {Horse("ハヤテオー", state::kRacehorse, 3), Horse("ハハウマ", state::kBroodmare, 6)}, 16);
    QCOMPARE(g.session.game.state.Farm.NowHorse, std::int16_t{2});
    MainWindow& stable = g.ui.main();
    QVERIFY(!Child<QComboBox>(stable, "CboCommand")->isEnabled());
    QCOMPARE(stable.focusWidget(), Child<QPushButton>(stable, "cmdWeek"));
  }

  // After 種付 and its message box, the stable has the keyboard again, on a control to go on
  // from.
  void theKeyboardComesBackAfterStudService() {
    Desk& g = *game_;
    g.OpenStable(
        {Horse("ハヤテオー", state::kRacehorse, 3), Horse("ハハウマ", state::kBroodmare, 6)}, 16);
    MainWindow& stable = g.ui.main();
    QTest::mouseClick(Child<QPushButton>(stable, "cmdName2"), Qt::LeftButton);
    g.windows.hands[FormId::Service] = [&](Form&) {
      QVERIFY(QTest::qWaitForWindowActive(&g.ui.service()));
      g.session.service.SelectStallion(0);
      g.qtWindows.RefreshVisible();
      // The grade panels and the odds bars read as phrases, not as lone letters and figures.
      const QString sire = Read(g.ui.service().findChild<QLabel*>(QStringLiteral("lblFather(2)")));
      QVERIFY2(sire.startsWith(QStringLiteral("ＳＰ：")) && sire.size() == 4, qPrintable(sire));
      const QString bar = Read(g.ui.service().findChild<QWidget*>(QStringLiteral("barOdds(0)")));
      QVERIFY2(bar.startsWith(QStringLiteral("ＳＰ ")) && bar.endsWith(QLatin1Char('%')),
               qPrintable(bar));
      // The chosen stallion's line tells the odds as well, the other lines their grades alone.
      const auto stallions = SpokenLines(Child<QListWidget>(g.ui.service(), "lstFather"));
      QVERIFY2(stallions[0].second.contains(QStringLiteral("\n生まれる仔の見込み：ＳＰ ")) &&
                   stallions[0].second.endsWith(QLatin1Char('%')),
               qPrintable(stallions[0].second));
      QVERIFY(!stallions[1].second.contains(QStringLiteral("見込み")));
      Click(g.ui.service(), "cmdService");
    };
    Child<QAction>(stable, "mnuService")->trigger();
    QCOMPARE(g.session.game.state.HorseCount, std::int16_t{3});
    QVERIFY(QTest::qWaitForWindowActive(&stable));
    QVERIFY(stable.focusWidget() != nullptr);
    QVERIFY(stable.focusWidget() != Child<QPushButton>(stable, "cmdEnd"));
  }

  // After a restore from a backup, likewise.
  void theKeyboardComesBackAfterARestore() {
    Desk& g = *game_;
    GameState& state = g.session.game.state;
    // The farm as it began its second year, kept; then played on to week 5.
    state.HorseCount = 1;
    state.Horses[1] = Horse("ハヤテオー", state::kRacehorse, 3);
    state.Farm.Year = 2;
    state.Farm.Week = 0;
    state.Farm.NowHorse = 1;
    SaveGame(g.session.game);
    WriteBackup(g.files, g.platform.paths, YearFolderName(2));
    g.OpenStable(
        {Horse("ハヤテオー", state::kRacehorse, 3), Horse("ハハウマ", state::kBroodmare, 6)}, 5);
    MainWindow& stable = g.ui.main();
    g.windows.hands[FormId::Backup] = [&](Form&) {
      QVERIFY(QTest::qWaitForWindowActive(&g.ui.backup()));
      g.session.backup.ClickLine(0);
      g.session.backup.ClickRestore();
    };
    Child<QPushButton>(stable, "cmdName2")->setFocus();
    Child<QAction>(stable, "mnuBackup")->trigger();
    QCOMPARE(state.HorseCount, std::int16_t{1});
    QVERIFY(QTest::qWaitForWindowActive(&stable));
    QVERIFY(stable.focusWidget() != nullptr);
    QVERIFY(stable.focusWidget() != Child<QPushButton>(stable, "cmdEnd"));
  }

  // An item of the farm menu, chosen by keys: the focus goes from the menu to the window it
  // opens, never back to the stable's controls between, and comes back once it closes.
  void aWindowOpenedFromAMenuTakesTheFocusStraightAway() {
    Desk& g = *game_;
    g.OpenStable({Horse("ハヤテオー", state::kRacehorse, 3)}, 5);
    MainWindow& stable = g.ui.main();
    stable.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&stable));
    QWidget* selector = Child<QComboBox>(stable, "CboCommand");
    selector->setFocus();
    QStringList landed;
    const auto watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
          if (now != nullptr && now->window() == &stable) {
            landed << now->objectName();
          }
        });
    bool opened = false;
    g.windows.hands[FormId::FarmData] = [&](Form&) {
      opened = true;
      QVERIFY2(landed.isEmpty(), qPrintable(landed.join(QLatin1Char(' '))));
      Click(g.ui.farmData(), "cmdEnter");
    };
    // The farm menu opened as Alt+F opens it.
    auto* bar = stable.findChild<QMenuBar*>();
    bar->setActiveAction(bar->actions().first());
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QObject::disconnect(watch);
    QVERIFY(opened);
    QCOMPARE(stable.focusWidget(), selector);
  }

 private:
  static void Click(QWidget& window, const char* button) { testing::Click(window, button); }
};

}  // namespace pg

QTEST_MAIN(pg::AccessibilityTest)
#include "accessibility_test.moc"
