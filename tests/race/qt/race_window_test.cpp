// The race window on the offscreen platform: its layout, the sprite sheet, the pictures
// after a whole exhibition race drawn through them, and the music seam's silence when it
// cannot play. With PADDOCK_SCREENSHOT_DIR set (run it on a real display), the race is also
// saved as screenshots at the start, mid-race, in the close-up and on the result list.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/qt/qt_platform.h"
#include "platform/scripted_platform.h"
#include "race/qt/race_window.h"
#include "race/qt/settings_race_speed.h"
#include "screens/session.h"
#include "testing/memory_race_speed.h"
#include "testing/temp_dir.h"

namespace pg {

class RaceWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The configuration goes to a folder of the test, never the user's.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configDir_.path().string()));
    InstallGameFont();
  }
  void SpriteSheetKeepsItsCells();
  void LayoutFollowsTheFormsLabels();
  void AWholeRaceLeavesTheResultOverBlackStrips();
  void MusicThatCannotPlayStaysSilentWithoutWaiting();
  void KeysAndButtonsChooseTheSpeedAndSkip();
  void TheSpeedIsKeptInTheUsersConfiguration();
  void TheCallsComeInAsTextForAScreenReader();

 private:
  pg::testing::TempDir configDir_;
};

namespace {

QRgb Rgb24(int r, int g, int b) {
  return qRgb(r, g, b);
}
const QRgb kGreen = Rgb24(128, 255, 0);
const QRgb kBlack = Rgb24(0, 0, 0);
const QRgb kWhite = Rgb24(255, 255, 255);

bool HasHorse(const QImage& image, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 2 * c.green() && c.red() > 60) return true;
    }
  }
  return false;
}

struct ExhibitionGame {
  ExhibitionGame()
      : platform({pg::testing::BundledDataDir(), dir.path()}, 3), session(platform.platform()) {
    GameState& state = session.game.state;
    state.Mode = GameMode::Exhibition;
    state.Distance = 16;
    const char* names[] = {"",         "アカツキ", "ブラック", "サクラ",    "アオゾラ",
                           "ヒマワリ", "ミドリノ", "ユウヒ",   "モモタロウ"};
    for (int gate = 1; gate <= kRunners; ++gate) {
      RunnerRecord& runner = state.Runners[gate];
      runner.Name = names[gate];
      runner.Speed = {0, static_cast<std::int16_t>(120 + 15 * gate), 200, 240, 260, 300};
      runner.Temper = static_cast<std::int16_t>(gate % 5);
    }
  }
  pg::testing::TempDir dir;
  ScriptedPlatform platform;
  Session session;
};

}  // namespace

void RaceWindowTest::SpriteSheetKeepsItsCells() {
  const QImage& sheet = RaceSprites();
  QCOMPARE(sheet.size(), QSize(231, 21));
  struct Probe {
    QPoint at;
    QRgb colour;
  };
  const Probe probes[] = {
      {{0, 0}, kGreen},
      {{42, 0}, kGreen},
      {{84, 20}, kGreen},
      {{126, 0}, kGreen},
      {{129, 4}, Rgb24(128, 255, 128)},
      {{138, 14}, Rgb24(128, 255, 128)},
      {{147, 0}, kBlack},
      {{150, 1}, kWhite},
      {{157, 5}, kWhite},
      {{150, 5}, kGreen},
      {{150, 8}, Rgb24(128, 64, 0)},
      {{168, 0}, Rgb24(128, 255, 255)},
      {{170, 13}, kBlack},
      {{170, 14}, kWhite},
      {{178, 18}, kWhite},
      {{189, 0}, kBlack},
      {{194, 0}, kWhite},
      {{198, 12}, kWhite},
      {{200, 12}, kBlack},
      {{210, 0}, kBlack},
      {{230, 20}, kBlack},
  };
  for (const Probe& probe : probes) {
    QVERIFY2(sheet.pixel(probe.at) == probe.colour,
             qPrintable(QStringLiteral("at %1,%2").arg(probe.at.x()).arg(probe.at.y())));
  }
  // Each running frame holds a dark red horse that differs from the other frames.
  for (int frame = 0; frame < 3; ++frame) {
    int red = 0;
    for (int y = 0; y < 21; ++y) {
      for (int x = 42 * frame; x < 42 * frame + 42; ++x) {
        const QColor c = sheet.pixelColor(x, y);
        if (c.red() > 2 * c.green() && c.red() > 60) ++red;
      }
    }
    QVERIFY(red > 150);
  }
  QVERIFY(sheet.copy(0, 0, 42, 21) != sheet.copy(42, 0, 42, 21));
  QVERIFY(sheet.copy(42, 0, 42, 21) != sheet.copy(84, 0, 42, 21));
}

