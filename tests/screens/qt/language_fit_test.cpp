// Every window of the game as a player sees it, in English and in Japanese: in English no
// Japanese character is left, and in both languages every text fits its control.

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "core/language.h"
#include "core/latin_names.h"
#include "core/old_file.h"
#include "core/texts.h"
#include "screens/qt/settings_window.h"
#include "testing/qt/window_desk.h"

namespace pg {
namespace {

using testing::Child;
using Desk = testing::WindowDesk;

constexpr int kBlankPx = 4;

bool IsJapanese(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xFF00 && u <= 0xFFEF);
}

// What a window shows that a player could read: its title and each visible control's texts,
// with the width each text has.
struct Shown {
  QString where;
  QString text;
  int needed;
  int room;
};

std::vector<Shown> ShownTexts(QWidget& window) {
  QCoreApplication::processEvents();
  std::vector<Shown> shown{{window.objectName() + " title", window.windowTitle(), 0, 0}};
  auto widest = [](const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
      width = std::max(width, metrics.horizontalAdvance(line));
    return width;
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
    const int room = label->wordWrap() ? 1 << 20 : label->contentsRect().width();
    shown.push_back(
        {label->objectName(), label->text(), widest(label->fontMetrics(), label->text()), room});
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    // A check box draws its box before the text; a push button keeps a margin each side.
    const int decoration = qobject_cast<QPushButton*>(button) ? 6 : 20;
    shown.push_back({button->objectName(), text, widest(button->fontMetrics(), text) + decoration,
                     button->width()});
  }
  for (QListWidget* list : window.findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(&window)) continue;
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      shown.push_back(
          {list->objectName(), text, widest(list->fontMetrics(), text), list->viewport()->width()});
    }
  }
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (!combo->isVisibleTo(&window)) continue;
    for (int i = 0; i < combo->count(); ++i) {
      const QString text = combo->itemText(i);
      shown.push_back({combo->objectName(), text, widest(combo->fontMetrics(), text),
                       combo->view()->width() > 0 ? combo->width() : combo->width()});
    }
  }
  return shown;
}

// The names the history chart draws: its axes' titles and its legend.
QStringList ChartNames(const QChart& chart) {
  QStringList names;
  for (const QAbstractAxis* axis : chart.axes()) names << axis->titleText();
  for (QAbstractSeries* series : chart.series()) {
    names << series->name();
    if (auto* bars = qobject_cast<QBarSeries*>(series)) {
      for (const QBarSet* set : bars->barSets()) names << set->label();
    }
  }
  return names;
}

class LanguageFitTest : public QObject {
  Q_OBJECT

