// The real windows of retirement, the exhibition races and the career dialogs, driven as a
// player would: offscreen, with recorded message boxes and a clock on which pauses cost no
// time. With PADDOCK_SCREENSHOTS=DIR set, the windows are also saved as pictures there.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/old_file.h"
#include "platform/qt/qt_platform.h"
#include "platform/scripted_platform.h"
#include "race/qt/race_window.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"
#include "testing/qt/window_desk.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::Child;
using testing::Click;
using testing::ClickLine;
using testing::Text;
using Desk = testing::WindowDesk;

// Does nothing unless PADDOCK_SCREENSHOTS names a folder. Pending events are handled first so the
// grab shows the window as laid out, and then the picture is saved under the given file name.
void Screenshot(QWidget& window, const char* name) {
  const QByteArray folder = qgetenv("PADDOCK_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QCoreApplication::processEvents();
  window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

// Builds a four-year-old with fixed figures. The Id is the name's length in bytes plus the G1
// wins, so names of equal length can share an Id unless the caller sets one.
HorseRecord Horse(const std::string& name, std::int16_t horseState, std::int16_t sex,
                  std::int16_t g1Wins = 0) {
  HorseRecord horse;
  horse.Id = static_cast<std::int16_t>(name.size() + g1Wins);
  horse.Name = name;
  horse.State = horseState;
  horse.Sex = sex;
  horse.Age = 4;
  horse.SP = 820;
  horse.ST = 760;
  horse.Races = 14;
  horse.Results = {g1Wins, static_cast<std::int16_t>(4 + g1Wins), 3, 2};
  horse.Prize = 31250;
  return horse;
}

}  // namespace

class ExhibitionWindowsTest : public QObject {
  Q_OBJECT

 private:
  // A fresh desk for each test, made in init and dropped in cleanup, so no window or queued answer
  // carries over.
  std::unique_ptr<Desk> game_;

  void OpenStable(const std::vector<HorseRecord>& horses) {
    game_->OpenStable(horses, 5);
    QVERIFY(game_->ui.main().isVisible());
  }
  void SelectRow(int row) {
    // Rows are the cmdName buttons numbered from 1, so row 2 is the second horse given to
    // OpenStable.
    QTest::mouseClick(
        Child<QPushButton>(game_->ui.main(), ("cmdName" + std::to_string(row)).c_str()),
        Qt::LeftButton);
  }
  void Retire(std::initializer_list<bool> answers) {
    // The retirement questions use up the queued answers in order, and an answer left over fails
    // the check below.
    game_->dialogs.answers.assign(answers);
    Child<QAction>(game_->ui.main(), "mnuRetire")->trigger();
    QVERIFY(game_->dialogs.answers.empty());
  }
  QString RowName(int row) {
    return Child<QPushButton>(game_->ui.main(), ("cmdName" + std::to_string(row)).c_str())->text();
  }

 private slots:
  void initTestCase() { InstallGameFont(); }
  void init() { game_ = std::make_unique<Desk>(); }
  void cleanup() {
    const auto& stuck = game_->windows.stuck;
    // Any entry left in windows.stuck fails the test, with the first entry as the message, before
    // the desk is torn down.
    QVERIFY2(stuck.empty(), stuck.empty() ? "" : stuck.front().c_str());
    game_.reset();
  }

  void retirementOfEachKind() {
    Desk& g = *game_;
    // Rows 1 to 5 in this order: a foal, three racehorses and a broodmare; only クロオー has G1 wins,
    // three of them.
    OpenStable({Horse("アオバ", state::kFoal, 0), Horse("クロオー", state::kRacehorse, 1, 3),
                Horse("シロ", state::kRacehorse, 1), Horse("ハナコ", state::kRacehorse, 0),
                Horse("モモ", state::kBroodmare, 0)});
    const std::int32_t money = g.session.game.state.Farm.Money;

    // Row 2 is クロオー.
    SelectRow(2);
    Retire({true, true, true});  // stored, then sold to stud
    QCOMPARE(g.dialogs.transcript.back(), std::string("Notify: 30000万円で売却しました。"));
    // The sale adds 30000 to the money read before it.
    QCOMPARE(Text(g.ui.main(), "lblMoney"), QString::number(money + 30000));
    QCOMPARE(RowName(2), QStringLiteral("シロ"));
    // With one horse fewer, the fifth row button is hidden.
    QVERIFY(!Child<QPushButton>(g.ui.main(), "cmdName5")->isVisible());

    // Row 2 stays selected after each retirement, so the horse that moved up into it is the next
    // one retired.
    Retire({true, true, false});  // シロ, no G1 win: given away
    QCOMPARE(g.dialogs.transcript.back(), std::string("Notify: 乗馬として無償で譲渡しました。"));
    QCOMPARE(RowName(2), QStringLiteral("ハナコ"));

    Retire({true, true, true, true});  // ハナコ stored and kept as a broodmare in row 1
    // The kept broodmare moves to row 1, pushing the foal down to row 2, and stays the shown
    // horse.
    QCOMPARE(RowName(1), QStringLiteral("ハナコ"));
    QCOMPARE(RowName(2), QStringLiteral("アオバ"));
    QCOMPARE(Text(g.ui.main(), "lblHorseName"), QStringLiteral("ハナコ"));

    SelectRow(2);
    Retire({true, true});  // the foal simply leaves
    QCOMPARE(RowName(2), QStringLiteral("モモ"));
    QVERIFY(!Child<QPushButton>(g.ui.main(), "cmdName3")->isVisible());

    // Only クロオー and ハナコ were stored, in the order they retired.
    const auto stored = LoadStoredHorses(g.session.game);
    QVERIFY(stored.has_value());
    QCOMPARE(stored->size(), std::size_t{2});
    QCOMPARE((*stored)[0].Name, std::string("クロオー"));
    QCOMPARE((*stored)[1].Name, std::string("ハナコ"));
  }

  void exhibitionRaceFromTheTitleAndBack() {
    Desk& g = *game_;
    std::string bytes;
    // Nine horses with Ids 1 to 8 and the ninth back at 1; G1 wins cycle 0, 1, 2 and SP rises by
    // 60 a row.
    const char* names[] = {"ハヤテ", "イナズマ", "サクラ", "ミカヅキ",    "ホクト",
                           "カゼ",   "ツバサ",   "ヒカリ", "ベツノハヤテ"};
    for (int i = 0; i < 9; ++i) {
      HorseRecord horse = Horse(names[i], state::kRacehorse, 1, static_cast<std::int16_t>(i % 3));
      horse.Id = static_cast<std::int16_t>(i < 8 ? i + 1 : 1);
      horse.SP = static_cast<std::int16_t>(700 + 60 * i);
      bytes += StoredRecord(horse, "Old.txt");
    }
    g.files.ReplaceAll(g.session.game.OldPath(), bytes);
    // The dialog's hand types 41, which is refused while the dialog stays open, then 12 with
    // Return, which starts the race.
    g.windows.hands[FormId::OldStart] = [&](Form&) {
      QVERIFY(g.ui.oldStart().isVisible());
      QLineEdit* box = Child<QLineEdit>(g.ui.oldStart(), "txtDistance");
      QCOMPARE(box->text(), QStringLiteral("0"));
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("41"));
      Click(g.ui.oldStart(), "cmdStart");  // refused: the dialog stays
      QVERIFY(g.ui.oldStart().isVisible());
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("12"));
      QTest::keyClick(box, Qt::Key_Return);
    };

    g.session.game.Show(FormId::Title);
    // Clicking lblMode1 replaces the title with the exhibition window.
    QTest::mouseClick(Child<QLabel>(g.ui.title(), "lblMode1"), Qt::LeftButton);
    QVERIFY(g.ui.old().isVisible());
    QVERIFY(!g.ui.title().isVisible());
    QListWidget* stored = Child<QListWidget>(g.ui.old(), "lstOld");
    QListWidget* entrants = Child<QListWidget>(g.ui.old(), "lstRace");
    QCOMPARE(stored->count(), 9);
    QPushButton* start = Child<QPushButton>(g.ui.old(), "cmdStart");
    for (int line : {0, 8, 1, 2, 3, 4, 5, 6}) {  // line 8 shares line 0's Id
      ClickLine(stored, line);
      Click(g.ui.old(), "cmdEnter");
      // This loop gives at most seven entrants, so the start button stays off on every pass.
      QVERIFY(!start->isEnabled());
    }
    ClickLine(stored, 7);
    QTest::keyClick(stored, Qt::Key_Return);
    QCOMPARE(entrants->count(), 8);
    QVERIFY(start->isEnabled());
    // Clicking the line again only shows its horse in the panel, so that row's SP can be read.
    ClickLine(stored, 7);
    // 1120 points: eleven stars, none white.
    QCOMPARE(Text(g.ui.old(), "lblSP"), QString(11, QChar(0x2605)));
    ClickLine(entrants, 2);
    QCOMPARE(Text(g.ui.old(), "lblHorseName"), QStringLiteral("サクラ"));
    QCOMPARE(Text(g.ui.old(), "lblRace"), QStringLiteral("14"));
    Screenshot(g.ui.old(), "exhibition-window.png");

    // The click runs the dialog's hand and the whole race before it returns. Afterwards the
    // exhibition window is showing again and no farm file exists.
    Click(g.ui.old(), "cmdStart");
    QCOMPARE(g.session.race.State().Finished, std::int16_t{8});
    QCOMPARE(g.session.race.State().RaceDistance, std::int16_t{12});
    QVERIFY(g.ui.old().isVisible());
    QVERIFY(!g.session.game.platform.files.Exists(g.session.game.FarmPath()));

    // Cancel hands the screen back to the title.
    Click(g.ui.old(), "cmdCancel");
    QVERIFY(g.ui.title().isVisible());
    QVERIFY(!g.ui.old().isVisible());
  }

  // A line is chosen by a click on it or by the keys within the list, never by the list
  // taking the focus: the window opens with nothing chosen, and the buttons act on nothing
  // until the player picks. The title's flash ends black on white whatever the desktop's
  // colours.
  void listsChooseOnlyWhatThePlayerPicks() {
    Desk& g = *game_;
    const QPalette desktop = QApplication::palette();
    // The desktop palette comes back when the test ends, even after a failed check, so later tests
    // keep their own colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QPalette dark = desktop;
    dark.setColor(QPalette::Base, Qt::darkBlue);
    dark.setColor(QPalette::Text, Qt::yellow);
    QApplication::setPalette(dark);
    std::string bytes;
    const char* names[] = {"ハヤテ", "イナズマ", "サクラ"};
    for (int i = 0; i < 3; ++i) {
      HorseRecord horse = Horse(names[i], state::kRacehorse, 1);
      horse.Id = static_cast<std::int16_t>(i + 1);
      bytes += StoredRecord(horse, "Old.txt");
    }
    g.files.ReplaceAll(g.session.game.OldPath(), bytes);

    g.session.game.Show(FormId::Title);
    QLabel* mode = Child<QLabel>(g.ui.title(), "lblMode1");
    // Before the click the label takes the palette's dark blue.
    QCOMPARE(mode->palette().color(QPalette::Window), QColor(Qt::darkBlue));
    QTest::mouseClick(mode, Qt::LeftButton);
    // After the flash it is white with black text, whatever the palette says.
    QCOMPARE(mode->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(mode->palette().color(QPalette::WindowText), QColor(Qt::black));

    QWidget& old = g.ui.old();
    const OldForm& form = g.session.old;
    QListWidget* stored = Child<QListWidget>(old, "lstOld");
    QListWidget* entrants = Child<QListWidget>(old, "lstRace");
    QApplication::setActiveWindow(&old);
    // Tab focus alone must choose nothing: the panel keeps its placeholder, no item is selected,
    // and neither the button nor Return registers anything.
    stored->setFocus(Qt::TabFocusReason);
    QCOMPARE(Text(old, "lblHorseName"), QStringLiteral("馬名"));
    QVERIFY(stored->selectedItems().isEmpty());
    Click(old, "cmdEnter");
    QTest::keyClick(stored, Qt::Key_Return);
    QCOMPARE(form.EntrantCount, std::int16_t{0});
    QCOMPARE(entrants->count(), 0);

    // From no line, the first arrow key picks the first line.
    QTest::keyClick(stored, Qt::Key_Down);
    // StoredSel counts from 1, so the first line reads 1.
    QCOMPARE(form.StoredSel, std::int16_t{1});
    QCOMPARE(Text(old, "lblHorseName"), QStringLiteral("ハヤテ"));
    ClickLine(stored, 2);
    QTest::keyClick(stored, Qt::Key_Return);
    QCOMPARE(form.EntrantCount, std::int16_t{1});

    entrants->setFocus(Qt::TabFocusReason);
    // Focus in the entrant list selects no entrant, so remove has nothing to act on and the panel
    // still shows サクラ from the stored list.
    Click(old, "cmdQuit");
    QCOMPARE(form.EntrantCount, std::int16_t{1});
    QCOMPARE(Text(old, "lblHorseName"), QStringLiteral("サクラ"));
    QTest::keyClick(entrants, Qt::Key_Down);
    // EntrantSel also counts from 1.
    QCOMPARE(form.EntrantSel, std::int16_t{1});
    ClickLine(stored, 0);
    QCOMPARE(Text(old, "lblHorseName"), QStringLiteral("ハヤテ"));
    // A click on the line already chosen shows its horse again.
    ClickLine(entrants, 0);
    QCOMPARE(Text(old, "lblHorseName"), QStringLiteral("サクラ"));
    // Removing the only entrant empties the panel's name.
    Click(old, "cmdQuit");
    QCOMPARE(form.EntrantCount, std::int16_t{0});
    QCOMPARE(Text(old, "lblHorseName"), QString());
  }

  void careerDialogsAndCalendar() {
    Desk& g = *game_;
    // The G1 flags, farm totals and year are set before the stable opens, so the career dialog
    // reads them.
    g.session.game.state.Farm.G1Flags = 0b10000000100000000100101;
    g.session.game.state.Farm.TotalRaces = 40;
    g.session.game.state.Farm.FarmResults = {4, 10, 7, 5};
    g.session.game.state.Farm.TotalPrize = 185400;
    g.session.game.state.Farm.Year = 6;
    OpenStable({Horse("クロオー", state::kRacehorse, 1, 3)});
    g.windows.hands[FormId::FarmData] = [&](Form&) {
      // .250 is the second farm result, 10, over the 40 total races, shown without a leading zero.
      QCOMPARE(Text(g.ui.farmData(), "lblRate"), QStringLiteral(".250"));
      QCOMPARE(Text(g.ui.farmData(), "lblCheck0"), QStringLiteral("★"));
      QCOMPARE(Text(g.ui.farmData(), "lblCheck1"), QStringLiteral("☆"));
      Screenshot(g.ui.farmData(), "farm-career.png");
      Click(g.ui.farmData(), "cmdEnter");
    };
    // The menu shows the dialog modally; the hand checks it and closes it with cmdEnter, so it is
    // hidden afterwards.
    Child<QAction>(g.ui.main(), "mnuFarmData")->trigger();
    QVERIFY(!g.ui.farmData().isVisible());

    g.windows.hands[FormId::Program] = [&](Form&) {
      // The calendar opens on month 2; six steps back cross the start of the year to month 12,
      // week 4, and one step forward follows.
      QCOMPARE(Text(g.ui.program(), "lblDispMonth"), QStringLiteral("2"));
      Click(g.ui.program(), "CmdPrev");
      Click(g.ui.program(), "CmdPrev");
      Click(g.ui.program(), "CmdPrev");
      Click(g.ui.program(), "CmdPrev");
      Click(g.ui.program(), "CmdPrev");
      Click(g.ui.program(), "CmdPrev");
      QCOMPARE(Text(g.ui.program(), "lblDispMonth"), QStringLiteral("12"));
      QCOMPARE(Text(g.ui.program(), "lblDispWeek"), QStringLiteral("4"));
      Click(g.ui.program(), "cmdNext");
      Screenshot(g.ui.program(), "calendar.png");
      Click(g.ui.program(), "CmdCancel");
    };
    // The calendar's hand closes it through CmdCancel, so it is hidden once the menu action
    // returns.
    Child<QAction>(g.ui.main(), "mnuProgram")->trigger();
    QVERIFY(!g.ui.program().isVisible());
  }
};

}  // namespace pg

// Qt Test generates the main function, which creates the application and runs each private test
// slot between init and cleanup.
QTEST_MAIN(pg::ExhibitionWindowsTest)
#include "exhibition_windows_test.moc"