void RaceWindowTest::LayoutFollowsTheFormsLabels() {
  ExhibitionGame game;
  RaceWindow window(game.session.race, game.platform.platform(), nullptr);
  QCOMPARE(window.size(), QSize(529, 415));
  QCOMPARE(window.radar().geometry(), QRect(8, 40, 513, 49));
  QCOMPARE(window.raceView().geometry(), QRect(8, 96, 513, 210));
  QCOMPARE(window.strip().geometry(), QRect(8, 312, 513, 65));
  QCOMPARE(window.windowTitle(), QStringLiteral("Paddock Glory Offline"));
  QCOMPARE(window.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));

  game.session.race.view.lblRaceName.text = "有馬記念";
  game.session.race.view.lblMoney.text = "12345";
  game.session.race.view.lblYear.visible = false;
  window.Refresh();
  std::map<QString, QLabel*> byText;
  for (QLabel* label : window.findChildren<QLabel*>()) byText[label->text()] = label;
  QVERIFY(byText.count(QStringLiteral("有馬記念")));
  QCOMPARE(byText[QStringLiteral("有馬記念")]->geometry(), QRect(336, 8, 185, 17));
  QVERIFY(byText[QStringLiteral("有馬記念")]->alignment() & Qt::AlignRight);
  QCOMPARE(byText[QStringLiteral("12345")]->geometry(), QRect(160, 8, 65, 17));
  QCOMPARE(byText[QStringLiteral("資産：")]->geometry(), QRect(120, 8, 41, 17));
  QCOMPARE(byText[QStringLiteral("万円")]->geometry(), QRect(224, 8, 33, 17));
  QCOMPARE(byText[QStringLiteral("年")]->geometry(), QRect(24, 8, 17, 17));
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->geometry() == QRect(8, 8, 17, 17)) QVERIFY(label->isHidden());
  }
}

void RaceWindowTest::AWholeRaceLeavesTheResultOverBlackStrips() {
  ExhibitionGame game;
  RaceWindow window(game.session.race, game.platform.platform(), nullptr);
  window.show();
  const QString shotDir = qEnvironmentVariable("PADDOCK_SCREENSHOT_DIR");
  const RaceState& state = game.session.race.State();
  std::map<std::string, QImage> shots;
  std::int32_t wipedAt = -1;
  int racePresents = 0;
  auto presentOnScreen = window.canvas().present;
  const auto grab = [&window] {
    window.Refresh();
    return window.grab().toImage();
  };
  window.canvas().present = [&](Picture picture) {
    presentOnScreen(picture);
    if (picture != Picture::Race) return;
    // The background at the set-up, then the field standing in the gates at x 210.
    ++racePresents;
    if (racePresents == 1) QVERIFY(!HasHorse(window.raceView().image(), QRect(210, 63, 42, 21)));
    if (racePresents == 2) {
      QCOMPARE(state.StepCount, 0);
      QVERIFY(HasHorse(window.raceView().image(), QRect(210, 63, 42, 21)));
      QVERIFY(!HasHorse(window.raceView().image(), QRect(160, 63, 42, 21)));
    }
    if (state.StepCount == 25 && !shots.count("start")) shots["start"] = grab();
    if (game.platform.clock.NowMs() > 0 && state.CommentLine == 22 && !shots.count("midrace")) {
      shots["midrace"] = grab();
    }
    if (window.show().Wiped() && wipedAt < 0) wipedAt = state.StepCount;
    // The last drawing of the race is the result list.
    if (state.Finished == kRunners) shots["result"] = grab();
    if (wipedAt >= 0 && state.StepCount == wipedAt + 12 && !shots.count("closeup")) {
      shots["closeup"] = grab();
    }
  };
  // The exhibition runs one race and the pause box, then hides the window.
  game.session.race.SetVisible(true);
  game.session.race.Activate();
  QVERIFY(!game.session.race.Visible());
  QVERIFY(racePresents > 2);
  QVERIFY(wipedAt > 0);

  const QImage& view = window.raceView().image();
  // The goal post, ORed over the turf: white pole, the black around it left transparent.
  QCOMPARE(view.pixel(241 + 9, 12), kWhite);
  QCOMPARE(view.pixel(241 + 2, 12), Rgb24(128, 255, 255));
  // No finish line at position 0, and the ground is back under the result list.
  QCOMPARE(view.pixel(252, 100), kGreen);
  QCOMPARE(window.radar().image().pixel(256, 20), kBlack);
  QCOMPARE(window.strip().image().pixel(256, 30), kBlack);
  QCOMPARE(window.strip().image().pixel(3, 3), kBlack);

  if (!shotDir.isEmpty()) {
    for (const auto& [name, image] : shots) {
      QVERIFY(image.save(shotDir + "/race-" + QString::fromStdString(name) + ".png"));
    }
  }
}