 private:
  // Checks one window in the running language: nothing Japanese in English (the settings'
  // language list names Japanese in its own words), and every text within its control.
  void Check(QWidget& window, const char* name) {
    QStringList faults;
    for (const Shown& s : ShownTexts(window)) {
      const bool ownName = s.where == QLatin1String("cboLanguage");
      if (language_ == Language::English && !ownName &&
          std::any_of(s.text.begin(), s.text.end(), IsJapanese)) {
        faults << QStringLiteral("Japanese in %1: \"%2\"").arg(s.where, s.text);
      }
      // Japanese glyphs advance further than they draw, so only Latin texts are measured in
      // Japanese; a text's last advance may pass its box by a few pixels of blank.
      const bool measured =
          language_ == Language::English || std::none_of(s.text.begin(), s.text.end(), IsJapanese);
      if (measured && s.needed > s.room + kBlankPx) {
        faults << QStringLiteral("%1 \"%2\" needs %3 px of %4")
                      .arg(s.where, s.text)
                      .arg(s.needed)
                      .arg(s.room);
      }
    }
    checked_ << QLatin1String(name);
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") +
                                          faults.join(QStringLiteral("; "))));
  }

  // A stable of every kind of row, the rivals' longest names among its horses.
  std::vector<HorseRecord> Stable() {
    std::vector<HorseRecord> horses;
    auto add = [&](const char* name, std::int16_t state, std::int16_t sex) {
      HorseRecord horse;
      horse.Id = static_cast<std::int16_t>(horses.size() + 1);
      horse.Name = name;
      horse.State = state;
      horse.Sex = sex;
      horse.Age = 3;
      horse.SP = 950;
      horse.ST = 870;
      horse.Weight = 12;
      horse.Races = 88;
      horse.Results = {12, 30, 20, 10};
      horse.Prize = 99999;
      horse.Command = 8;
      horses.push_back(horse);
    };
    add("ヨイヤミフラッシュ", state::kRacehorse, 1);
    add("ノハラノコモリウタ", state::kRacehorse, 0);
    add("シラナミダッシュ", 5, 0);  // a broodmare
    add(kUnnamed, state::kFoal, 1);
    return horses;
  }

  std::unique_ptr<Desk> desk_;
  Language language_ = Language::Japanese;
  QStringList checked_;

 private slots:
  void everyWindowReadsInItsLanguageAndFits_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("en") << Language::English;
    QTest::newRow("ja") << Language::Japanese;
  }
  void everyWindowReadsInItsLanguageAndFits() {
    QFETCH(Language, language);
    language_ = language;
    UseLanguage(language);
    desk_ = std::make_unique<Desk>();
    Desk& g = *desk_;
    g.session.game.state.Farm.Money = 123456;
    g.session.game.state.Farm.TotalPrize = 999999;
    g.session.game.state.Farm.Year = 12;

    g.session.game.Show(FormId::Title);
    Check(g.ui.title(), "TitleWindow");
    {
      SettingsWindow settings(QString::fromStdString((g.dir.path() / "conf").string()),
                              &g.ui.title());
      settings.show();
      Check(settings, "SettingsWindow");
    }

    g.OpenStable(Stable(), 16);
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName1"), Qt::LeftButton);
    Check(g.ui.main(), "MainWindow");

    // The dialogs over the stable, each checked while the player would read it.
    auto checkThenClose = [&](FormId form, QWidget& window) {
      g.windows.hands[form] = [&window, this, &g](Form& shown) {
        Check(window, FormName(shown.Id()));
        shown.SetVisible(false);
        g.qtWindows.Hide(shown);
      };
    };
    checkThenClose(FormId::FarmData, g.ui.farmData());
    checkThenClose(FormId::HorseData, g.ui.horseData());
    checkThenClose(FormId::History, g.ui.history());
    checkThenClose(FormId::Program, g.ui.program());
    checkThenClose(FormId::Service, g.ui.service());
    checkThenClose(FormId::Selling, g.ui.selling());
    checkThenClose(FormId::Name, g.ui.name());
    for (const char* menu : {"mnuFarmData", "mnuHorseData", "mnuHistory", "mnuProgram"}) {
      Child<QAction>(g.ui.main(), menu)->trigger();
    }
    // The stallion list, which the menu offers outside the covering month.
    g.session.main.MenuStallion();
    // Covering, with the odds of the foal, from the broodmare's row in May.
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName3"), Qt::LeftButton);
    g.windows.hands[FormId::Service] = [&](Form& shown) {
      g.session.service.SelectStallion(0);
      g.qtWindows.RefreshVisible();
      Check(g.ui.service(), "covering");
      shown.SetVisible(false);
      g.qtWindows.Hide(shown);
    };
    Child<QAction>(g.ui.main(), "mnuService")->trigger();
    g.windows.hands[FormId::Selling] = [&](Form& shown) {
      g.session.selling.SelectLine(0);
      g.qtWindows.RefreshVisible();
      Check(g.ui.selling(), "SellingWindow");
      shown.SetVisible(false);
      g.qtWindows.Hide(shown);
    };
    g.session.game.ShowModal(FormId::Selling, FormId::Main);
    g.session.game.ShowModal(FormId::Name, FormId::Main);

    // The exhibition: the stored horses and the distance dialog.
    for (const HorseRecord& horse : Stable()) StoreHorse(g.session.game, horse);
    g.session.game.Hide(FormId::Main);
    g.session.game.Show(FormId::Old);
    g.session.old.ClickStored(0);
    g.qtWindows.RefreshVisible();
    Check(g.ui.old(), "OldWindow");
    Check(g.ui.oldStart(), "OldStartWindow");
    Check(g.ui.race(), "RaceWindow");

    QCOMPARE(g.windows.stuck, std::vector<std::string>());
    for (const char* window :
         {"TitleWindow", "SettingsWindow", "MainWindow", "frmFarmData", "frmHorseData",
          "frmHistory", "frmProgram", "frmService", "covering", "SellingWindow", "frmName",
          "OldWindow", "OldStartWindow", "RaceWindow"}) {
      QVERIFY2(checked_.contains(QLatin1String(window)),
               qPrintable(QStringLiteral("%1 not checked; checked %2")
                              .arg(QLatin1String(window), checked_.join(QLatin1Char(',')))));
    }
    checked_.clear();
    desk_.reset();
    UseLanguage(Language::Japanese);
  }

  // The player changes the language in the settings window while every window of the game
  // exists and holds what it showed: each reads in the new language at once, and going back
  // brings each text back as it was.
  void everyWindowFollowsALiveChangeOfLanguage_data() {
    QTest::addColumn<Language>("from");
    QTest::addColumn<Language>("to");
    QTest::newRow("ja to en") << Language::Japanese << Language::English;
    QTest::newRow("en to ja") << Language::English << Language::Japanese;
  }
  void everyWindowFollowsALiveChangeOfLanguage() {
    QFETCH(Language, from);
    QFETCH(Language, to);
    UseLanguage(from);
    desk_ = std::make_unique<Desk>();
    Desk& g = *desk_;
    g.session.game.state.Farm.Money = 123456;
    g.files.ReplaceAll(g.platform.paths.HistoryPath(), "1,6000,2000,8,1,0,0,1,2\r\n");
    g.OpenStable(Stable(), 16);
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName1"), Qt::LeftButton);

    // Each dialog shown once, with a line chosen where it has lines, then closed.
    auto close = [&g](Form& shown) {
      shown.SetVisible(false);
      g.qtWindows.Hide(shown);
    };
    for (FormId form : {FormId::FarmData, FormId::HorseData, FormId::History, FormId::Program,
                        FormId::Backup, FormId::Name}) {
      g.windows.hands[form] = close;
    }
    for (const char* menu :
         {"mnuFarmData", "mnuHorseData", "mnuHistory", "mnuProgram", "mnuBackup"}) {
      Child<QAction>(g.ui.main(), menu)->trigger();
    }
    g.session.game.ShowModal(FormId::Name, FormId::Main);
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName3"), Qt::LeftButton);
    g.windows.hands[FormId::Service] = [&](Form& shown) {
      g.session.service.SelectStallion(0);
      g.qtWindows.RefreshVisible();
      close(shown);
    };
    Child<QAction>(g.ui.main(), "mnuService")->trigger();
    g.windows.hands[FormId::Selling] = [&](Form& shown) {
      g.session.selling.SelectLine(0);
      g.qtWindows.RefreshVisible();
      close(shown);
    };
    g.session.game.ShowModal(FormId::Selling, FormId::Main);
    for (const HorseRecord& horse : Stable()) StoreHorse(g.session.game, horse);
    g.session.game.Hide(FormId::Main);
    g.session.game.Show(FormId::Old);
    g.session.old.ClickStored(0);
    g.session.old.ClickEnter();
    g.qtWindows.RefreshVisible();

    SettingsWindow settings(QString::fromStdString((g.dir.path() / "conf").string()), nullptr);
    settings.show();
    const std::map<const char*, QWidget*> windows = {{"TitleWindow", &g.ui.title()},
                                                     {"SettingsWindow", &settings},
                                                     {"MainWindow", &g.ui.main()},
                                                     {"frmFarmData", &g.ui.farmData()},
                                                     {"frmHorseData", &g.ui.horseData()},
                                                     {"frmHistory", &g.ui.history()},
                                                     {"frmProgram", &g.ui.program()},
                                                     {"frmBackup", &g.ui.backup()},
                                                     {"frmService", &g.ui.service()},
                                                     {"SellingWindow", &g.ui.selling()},
                                                     {"frmName", &g.ui.name()},
                                                     {"OldWindow", &g.ui.old()},
                                                     {"OldStartWindow", &g.ui.oldStart()},
                                                     {"RaceWindow", &g.ui.race()},
                                                     {"frmMsg", &g.ui.msg()}};
    auto texts = [](QWidget& window) {
      QStringList all;
      for (const Shown& s : ShownTexts(window)) all << s.where + QStringLiteral(": ") + s.text;
      return all;
    };
    // Each window holds its form's view, as when it last showed.
    std::map<const char*, QStringList> before;
    for (const auto& [name, window] : windows) {
      if (auto* shown = dynamic_cast<GameWindow*>(window)) shown->Refresh();
      before[name] = texts(*window);
    }
    const QStringList chartBefore = ChartNames(*g.ui.history().chart());
    QVERIFY(!chartBefore.isEmpty());

    Child<QComboBox>(settings, "cboLanguage")->setCurrentIndex(to == Language::English ? 1 : 0);
    settings.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(CurrentLanguage(), to);
    language_ = to;
    for (const auto& [name, window] : windows) {
      // A hidden window lays its texts out when it shows again.
      const bool hidden = !window->isVisible();
      window->show();
      Check(*window, name);
      if (hidden) window->hide();
    }
    // The stable's names and figures, from its form, read in the new language too.
    QCOMPARE(Child<QPushButton>(g.ui.main(), "cmdName1")->text(),
             QString::fromStdString(ShownName("ヨイヤミフラッシュ")));
    QCOMPARE(testing::Text(g.ui.main(), "lblMoney"), QString::fromStdString(MoneyText(123456)));
    const QString chart = ChartNames(*g.ui.history().chart()).join(QLatin1Char('|'));
    QCOMPARE(std::any_of(chart.begin(), chart.end(), IsJapanese), to == Language::Japanese);

    UseLanguage(from);
    for (const auto& [name, window] : windows) {
      QVERIFY2(texts(*window) == before[name],
               qPrintable(QLatin1String(name) + QStringLiteral(": ") +
                          texts(*window).join(QLatin1Char('|')) + QStringLiteral(" / ") +
                          before[name].join(QLatin1Char('|'))));
    }
    QCOMPARE(ChartNames(*g.ui.history().chart()), chartBefore);
    QCOMPARE(g.windows.stuck, std::vector<std::string>());
    checked_.clear();
    desk_.reset();
    UseLanguage(Language::Japanese);
  }
};

}  // namespace
}  // namespace pg

QTEST_MAIN(pg::LanguageFitTest)
#include "language_fit_test.moc"
