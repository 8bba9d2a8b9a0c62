// The real windows of the raising mode, driven as a player would: on the offscreen platform,
// with recorded message boxes and a clock on which pauses cost no time.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_texts.h"
#include "platform/scripted_platform.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"
#include "screens/stable_texts.h"
#include "testing/qt/window_desk.h"
#include "testing/temp_dir.h"
#include "testing/two_race_farm.h"

namespace pg {
namespace {

using testing::Child;
using testing::Click;
using testing::Text;
using Desk = testing::WindowDesk;

// Types a name into the real naming dialog and confirms it with Enter or with the button.
void TypeName(NameWindow& window, const QString& name, bool withEnter) {
  QLineEdit* box = Child<QLineEdit>(window, "txtName");
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  // Japanese text arrives from the input method, as a committed string.
  QInputMethodEvent typed;
  typed.setCommitString(name);
  QCoreApplication::sendEvent(box, &typed);
  if (withEnter) {
    QTest::keyClick(box, Qt::Key_Return);
  } else {
    QTest::mouseClick(Child<QPushButton>(window, "cmdName"), Qt::LeftButton);
  }
}

HorseRecord Racehorse(const std::string& name, std::int16_t age) {
  HorseRecord horse;
  horse.Name = name;
  horse.State = state::kRacehorse;
  horse.Age = age;
  horse.Sex = 1;
  horse.SP = 420;
  horse.ST = 380;
  return horse;
}

// Space as the window system delivers it at `timestampMs`: to the window that has the
// keyboard (the stable once no other is shown), where a modal window keeps it from the stable.
// A held key repeats as a release and a press at one time, not marked as repeats.
void SendKey(QWidget& stable, bool press, std::uint64_t timestampMs) {
  QWindow* target = QGuiApplication::focusWindow();
  if (target == nullptr || !target->isVisible()) target = stable.windowHandle();
  QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                QStringLiteral(" "));
  key.setTimestamp(timestampMs);
  QCoreApplication::sendEvent(target, &key);
}

// Every figure a window shows fits its label. Only texts in ASCII are measured: for Japanese
// text the font's advances run wider than what it draws.
void ExpectFiguresWhole(QWidget& window) {
  QCoreApplication::processEvents();  // lays out a dialog just shown
  QStringList cut;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    const QString text = label->text();
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (!label->isVisible() || text.isEmpty() || !ascii) continue;
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (needed > label->width()) {
      cut << QStringLiteral("%1 \"%2\" %3 > %4 px")
                 .arg(label->objectName(), text)
                 .arg(needed)
                 .arg(label->width());
    }
  }
  QVERIFY2(cut.isEmpty(), qPrintable(window.objectName() + ": " + cut.join(QStringLiteral("; "))));
}

// Every file of the farm's save folder, by name.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& save) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(save)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

}  // namespace

class StableWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Desk> game_;

  // Opens the stable from the title, with the given horses saved beforehand.
  void OpenStable(const std::vector<HorseRecord>& horses, std::int16_t week) {
    game_->OpenStable(horses, week);
    QVERIFY(game_->ui.main().isVisible());
  }

 private slots:
  void init() { game_ = std::make_unique<Desk>(); }
  void cleanup() {
    const auto& stuck = game_->windows.stuck;
    QVERIFY2(stuck.empty(), stuck.empty() ? "" : stuck.front().c_str());
    game_.reset();
  }

  void newFarmBuysNamesAndShowsItsFirstHorse() {
    Desk& g = *game_;
    g.windows.hands[FormId::Selling] = [&](Form&) {
      g.session.selling.ClickCancel();  // a new farm may not leave without a horse
      g.session.selling.SelectLine(0);
      g.session.selling.ClickBuy();
    };
    int namingTries = 0;
    g.windows.hands[FormId::Name] = [&](Form&) {
      QVERIFY(g.ui.name().isVisible());
      QCOMPARE(Child<QLineEdit>(g.ui.name(), "txtName")->text(), QStringLiteral("（未命名）"));
      QCOMPARE(Child<QLineEdit>(g.ui.name(), "txtName")->selectedText(),
               QStringLiteral("（未命名）"));
      ++namingTries;
      TypeName(g.ui.name(), QStringLiteral("桜"), /*withEnter=*/true);
      QVERIFY(g.ui.name().isVisible());
      TypeName(g.ui.name(), QStringLiteral("ハヤテオー"), /*withEnter=*/false);
    };
    g.session.game.Show(FormId::Title);
    QVERIFY(g.ui.title().isVisible());
    QTest::mouseClick(Child<QLabel>(g.ui.title(), "lblMode0"), Qt::LeftButton);

    const auto& messages = g.dialogs.transcript;
    QVERIFY(messages.size() >= 3);
    QCOMPARE(messages[0], std::string("Notify: まず、セリ市で最初の１頭を購入して下さい。"));
    QCOMPARE(messages[1], std::string("Notify: 最初の１頭を購入して下さい。"));
    QVERIFY(std::count(messages.begin(), messages.end(),
                       "Notify: 全角カタカナ９文字以下で命名して下さい。") == 1);
    QVERIFY(namingTries >= 1);

    QVERIFY(g.ui.main().isVisible());
    QVERIFY(!g.ui.title().isVisible());
    QVERIFY(!g.ui.name().isVisible());
    QCOMPARE(Text(g.ui.main(), "lblHorseName"), QStringLiteral("ハヤテオー"));
    QCOMPARE(Text(g.ui.main(), "lblYear"), QStringLiteral("1"));
    QCOMPARE(Text(g.ui.main(), "lblMonth"), QStringLiteral("1"));
    QPushButton* row1 = Child<QPushButton>(g.ui.main(), "cmdName1");
    QVERIFY(row1->isVisible());
    QCOMPARE(row1->text(), QStringLiteral("ハヤテオー"));
    QVERIFY(!Child<QPushButton>(g.ui.main(), "cmdName2")->isVisible());
    QCOMPARE(Text(g.ui.main(), "lblCommand1"), QStringLiteral("休養"));
    // Week 0: the auction is open; the name menu is for foals only.
    QVERIFY(Child<QAction>(g.ui.main(), "mnuSelling")->isEnabled());
    QVERIFY(!Child<QAction>(g.ui.main(), "mnuChangeName")->isEnabled());
  }

  void commandsAndTheirRefusals() {
    Desk& g = *game_;
    OpenStable({Racehorse("ハヤテオー", 2), Racehorse("イナズマ", 3)}, 5);
    QComboBox* selector = Child<QComboBox>(g.ui.main(), "CboCommand");
    QCOMPARE(selector->count(), kCommandCount);
    QVERIFY(selector->isEnabled());

    // A two-year-old may not race before July: the selector goes back to rest.
    g.dialogs.transcript.clear();
    selector->activated(1);
    QCOMPARE(g.dialogs.transcript,
             std::vector<std::string>{"Notify: ２歳馬は７月からしかレースに出走させられません。"});
    QCOMPARE(selector->currentIndex(), 0);
    QCOMPARE(Text(g.ui.main(), "lblCommand1"), QStringLiteral("休養"));

    selector->activated(6);
    QCOMPARE(Text(g.ui.main(), "lblCommand1"), QStringLiteral("ＳＰ(強)"));

    // Selecting the second horse shows its own command.
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName2"), Qt::LeftButton);
    QCOMPARE(Text(g.ui.main(), "lblHorseName"), QStringLiteral("イナズマ"));
    QCOMPARE(selector->currentIndex(), 0);
    QVERIFY(g.ui.main().findChild<QWidget*>(QStringLiteral("PicMsg"))->isVisible());
  }

  void weekAdvancesMoveTheCalendarAndApplyTraining() {
    Desk& g = *game_;
    HorseRecord horse = Racehorse("ハヤテオー", 3);
    horse.Command = 4;
    OpenStable({horse, Racehorse("イナズマ", 3)}, 10);
    QPushButton* next = Child<QPushButton>(g.ui.main(), "cmdWeek");
    // A click on another horse during the advance's pauses is not taken.
    bool clickedDuringAdvance = false;
    g.clock.onEvents = [&] {
      g.qtWindows.RefreshVisible();
      QCoreApplication::processEvents();
      if (g.session.main.AdvancingWeek() && !clickedDuringAdvance) {
        clickedDuringAdvance = true;
        QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName2"), Qt::LeftButton);
      }
    };
    const std::int32_t moneyBefore = g.session.game.state.Farm.Money;
    for (int week = 11; week <= 13; ++week) {
      QTest::mouseClick(next, Qt::LeftButton);
      QCOMPARE(g.session.game.state.Farm.Week, week);
      QCOMPARE(Text(g.ui.main(), "lblMonth"), QString::number(week / 4 + 1));
      QCOMPARE(Text(g.ui.main(), "lblWeek"), QString::number(week % 4 + 1));
      // The pause box came and went by itself.
      QVERIFY(!g.ui.msg().isVisible());
    }
    QVERIFY(g.session.game.state.Farm.Money < moneyBefore);
    QCOMPARE(Text(g.ui.main(), "lblMoney"), QString::number(g.session.game.state.Farm.Money));
    QCOMPARE(Text(g.ui.main(), "lblCommand1"), QStringLiteral("ＳＰ(弱)"));
    QVERIFY(clickedDuringAdvance);
    QCOMPARE(g.session.game.state.Farm.NowHorse, std::int16_t{1});
    QCOMPARE(Text(g.ui.main(), "lblHorseName"), QStringLiteral("ハヤテオー"));
  }

  // A farm twenty years on: funds and prizes in the millions, a horse with a long record and
  // weights of every shape. Every label of the stable window and of the career dialogs holds
  // its text whole.
  // The pause box comes up in the middle of the screen each time, wherever the stable window
  // has been moved.
  void thePauseBoxIsCentredOnTheScreen() {
    Desk& g = *game_;
    OpenStable({Racehorse("ハヤテオー", 3)}, 10);
    QWidget& main = g.ui.main();
    const QPoint screenCentre = main.screen()->availableGeometry().center();
    std::vector<QPoint> shownAt;
    g.clock.onEvents = [&] {
      g.qtWindows.RefreshVisible();
      QCoreApplication::processEvents();
      if (g.ui.msg().isVisible()) shownAt.push_back(g.ui.msg().frameGeometry().center());
    };
    for (const QPoint stableAt : {QPoint(0, 0), QPoint(260, 140), QPoint(40, 300)}) {
      main.move(stableAt);
      shownAt.clear();
      Click(main, "cmdWeek");
      QVERIFY(!shownAt.empty());
      for (const QPoint centre : shownAt) {
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("stable at %1,%2: box centred at %3,%4")
                                .arg(stableAt.x())
                                .arg(stableAt.y())
                                .arg(centre.x())
                                .arg(centre.y())));
      }
    }
  }

  // Space pressed on 次週に進む plays the week; held on through its skipped races, their
  // result lists and the pause box into the stable's first seconds, or tapped every 0.3 s
  // until the stable has had control for most of a second, it plays no other week. A mouse
  // click, and a fresh press after that second, play the next week as ever.
  void keysForARaceNeverPlayAnotherWeek() {
    for (const bool held : {true, false}) {
      game_ = std::make_unique<Desk>();
      Desk& g = *game_;
      testing::SaveTwoRaceFarm(g.dir.path() / "Save");
      g.session.game.Show(FormId::Title);
      QTest::mouseClick(Child<QLabel>(g.ui.title(), "lblMode0"), Qt::LeftButton);
      MainWindow& stable = g.ui.main();
      const FarmState& farm = g.session.game.state.Farm;
      QCOMPARE(farm.Week, std::int16_t{31});
      QPushButton* next = Child<QPushButton>(stable, "cmdWeek");
      next->setFocus();
      // A tap: down, and up 80 ms later. A held key: down once, then repeats.
      auto tap = [&](std::uint64_t at) {
        SendKey(stable, true, at);
        SendKey(stable, false, at + 80);
      };
      auto repeat = [&](std::uint64_t at) {
        SendKey(stable, false, at);
        SendKey(stable, true, at);
      };

      int keysInWeek = 0;
      std::uint32_t nextTap = 0;
      bool raceSeen = false;
      g.clock.onEvents = [&] {
        g.qtWindows.RefreshVisible();
        QCoreApplication::processEvents();
        if (!g.session.main.AdvancingWeek()) return;
        const std::uint32_t now = g.clock.NowMs();
        raceSeen = raceSeen || g.ui.race().isVisible();
        if (held) {
          // Pressed in the first race to skip it, then held down.
          if (!raceSeen) return;
          if (keysInWeek == 0) {
            SendKey(stable, true, now);
          } else {
            repeat(now);
          }
          ++keysInWeek;
        } else if (now >= nextTap) {
          tap(now);
          ++keysInWeek;
          nextTap = now + 300;
        }
      };
      tap(g.clock.NowMs());  // 次週に進む is pressed as Space comes up
      g.clock.onEvents = [&] {
        g.qtWindows.RefreshVisible();
        QCoreApplication::processEvents();
      };
      QVERIFY(raceSeen);
      QVERIFY(keysInWeek > 4);
      QCOMPARE(farm.Week, std::int16_t{32});
      QCOMPARE(stable.focusWidget(), next);

      // The stable's first second, and for the held key a while longer before it comes up.
      const std::uint32_t back = g.clock.NowMs();
      for (std::uint32_t after = 0; after < (held ? 2500u : 1000u); after += held ? 40 : 300) {
        g.clock.Set(back + after);
        if (held) {
          repeat(back + after);
        } else {
          tap(back + after);
        }
      }
      if (held) SendKey(stable, false, g.clock.NowMs() + 40);
      QCOMPARE(farm.Week, std::int16_t{32});

      QTest::mouseClick(next, Qt::LeftButton);
      QCOMPARE(farm.Week, std::int16_t{33});
      g.clock.Set(g.clock.NowMs() + KeyGate::kSettleMs);
      next->setFocus();
      tap(g.clock.NowMs());
      QCOMPARE(farm.Week, std::int16_t{34});
    }
  }

  // Escape, where the keyboard is, does what each dialog's leaving button does: it closes the
  // dialog, except the first auction, which says what its 中止 says and stays.
  void escapeLeavesEachDialogAsItsButtonDoes() {
    Desk& g = *game_;
    HorseRecord mare = Racehorse("ハハウマ", 6);
    mare.State = state::kBroodmare;
    OpenStable({Racehorse("ハヤテオー", 3), mare}, 16);
    GameState& state = g.session.game.state;
    struct Row {
      const char* name;
      FormId form;
      std::function<void()> before;
      std::string message;  // what the leaving button says, if anything
      bool stays;
    };
    const Row rows[] = {
        {"通算成績", FormId::FarmData, {}, "", false},
        {"成績", FormId::HorseData, {}, "", false},
        {"番組表", FormId::Program, {}, "", false},
        {"種牡馬一覧", FormId::Service, [&] { g.session.service.SetBrowsing(true); }, "", false},
        {"種付", FormId::Service,
         [&] {
           g.session.service.SetBrowsing(false);
           state.Farm.NowHorse = 2;
         },
         "", false},
        {"セリ市", FormId::Selling, {}, "", false},
        {"the distance dialog", FormId::OldStart, {}, "", false},
        {"the first auction", FormId::Selling,
         [&] {
           state.Farm.Year = 1;
           state.HorseCount = 0;
         },
         "Notify: 最初の１頭を購入して下さい。", true},
    };
    for (const Row& row : rows) {
      if (row.before) row.before();
      g.dialogs.transcript.clear();
      g.session.game.Show(row.form);
      g.qtWindows.RefreshVisible();
      QWidget& window = *g.qtWindows.Find(row.form);
      QVERIFY2(window.isVisible(), row.name);
      QApplication::setActiveWindow(&window);
      QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
      QVERIFY2(window.isVisible() == row.stays, row.name);
      QCOMPARE(g.dialogs.transcript, row.message.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{row.message});
    }
  }

  void theFiguresOfALongGameAreShownWhole() {
    Desk& g = *game_;
    FarmState& farm = g.session.game.state.Farm;
    farm.Year = 25;
    farm.Money = 9876543;
    farm.TotalPrize = 98765432;
    farm.TotalRaces = 1234;
    farm.FarmResults = {123, 456, 234, 198};
    std::vector<HorseRecord> horses;
    for (const std::int16_t weight : {20, -12, 0, 99}) {
      horses.push_back(Racehorse("ハヤテオーカイザー", 5));
      HorseRecord& horse = horses.back();
      horse.Weight = weight;
      horse.Prize = 987654;
      horse.Races = 99;
      horse.Results = {23, 45, 12, 9};
    }
    OpenStable(horses, 10);
    for (int row = 1; row <= 4; ++row) {
      QTest::mouseClick(Child<QPushButton>(g.ui.main(), ("cmdName" + std::to_string(row)).c_str()),
                        Qt::LeftButton);
      ExpectFiguresWhole(g.ui.main());
    }
    QCOMPARE(Text(g.ui.main(), "lblWeight"), QStringLiteral("+99"));
    int dialogsSeen = 0;
    for (const char* menu : {"mnuFarmData", "mnuHorseData"}) {
      g.windows.hands[FormId::FarmData] = [&](Form&) {
        ++dialogsSeen;
        ExpectFiguresWhole(g.ui.farmData());
        Click(g.ui.farmData(), "cmdEnter");
      };
      g.windows.hands[FormId::HorseData] = [&](Form&) {
        ++dialogsSeen;
        ExpectFiguresWhole(g.ui.horseData());
        Click(g.ui.horseData(), "cmdEnter");
      };
      Child<QAction>(g.ui.main(), menu)->trigger();
    }
    QCOMPARE(dialogsSeen, 2);
    QVERIFY(!g.ui.farmData().isVisible());
    QVERIFY(!g.ui.horseData().isVisible());
  }

  // 牧場の歩み from the farm menu: the years of the history file as a chart with its axes
  // labelled, closed with Escape; a farm without a finished year gets a note instead, closed
  // with Enter.
  void theHistoryChartOpensFromTheFarmMenu() {
    Desk& g = *game_;
    g.files.ReplaceAll(g.platform.paths.HistoryPath(),
                       "1,6000,2000,8,1,0,0,1,2\r\n"
                       "2,-300,2500,15,2,0,1,1,3\r\n"
                       "3,24000,30500,25,6,2,4,1,4\r\n");
    OpenStable({Racehorse("ハヤテオー", 3)}, 10);
    QAction* item = Child<QAction>(g.ui.main(), "mnuHistory");
    QCOMPARE(item->text(), QStringLiteral("牧場の歩み"));
    bool seen = false;
    g.windows.hands[FormId::History] = [&](Form&) {
      seen = true;
      HistoryWindow& window = g.ui.history();
      QVERIFY(Child<QChartView>(window, "chart")->isVisible());
      QChart* chart = window.chart();
      const auto series = chart->series();
      QCOMPARE(series.size(), 3);
      QBarSet* prizes = static_cast<QBarSeries*>(series[0])->barSets().at(0);
      QCOMPARE((QList<qreal>{prizes->at(0), prizes->at(1), prizes->at(2)}),
               (QList<qreal>{2000, 500, 28000}));
      const QList<QPointF> funds = static_cast<QLineSeries*>(series[1])->points();
      QCOMPARE(funds, (QList<QPointF>{{0, 6000}, {1, -300}, {2, 24000}}));
      const QList<QPointF> checklist = static_cast<QLineSeries*>(series[2])->points();
      QCOMPARE(checklist, (QList<QPointF>{{0, 0}, {1, 1}, {2, 4}}));
      auto* years = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
      QCOMPARE(years->categoriesLabels(), (QStringList{"1", "2", "3"}));
      QCOMPARE(years->titleText(), QStringLiteral("年"));
      // The table a screen reader reads holds the chart's figures, a year to a row.
      const QTableWidget* table = window.figures();
      QVERIFY(table->isVisible());
      QCOMPARE(table->rowCount(), 3);
      for (int row = 0; row < table->rowCount(); ++row) {
        const auto cell = [&](int column) { return table->item(row, column)->text(); };
        QCOMPARE(cell(0), years->categoriesLabels().at(row));
        QCOMPARE(cell(1).toDouble(), prizes->at(row));
        QCOMPARE(cell(2).toDouble(), funds.at(row).y());
        QCOMPARE(cell(3).toDouble(), checklist.at(row).y());
      }
      struct AxisSeen {
        QAbstractSeries* series;
        QString title;
        qreal min, max;
      };
      for (const AxisSeen& expected :
           {AxisSeen{series[0], QStringLiteral("万円"), -5000, 30000},
            AxisSeen{series[1], QStringLiteral("万円"), -5000, 30000},
            AxisSeen{series[2], QStringLiteral("獲得したＧ１（レース数）"), 0, 23}}) {
        const auto axes = chart->axes(Qt::Vertical, expected.series);
        QCOMPARE(axes.size(), 1);
        auto* value = static_cast<QValueAxis*>(axes.at(0));
        QCOMPARE(value->titleText(), expected.title);
        QCOMPARE(value->min(), expected.min);
        QCOMPARE(value->max(), expected.max);
      }
      QTest::keyClick(&window, Qt::Key_Escape);
    };
    item->trigger();
    QVERIFY(seen);
    QVERIFY(!g.ui.history().isVisible());

    g.files.DeleteFile(g.platform.paths.HistoryPath());
    g.windows.hands[FormId::History] = [&](Form&) {
      HistoryWindow& window = g.ui.history();
      QVERIFY(!Child<QChartView>(window, "chart")->isVisible());
      QVERIFY(!window.figures()->isVisible());
      QVERIFY(Text(window, "lblNote").startsWith(QStringLiteral("まだ記録がありません。")));
      QTest::keyClick(&window, Qt::Key_Return);
    };
    item->trigger();
    QVERIFY(!g.ui.history().isVisible());
  }

  // One year or forty: each year's funds and checklist stand as points, the years named along
  // the bottom have room to be read, and only the money axis draws a grid.
  void theHistoryChartReadsWithOneYearOrForty() {
    Desk& g = *game_;
    OpenStable({Racehorse("ハヤテオー", 3)}, 10);
    struct Case {
      int years;
      QStringList named;
    };
    const Case cases[] = {
        {1, {"1"}},
        {40, {"5", "10", "15", "20", "25", "30", "35", "40"}},
    };
    for (const Case& c : cases) {
      std::string bytes;
      for (int year = 1; year <= c.years; ++year) {
        bytes += std::to_string(year) + "," + std::to_string(5000 * year) + "," +
                 std::to_string(3000 * year) + ",8,1,0," + std::to_string(year / 2) + ",1,2\r\n";
      }
      g.files.ReplaceAll(g.platform.paths.HistoryPath(), bytes);
      bool seen = false;
      g.windows.hands[FormId::History] = [&](Form&) {
        seen = true;
        HistoryWindow& window = g.ui.history();
        QCoreApplication::processEvents();  // lays the chart out
        QChart* chart = window.chart();
        const auto series = chart->series();
        QCOMPARE(series.size(), 3);
        for (QAbstractSeries* line : {series[1], series[2]}) {
          auto* points = static_cast<QLineSeries*>(line);
          QCOMPARE(points->count(), c.years);
          QVERIFY2(points->pointsVisible(), qPrintable(line->name()));
          QVERIFY(points->markerSize() >= 5);
        }
        auto* years = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
        QCOMPARE(years->categoriesLabels(), c.named);
        // The labels stand a bar apart for every year between them; each needs its width.
        const qreal perYear = chart->plotArea().width() / c.years;
        const int step = c.named.size() > 1 ? c.named[1].toInt() - c.named[0].toInt() : c.years;
        const QFontMetrics metrics(years->labelsFont());
        QVERIFY2(perYear * step > metrics.horizontalAdvance(c.named.back()) + 4,
                 qPrintable(QStringLiteral("%1 px a year").arg(perYear)));
        int grids = 0;
        for (QAbstractAxis* axis : chart->axes()) grids += axis->isGridLineVisible() ? 1 : 0;
        QCOMPARE(grids, 1);
        QVERIFY(chart->axes(Qt::Vertical, series[1]).at(0)->isGridLineVisible());
        Click(window, "cmdEnter");
      };
      Child<QAction>(g.ui.main(), "mnuHistory")->trigger();
      QVERIFY(seen);
    }
  }

  void aFoalIsRenamedFromTheHorseMenu() {
    Desk& g = *game_;
    HorseRecord foal = Racehorse("コウマ", 1);
    foal.State = state::kFoal;
    OpenStable({Racehorse("ハヤテオー", 3), foal}, 10);
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName2"), Qt::LeftButton);
    QCOMPARE(Text(g.ui.main(), "lblWeight"), QStringLiteral("---"));
    QVERIFY(!Child<QComboBox>(g.ui.main(), "CboCommand")->isEnabled());
    QAction* rename = Child<QAction>(g.ui.main(), "mnuChangeName");
    QVERIFY(rename->isEnabled());
    g.windows.hands[FormId::Name] = [&](Form&) {
      QCOMPARE(Child<QLineEdit>(g.ui.name(), "txtName")->selectedText(), QStringLiteral("コウマ"));
      TypeName(g.ui.name(), QStringLiteral("ミライ"), /*withEnter=*/true);
    };
    rename->trigger();
    QCOMPARE(Text(g.ui.main(), "lblHorseName"), QStringLiteral("ミライ"));
    QCOMPARE(Child<QPushButton>(g.ui.main(), "cmdName2")->text(), QStringLiteral("ミライ"));
  }

  // No input method: the keys of a plain keyboard, converted in the box as they are typed.
  void aHorseIsNamedOnAnyKeyboard() {
    Desk& g = *game_;
    g.session.name.SeedSuggestions(5);
    g.windows.hands[FormId::Name] = [&](Form&) {
      NameWindow& window = g.ui.name();
      QLineEdit* box = Child<QLineEdit>(window, "txtName");
      QTest::keyClicks(box, QStringLiteral("hayat"));
      QCOMPARE(box->text(), QStringLiteral("ハヤt"));
      QTest::keyClicks(box, QStringLiteral("eo-"));
      QCOMPARE(box->text(), QStringLiteral("ハヤテオー"));
      // A syllable typed in the middle converts there, and the cursor stays after it.
      QTest::keyClick(box, Qt::Key_Left);
      QTest::keyClicks(box, QStringLiteral("nn"));
      QCOMPARE(box->text(), QStringLiteral("ハヤテオnnー"));
      QTest::keyClicks(box, QStringLiteral("o"));
      QCOMPARE(box->text(), QStringLiteral("ハヤテオンノー"));
      QCOMPARE(box->cursorPosition(), 6);
      // The letters of the last syllable fit after eight characters.
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("sakuranokagayakish"));
      QCOMPARE(box->text(), QStringLiteral("サクラノカガヤキsh"));
      QTest::keyClicks(box, QStringLiteral("ik"));
      QCOMPARE(box->text(), QStringLiteral("サクラノカガヤキシ"));
      // Half-width kana from a kana keyboard, one key at a time: the mark joins its kana.
      box->selectAll();
      for (const QChar key : QStringLiteral("ﾀﾞｰﾋﾞｰ")) {
        QInputMethodEvent typed;
        typed.setCommitString(key);
        QCoreApplication::sendEvent(box, &typed);
      }
      QCOMPARE(box->text(), QStringLiteral("ダービー"));

      Click(window, "cmdSuggest");
      const QString proposed = box->text();
      QVERIFY(IsValidHorseName(proposed.toStdString()));
      QCOMPARE(box->selectedText(), proposed);
      Click(window, "cmdSuggest");
      QVERIFY(box->text() != proposed);
      QTest::keyClicks(box, QStringLiteral("fujin"));
      QCOMPARE(box->text(), QStringLiteral("フジn"));
      QTest::keyClick(box, Qt::Key_Return);
    };
    OpenStable({Racehorse(kUnnamed, 2)}, 5);
    QVERIFY(!g.ui.name().isVisible());
    QCOMPARE(Text(g.ui.main(), "lblHorseName"), QStringLiteral("フジン"));
    QVERIFY(g.dialogs.transcript.empty());
  }

  // From the menus, Tab reaches stable row r in r presses; the selector and the buttons follow
  // the last row shown.
  void tabReachesEachRowBeforeTheSelector() {
    std::vector<HorseRecord> horses;
    for (const char* name : {"イチ", "ニ", "サン", "ヨン", "ゴ", "ロク"})
      horses.push_back(Racehorse(name, 3));
    OpenStable(horses, 20);
    MainWindow& stable = game_->ui.main();
    if (QWidget* focused = stable.focusWidget()) focused->clearFocus();
    QStringList reached;
    for (int press = 1; press <= 9; ++press) {
      QWidget* focused = stable.focusWidget();
      QTest::keyClick(focused != nullptr ? focused : &stable, Qt::Key_Tab);
      reached << (stable.focusWidget() != nullptr ? stable.focusWidget()->objectName() : QString());
    }
    QCOMPARE(reached, (QStringList{"cmdName1", "cmdName2", "cmdName3", "cmdName4", "cmdName5",
                                   "cmdName6", "CboCommand", "cmdEnd", "cmdWeek"}));
  }

  // Ctrl+O opens the overview; F2 on a row opens its selector, and the command picked there is
  // the horse's once the stable is back.
  void theOverviewSetsACommandFromItsTable() {
    Desk& g = *game_;
    bool handled = false;
    g.windows.hands[FormId::Overview] = [&](Form&) {
      OverviewWindow& window = g.ui.overview();
      auto* table = Child<QTableView>(window, "tblOverview");
      QCOMPARE(table->model()->rowCount(), 3);
      QVERIFY(!table->accessibleName().isEmpty());
      table->setCurrentIndex(table->model()->index(1, OverviewModel::Name));
      QTest::keyClick(table, Qt::Key_F2);
      const QModelIndex cell = table->model()->index(1, OverviewModel::Command);
      auto* selector = qobject_cast<QComboBox*>(table->indexWidget(cell));
      QVERIFY(selector != nullptr);
      selector->hidePopup();
      selector->setCurrentIndex(6);
      emit selector->activated(6);
      QCOMPARE(g.session.game.state.Horses[2].Command, std::int16_t{6});
      QCOMPARE(cell.data().toString(), QStringLiteral("ＳＰ(強)"));
      handled = true;
      Click(window, "cmdBack");
    };
    OpenStable({Racehorse("イチ", 3), Racehorse("ニ", 3), Racehorse("サン", 3)}, 20);
    MainWindow& stable = g.ui.main();
    QTest::keyClick(&stable, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(handled);
    QVERIFY(!g.ui.overview().isVisible());
    QCOMPARE(g.session.game.state.Horses[2].Command, std::int16_t{6});
    QCOMPARE(Text(stable, "lblCommand2"), QStringLiteral("ＳＰ(強)"));
  }

  // A command picked in the overview in one stroke (press on the cell, drag to the command,
  // release) and the overview's 次の出来事まで進む leave the saves of the stable's own selector
  // and its Ctrl+P; the overview stays open over the weeks and follows them one by one.
  void theOverviewPicksInOneStrokeAndPlaysOnAsTheStableDoes() {
    std::vector<HorseRecord> horses = {Racehorse("イチ", 3), Racehorse("ニ", 3),
                                       Racehorse("サン", 3)};
    // Far too heavy from the start, so that the trainer's word stays and the run goes on.
    for (HorseRecord& horse : horses) horse.Weight = 40;
    constexpr int kCommand = 6;  // ＳＰ調教(強)
    OpenStable(horses, 20);
    {
      MainWindow& stable = game_->ui.main();
      QTest::mouseClick(Child<QPushButton>(stable, "cmdName2"), Qt::LeftButton);
      emit Child<QComboBox>(stable, "CboCommand")->activated(kCommand);
      QTest::keyClick(&stable, Qt::Key_P, Qt::ControlModifier);
    }
    const int weeks = game_->session.playUntil.WeeksPlayed();
    QVERIFY(weeks > 1);
    const auto byStable = SavedFiles(game_->dir.path() / "Save");

    game_ = std::make_unique<Desk>();
    Desk& g = *game_;
    bool handled = false;
    g.windows.hands[FormId::Overview] = [&](Form&) {
      OverviewWindow& window = g.ui.overview();
      auto* table = Child<QTableView>(window, "tblOverview");
      const QModelIndex cell = table->model()->index(1, OverviewModel::Command);
      const QPoint at = table->visualRect(cell).center();
      QTest::mousePress(table->viewport(), Qt::LeftButton, {}, at);
      auto* selector = qobject_cast<QComboBox*>(table->indexWidget(cell));
      QVERIFY(selector != nullptr);
      QVERIFY(selector->view()->isVisible());
      // The drag lasts longer than a click, so the release picks what it is over.
      QTest::qWait(QApplication::doubleClickInterval() + 50);
      QAbstractItemView* list = selector->view();
      const QPoint item = list->visualRect(list->model()->index(kCommand, 0)).center();
      QTest::mouseMove(list->viewport(), item);
      list->setCurrentIndex(list->model()->index(kCommand, 0));
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, item);
      QVERIFY(!list->isVisible());
      QCOMPARE(g.session.game.state.Horses[2].Command, std::int16_t{kCommand});

      auto* until = Child<QPushButton>(window, "cmdPlayUntil");
      QVERIFY(!until->accessibleName().isEmpty());
      QVERIFY(!until->toolTip().isEmpty());
      // At each week's pause the stable already shows the week begun; the row, the date and the
      // funds show the week before, as the stable did at the pause before.
      QStringList stableSaw, overviewSaw;
      g.clock.onEvents = [&] {
        g.qtWindows.RefreshVisible();
        QCoreApplication::processEvents();
        if (!g.ui.msg().isVisible()) return;
        MainWindow& stable = g.ui.main();
        const QString seen =
            QtTr("MainWindow", "%1年%2月%3週")
                .arg(Text(stable, "lblYear"), Text(stable, "lblMonth"), Text(stable, "lblWeek")) +
            QtTr("MainWindow", "資産：%1万円").arg(Text(stable, "lblMoney")) +
            Text(stable, "lblWeight");
        if (!stableSaw.isEmpty() && stableSaw.back() == seen) return;
        stableSaw << seen;
        overviewSaw << Text(window, "lblDate") + Text(window, "lblFunds") +
                           table->model()->index(1, OverviewModel::Weight).data().toString();
      };
      QApplication::setActiveWindow(&window);
      QTest::keyClick(table, Qt::Key_P, Qt::ControlModifier);
      g.clock.onEvents = [&] {
        g.qtWindows.RefreshVisible();
        QCoreApplication::processEvents();
      };
      QCOMPARE(stableSaw.size(), weeks);
      QCOMPARE(overviewSaw.mid(1), stableSaw.mid(0, weeks - 1));
      QVERIFY(window.isVisible());
      QCOMPARE(g.session.playUntil.WeeksPlayed(), weeks);
      QCOMPARE(table->model()->index(1, OverviewModel::Weight).data().toString(),
               QString::fromStdString(WeightText(g.session.game.state.Horses[2].Weight)));
      // Tab leaves the table for the week's buttons, then 戻る.
      table->setFocus();
      QStringList reached;
      for (int press = 0; press < 3; ++press) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        reached << window.focusWidget()->objectName();
      }
      QCOMPARE(reached, (QStringList{"cmdWeek", "cmdPlayUntil", "cmdBack"}));
      handled = true;
      Click(window, "cmdBack");
    };
    OpenStable(horses, 20);
    QTest::keyClick(&g.ui.main(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(handled);
    QCOMPARE(SavedFiles(g.dir.path() / "Save"), byStable);
  }

  // Ctrl+P plays weeks until something needs the player; Escape, pressed in the pause box of
  // the second week, stops the run once that week is over.
  void escapeStopsPlayingUntilAfterTheWeekInPlay() {
    Desk& g = *game_;
    OpenStable({Racehorse("イチ", 3)}, 20);
    MainWindow& stable = g.ui.main();
    bool pressed = false;
    g.clock.onEvents = [&] {
      g.qtWindows.RefreshVisible();
      QCoreApplication::processEvents();
      if (!pressed && g.session.game.state.Farm.Week == 22 && g.ui.msg().isVisible()) {
        pressed = true;
        QTest::keyClick(&g.ui.msg(), Qt::Key_Escape);
      }
    };
    QTest::keyClick(&stable, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(pressed);
    QCOMPARE(g.session.playUntil.WeeksPlayed(), 2);
    QCOMPARE(g.session.game.state.Farm.Week, std::int16_t{22});
  }
};

}  // namespace pg

QTEST_MAIN(pg::StableWindowsTest)
#include "stable_windows_test.moc"