void RaceWindowTest::MusicThatCannotPlayStaysSilentWithoutWaiting() {
  pg::testing::TempDir dir;
  const std::filesystem::path junk = dir.path() / "file.wav";
  { std::ofstream(junk) << "not a wave file"; }
  SoundEffectMusic music;
  for (const std::filesystem::path& file :
       {dir.path() / "missing.wav", junk, pg::testing::BundledDataDir() / "file.wav"}) {
    music.Start(file);
    QCoreApplication::processEvents();
    music.Stop();
  }
  music.Start(pg::testing::BundledDataDir() / "file.wav");
  music.Start(pg::testing::BundledDataDir() / "file.wav");  // a new race starts it again
  music.Stop();  // returning at all is the point: nothing waits for the sound
}

void RaceWindowTest::KeysAndButtonsChooseTheSpeedAndSkip() {
  ExhibitionGame game;
  pg::testing::MemoryRaceSpeed setting;
  game.session.race.SetSpeedSetting(&setting);
  RaceWindow window(game.session.race, game.platform.platform(), nullptr);
  window.QWidget::show();  // show() alone names the race show
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.Refresh();
  auto* speedLabel = window.findChild<QLabel*>(QStringLiteral("lblSpeed"));
  QVERIFY(speedLabel);
  // The row lies under the commentary strip, inside the window, every control whole.
  for (QWidget* control : std::initializer_list<QWidget*>{
           speedLabel, window.findChild<QPushButton*>(QStringLiteral("cmdSpeed1")),
           window.findChild<QPushButton*>(QStringLiteral("cmdSpeed2")),
           window.findChild<QPushButton*>(QStringLiteral("cmdSpeed4")),
           window.findChild<QPushButton*>(QStringLiteral("cmdSkip"))}) {
    QVERIFY(control);
    QVERIFY(control->geometry().top() >= 312 + 65);
    QVERIFY(window.rect().contains(control->geometry()));
    QVERIFY(control->isVisible());
  }
  QCOMPARE(speedLabel->text(), QStringLiteral("速度：1×"));

  struct Press {
    std::function<void()> act;
    const char* label;
    const char* checked;
  };
  const Press presses[] = {
      {[&] { QTest::keyClick(&window, Qt::Key_4); }, "速度：4×", "cmdSpeed4"},
      {[&] { QTest::keyClick(&window, Qt::Key_3); }, "速度：4×", "cmdSpeed4"},
      {[&] { QTest::keyClick(&window, Qt::Key_2); }, "速度：2×", "cmdSpeed2"},
      {[&] { QTest::mouseClick(window.findChild<QPushButton*>("cmdSpeed1"), Qt::LeftButton); },
       "速度：1×", "cmdSpeed1"},
      {[&] { QTest::mouseClick(window.findChild<QPushButton*>("cmdSpeed4"), Qt::LeftButton); },
       "速度：4×", "cmdSpeed4"},
  };
  for (const Press& press : presses) {
    press.act();
    QCOMPARE(speedLabel->text(), QString::fromUtf8(press.label));
    QVERIFY(window.findChild<QPushButton*>(press.checked)->isChecked());
    // The keyboard stays with the window's commentary text, never a button.
    QCOMPARE(QApplication::focusWidget(), &window.commentary());
  }
  QCOMPARE(setting.stored.size(), std::size_t{4});
  QCOMPARE(game.session.race.Pace().Speed(), RaceSpeed::Quadruple);

  // Space during the introduction skips to the result list, which stays for its wait, even
  // with Space held down; Escape or a second Space on the list ends the wait. The race ends as
  // it would have, a skipped one drawn once more only for its result.
  const RaceState& state = game.session.race.State();
  struct Skip {
    std::optional<Qt::Key> inRace, onList;
    bool held = false;  // the key pressed in the race is held: it repeats as release and press
  };
  // Keys as the window system sends them, with its time: a tap is down for 80 ms, a held
  // key's repeats come unmarked as a release and a press at one time.
  std::uint64_t keyTime = 1000;
  auto send = [&](QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    event.setTimestamp(keyTime);
    QCoreApplication::sendEvent(&window, &event);
  };
  for (const Skip skip : {Skip{Qt::Key_Space, {}}, Skip{{}, Qt::Key_Escape},
                          Skip{Qt::Key_Space, Qt::Key_Space}, Skip{Qt::Key_Space, {}, true}}) {
    int racePresents = 0;
    int presses = 0;
    std::optional<std::uint32_t> resultShownAt;
    auto presentOnScreen = window.canvas().present;
    window.canvas().present = [&](Picture picture) {
      presentOnScreen(picture);
      if (picture == Picture::Race) ++racePresents;
    };
    VirtualClock& clock = game.platform.clock;
    game.platform.clock.onEvents = [&] {
      const bool onResult = game.session.race.Pace().ShowingResult();
      if (onResult && !resultShownAt) resultShownAt = clock.NowMs();
      std::optional<Qt::Key> key;
      if (skip.inRace && presses == 0 && !onResult) key = skip.inRace;
      if (skip.onList && onResult && presses == (skip.inRace ? 1 : 0)) key = skip.onList;
      keyTime += 300;
      if (skip.held && presses > 0) {
        // Each repeat wakes the pause it falls in, 40 ms after the last.
        send(QEvent::KeyRelease, *skip.inRace);
        send(QEvent::KeyPress, *skip.inRace);
        clock.Set(clock.NowMs() + 40);
        clock.woken = true;
        return;
      }
      if (!key) return;
      ++presses;
      send(QEvent::KeyPress, *key);
      if (!skip.held) {
        keyTime += 80;
        send(QEvent::KeyRelease, *key);
      }
      clock.woken = true;
    };
    const std::uint32_t start = game.platform.clock.NowMs();
    game.session.race.SetVisible(true);
    game.session.race.Activate();
    window.canvas().present = presentOnScreen;
    game.platform.clock.onEvents = nullptr;
    QCOMPARE(presses, (skip.inRace ? 1 : 0) + (skip.onList ? 1 : 0));
    QCOMPARE(state.Finished, std::int16_t{kRunners});
    if (skip.inRace) {
      // The background of the set-up, then only the result list.
      QCOMPARE(racePresents, 2);
      QVERIFY(*resultShownAt - start < 3000 / 4 + 100);
    } else {
      QVERIFY(racePresents > 100);
    }
    const std::uint32_t afterList = clock.NowMs() - *resultShownAt;
    if (skip.onList) {
      // The pause box's second is all that follows the result list.
      QVERIFY(afterList < 1000 + 200);
    } else {
      QVERIFY(afterList >= 5000 / 4 + 1000);
    }
    QCOMPARE(window.radar().image().pixel(256, 20), kBlack);
    QCOMPARE(window.strip().image().pixel(256, 30), kBlack);
    QCOMPARE(window.raceView().image().pixel(241 + 9, 12), kWhite);
  }
}

void RaceWindowTest::TheSpeedIsKeptInTheUsersConfiguration() {
  const QString config = configDir_.path().string().c_str();
  QCOMPARE(UserSettingsFile(), config + QStringLiteral("/paddock-glory/paddock-glory.conf"));

  pg::testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "paddock-glory.conf").string());
  QCOMPARE(SettingsRaceSpeed(file).Load(), std::nullopt);  // no configuration yet
  for (RaceSpeed speed : {RaceSpeed::Quadruple, RaceSpeed::Double, RaceSpeed::Normal}) {
    SettingsRaceSpeed(file).Store(speed);
    QCOMPARE(SettingsRaceSpeed(file).Load(), std::optional<RaceSpeed>(speed));
  }

  // A damaged or foreign value, or a file that is no configuration at all, reads as 1×.
  const std::string damaged[] = {
      "[race]\nspeed=3\n",
      "[race]\nspeed=fast\n",
      "[race]\nspeed=\n",
      "[race\nspeed=4\n",
      std::string("\0\xff\xfe[[[=\x81", 8),
  };
  for (const std::string& bytes : damaged) {
    { std::ofstream(dir.path() / "paddock-glory.conf", std::ios::binary) << bytes; }
    SettingsRaceSpeed setting(file);
    ExhibitionGame game;
    game.session.race.ChooseSpeed(RaceSpeed::Quadruple);
    game.session.race.SetSpeedSetting(&setting);
    QCOMPARE(game.session.race.Pace().Speed(), RaceSpeed::Normal);
    QCOMPARE(game.session.race.view.lblSpeed.text, std::string("速度：1×"));
  }
}

// The race as a screen reader hears it: the commentary text has the keyboard and receives, as
// inserted text, every line the announcer's strip shows (as paddock-sim's race log prints
// them) and then the result list; the race's own keys work from it.
void RaceWindowTest::TheCallsComeInAsTextForAScreenReader() {
  // The same race followed as text alone, as the race log does.
  QStringList logged;
  {
    ExhibitionGame game;
    RaceViewShow log(game.platform.platform(), BlankCanvas(), nullptr);
    LogCommentary(log, [&](const std::string& line) { logged << QString::fromStdString(line); });
    game.session.race.SetShow(&log);
    game.session.race.SetVisible(true);
    game.session.race.Activate();
    game.session.race.SetShow(nullptr);
  }
  QStringList calls, results;
  for (const QString& line : logged) {
    if (line.startsWith(QStringLiteral("result│"))) {
      if (line.size() > 7) results << line.mid(7);
    } else if (line.startsWith(QStringLiteral("│")) && line.size() > 1) {
      if (!calls.contains(line.mid(1))) calls << line.mid(1);
    }
  }
  QVERIFY(calls.size() > 20);
  QVERIFY(results.size() > 8);

  ExhibitionGame game;
  RaceWindow window(game.session.race, game.platform.platform(), nullptr);
  window.QWidget::show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget(), &window.commentary());
  // What a screen reader reads of the text, each time the race draws.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&window.commentary());
  QVERIFY(reader != nullptr && reader->textInterface() != nullptr);
  QCOMPARE(reader->role(), QAccessible::EditableText);
  QVERIFY(reader->state().readOnly);
  QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("実況"));
  std::set<int> lengthsRead;
  auto presentOnScreen = window.canvas().present;
  window.canvas().present = [&](Picture picture) {
    presentOnScreen(picture);
    lengthsRead.insert(reader->textInterface()->characterCount());
  };
  game.session.race.SetVisible(true);
  game.session.race.Activate();
  window.canvas().present = presentOnScreen;

  const QStringList text =
      window.commentary().toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Each call once, in the order first shown, then the result list.
  QStringList shownCalls = text.mid(0, text.size() - results.size());
  shownCalls.removeDuplicates();
  QCOMPARE(shownCalls, calls);
  QCOMPARE(text.mid(text.size() - results.size()), results);
  // The text grew call by call as the race went, not at its end.
  QVERIFY(lengthsRead.size() > 20);
  QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
           window.commentary().toPlainText());

  // The speed keys and Space reach the race through the text that has the keyboard.
  QTest::keyClick(&window.commentary(), Qt::Key_2);
  QCOMPARE(game.session.race.Pace().Speed(), RaceSpeed::Double);
}

}  // namespace pg

QTEST_MAIN(pg::RaceWindowTest)
#include "race_window_test.moc"
