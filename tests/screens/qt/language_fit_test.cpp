// Every window of the game as a player sees it, in English and in Japanese: in English no
// Japanese character is left, and in both languages every text fits its control. The texts
// drawn on the race's pictures and in the trainer's box are checked at their widest, with the
// widest names a horse can have.

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "core/language.h"
#include "core/latin_names.h"
#include "core/race_names.h"
#include "core/texts.h"
#include "platform/qt/tool_tips.h"
#include "race/commentary.h"
#include "race/qt/race_canvas.h"
#include "screens/qt/settings_window.h"
#include "screens/stable_texts.h"
#include "testing/bundled_names.h"
#include "testing/qt/manual_anchors.h"
#include "testing/qt/window_desk.h"
#include "testing/stored_horses.h"

namespace pg {
namespace {

using testing::Child;
using Desk = testing::WindowDesk;

constexpr int kBlankPx = 4;

// The widest spelling a name can have: nine kana, each of the widest three letters.
constexpr const char* kWidestName = "ヱヱヱヱヱヱヱヱヱ";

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
  bool cut = false;  // shortened by Qt for want of room
};

// The texts a chart draws; Qt cuts a text it has no room for short with "...".
void AddChartTexts(QChartView& view, std::vector<Shown>& shown) {
  for (QGraphicsItem* item : view.scene()->items()) {
    QString text;
    if (const auto* rich = dynamic_cast<QGraphicsTextItem*>(item)) {
      text = rich->toPlainText();
    } else if (const auto* plain = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
      text = plain->text();
    }
    if (!item->isVisible() || text.isEmpty()) continue;
    const bool cut = text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026));
    shown.push_back({view.objectName(), text, 0, 0, cut});
  }
}

// A menu opens as wide as its widest item; only the bar must hold its titles.
void AddMenuTexts(QWidget& window, std::vector<Shown>& shown) {
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    QStringList titles;
    for (QAction* title : bar->actions()) {
      titles << title->text();
      for (QAction* item : title->menu()->actions()) {
        if (!item->isSeparator()) shown.push_back({item->objectName(), item->text(), 0, 0});
      }
    }
    shown.push_back({QStringLiteral("menu bar"), titles.join(QLatin1Char(' ')),
                     bar->sizeHint().width(), window.width()});
  }
  // A text box's own menu, which Qt's translation words.
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    if (!edit->isVisibleTo(&window)) continue;
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator()) shown.push_back({edit->objectName(), item->text(), 0, 0});
    }
  }
}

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
      const QListWidgetItem* line = list->item(i);
      // Only the widest name a horse can have may take a smaller font than the list's.
      const bool widestName = line->text().contains(QString::fromStdString(ShownName(kWidestName)));
      const QFont font =
          widestName && line->data(Qt::FontRole).isValid() ? line->font() : list->font();
      shown.push_back({list->objectName(), line->text(), widest(QFontMetrics(font), line->text()),
                       list->viewport()->width()});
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
  for (QChartView* chart : window.findChildren<QChartView*>()) {
    if (chart->isVisibleTo(&window)) AddChartTexts(*chart, shown);
  }
  AddMenuTexts(window, shown);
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

// The controls a player reads or uses: every one explains itself on its tooltip (which is also
// what a screen reader reads as its description). The parts Qt builds inside a control (a list's
// scroll bars, a combo box's own list) are the control's.
bool IsControl(QWidget& widget) {
  QWidget* parent = widget.parentWidget();
  if (qobject_cast<QComboBox*>(parent) != nullptr || qobject_cast<QAbstractScrollArea*>(parent))
    return false;
  if (auto* label = qobject_cast<QLabel*>(&widget)) return !label->text().isEmpty();
  return qobject_cast<QAbstractButton*>(&widget) || qobject_cast<QComboBox*>(&widget) ||
         qobject_cast<QAbstractItemView*>(&widget) || qobject_cast<QLineEdit*>(&widget) ||
         qobject_cast<QProgressBar*>(&widget) || qobject_cast<QGraphicsView*>(&widget) ||
         qobject_cast<QTextEdit*>(&widget) || widget.objectName() == QLatin1String("PicMsg") ||
         dynamic_cast<PictureBox*>(&widget) != nullptr;
}

// Every visible control of `window` without a tooltip in the running language, or whose tip
// names no section of that language's manual.
QStringList Untipped(QWidget& window, Language language) {
  const QSet<QString> sections = testing::ManualAnchors(language);
  QStringList faults;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || !IsControl(*control)) continue;
    const QString name =
        control->objectName().isEmpty()
            ? QLatin1String(control->metaObject()->className()) +
                  QStringLiteral(" \"%1\"").arg(qobject_cast<QLabel*>(control)
                                                    ? qobject_cast<QLabel*>(control)->text()
                                                    : QString())
            : control->objectName();
    const QString tip = control->toolTip();
    if (tip.isEmpty()) {
      faults << QStringLiteral("%1 has no tooltip").arg(name);
    } else if (language == Language::English && std::any_of(tip.begin(), tip.end(), IsJapanese)) {
      faults << QStringLiteral("tooltip of %1 in Japanese: %2").arg(name, tip);
    } else if (!sections.contains(TipTopic(*control))) {
      faults << QStringLiteral("tooltip of %1 names no section of the manual: \"%2\"")
                    .arg(name, TipTopic(*control));
    }
  }
  return faults;
}

class LanguageFitTest : public QObject {
  Q_OBJECT

 private:
  // Checks one window in the running language: nothing Japanese in English (the settings'
  // language list names Japanese in its own words), and every text within its control.
  // Every control explains itself there, too.
  void Check(QWidget& window, const char* name) {
    const std::vector<Shown> shown = ShownTexts(window);
    const QStringList untipped = Untipped(window, language_);
    QVERIFY2(untipped.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") +
                                            untipped.join(QStringLiteral("; "))));
    CheckShown(shown, name);
  }

  void CheckShown(const std::vector<Shown>& shown, const char* name) {
    QStringList faults;
    for (const Shown& s : shown) {
      const bool ownName = s.where == QLatin1String("cboLanguage");
      if (language_ == Language::English && !ownName &&
          std::any_of(s.text.begin(), s.text.end(), IsJapanese)) {
        faults << QStringLiteral("Japanese in %1: \"%2\"").arg(s.where, s.text);
      }
      // Japanese glyphs advance further than they draw, so only Latin texts are measured in
      // Japanese; a text's last advance may pass its box by a few pixels of blank.
      const bool measured =
          language_ == Language::English || std::none_of(s.text.begin(), s.text.end(), IsJapanese);
      if (s.cut) faults << QStringLiteral("%1 \"%2\" cut short").arg(s.where, s.text);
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
    add(kWidestName, state::kRacehorse, 0);
    return horses;
  }

  // The bundled names that run widest in `font`, after the widest a name can have: a field.
  static std::vector<std::string> WidestNames(const QFont& font) {
    std::vector<std::string> names = testing::BundledHorseNames();
    const QFontMetrics metrics(font);
    std::ranges::sort(names, std::greater<>(), [&](const std::string& name) {
      return metrics.horizontalAdvance(QString::fromStdString(ShownName(name)));
    });
    names.resize(kRunners - 1);
    names.insert(names.begin(), kWidestName);
    return names;
  }

  std::string WidestRaceName(const QFont& font) const {
    const QFontMetrics metrics(font);
    std::string widest = ShownRaceName(kExhibitionRaceName);
    auto width = [&](const std::string& name) {
      return metrics.horizontalAdvance(QString::fromStdString(name));
    };
    for (const auto& slot : desk_->session.game.state.Program) {
      for (const ProgramEntry& race : slot) {
        const std::string name = ShownRaceName(race.Name);
        if (width(name) > width(widest)) widest = name;
      }
    }
    return widest;
  }

  // Every race of the calendar by name in each label that names a race.
  void CheckRaceNames(std::initializer_list<QLabel*> labels) {
    std::set<std::string> names{ShownRaceName(kExhibitionRaceName)};
    for (const auto& slot : desk_->session.game.state.Program) {
      for (const ProgramEntry& race : slot) names.insert(ShownRaceName(race.Name));
    }
    std::vector<Shown> shown;
    for (QLabel* label : labels) {
      for (const std::string& name : names) {
        const QString text = QString::fromStdString(name);
        shown.push_back({label->objectName(), text, label->fontMetrics().horizontalAdvance(text),
                         label->contentsRect().width()});
      }
    }
    CheckShown(shown, "race names");
  }

  // The race's pictures: each runner's label beside the camera runner, every call of the
  // announcer with the widest names and race name, and the result list.
  void CheckRacePictures() {
    QImage race(kViewWidth, kRaceViewHeight, QImage::Format_RGB32);
    QImage radar(kViewWidth, kRadarHeight, QImage::Format_RGB32);
    QImage msg(kViewWidth, kMsgHeight, QImage::Format_RGB32);
    const ImageCanvas canvas(race, radar, msg);
    std::vector<Shown> shown;
    auto add = [&](const char* where, Picture picture, const DrawList& ops) {
      const QFontMetrics metrics(canvas.Font(picture));
      for (const DrawOp& op : ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (text == nullptr || text->text.empty()) continue;
        const QString drawn = QString::fromStdString(text->text);
        shown.push_back(
            {QLatin1String(where), drawn, metrics.horizontalAdvance(drawn), kViewWidth - text->x});
      }
    };
    const std::vector<std::string> names = WidestNames(canvas.Font(Picture::Msg));
    constexpr std::int32_t kCamera = 100000;
    RunnerTable runners{};
    RunnerNames shownNames;
    Standing field;
    for (std::size_t gate = 1; gate <= kRunners; ++gate) {
      runners[gate].Name = names[gate - 1];
      runners[gate].Remaining = kCamera;
      shownNames[gate] = ShownName(names[gate - 1]);
      field.names[gate] = shownNames[gate];
    }
    add("picRace", Picture::Race, RaceViewOps(kCamera, 20, runners, shownNames, 0));

    // Every phrase and connective: the gaps reach each band of the calls, and the variants and
    // the late start each choice.
    const std::string raceName = WidestRaceName(canvas.Font(Picture::Msg));
    Commentary commentary;
    std::set<std::string> calls;
    auto note = [&] {
      for (int n = 1; n <= kMsgLines; ++n) calls.insert(commentary.Line(n));
    };
    constexpr std::int32_t kGaps[] = {500, 1500, 3000, 5000, 8000, 12000, 19999, 25000};
    for (const std::int32_t lead : kGaps) {
      for (const std::int32_t rest : kGaps) {
        field.gaps.fill(rest);
        field.gaps[1] = lead;
        for (int variant = 0; variant <= 2; ++variant) {
          commentary.WriteIntroduction(12, raceName, 36, shownNames);
          note();
          commentary.WriteStart();
          commentary.AnnounceLateStart(field.names[1], true);
          note();
          commentary.AnnounceLateStart(field.names[2], false);
          commentary.WriteFirstLeader(field);
          commentary.WriteLeaderLine(field, variant % 2);
          note();
          for (const bool late : {false, true}) {
            for (int line : {6, 18, 20, 27})
              commentary.WriteHomeTurn(line, field, late, variant % 2);
            note();
          }
          for (int line : {6, 10}) commentary.WriteStretch(line, field, variant);
          note();
        }
      }
    }
    for (const std::string& call : calls)
      add("picMsg", Picture::Msg, StripLinesOps({call, "", ""}));
    const std::array<std::int16_t, kRunners + 1> placing{0, 1, 2, 3, 4, 5, 6, 7, 8};
    add("picRace result", Picture::Race,
        ResultListOps(commentary.WriteResult(12, raceName, placing, shownNames)));
    CheckShown(shown, "race pictures");
  }

  // The trainer's box in the stable, with everything he says of a horse.
  void CheckTrainerBox(QWidget& box) {
    std::vector<HorseRecord> horses;
    for (const std::int16_t reason : {away::kNone, away::kPasture, away::kResting,
                                      away::kForcedRest, away::kInjured, away::kHealing}) {
      HorseRecord& horse = horses.emplace_back();
      horse.AwayWeeks = 52;
      horse.AwayReason = reason;
    }
    for (const std::int16_t fatigue : {90, 120}) horses.emplace_back().Fatigue = fatigue;
    for (const std::int16_t weight : {-1, 3, 8, 12}) horses.emplace_back().Weight = weight;
    std::vector<Shown> shown;
    const QFontMetrics metrics(box.font());
    for (const HorseRecord& horse : horses) {
      const auto lines = TrainerComment(horse);
      QVERIFY(lines.has_value());
      // The box draws its first line 20 px in and the others 25 px, inside its border.
      for (std::size_t i = 0; i < lines->size(); ++i) {
        const QString line = QString::fromStdString((*lines)[i]);
        shown.push_back({box.objectName(), line, metrics.horizontalAdvance(line),
                         box.width() - (i == 0 ? 20 : 25) - 1});
      }
    }
    CheckShown(shown, "trainer");
  }

  // Twelve years of history, with figures of the widest kind, and backups of every kind.
  void WriteHistoryAndBackups() {
    Desk& g = *desk_;
    std::vector<YearRecord> years;
    for (std::int16_t year = 1; year <= 12; ++year) {
      years.push_back({.Year = year,
                       .Money = -99999 + 30000 * year,
                       .TotalPrize = 99999 * year,
                       .Checklist = static_cast<std::int16_t>(2 * year - 1)});
    }
    std::ofstream(g.platform.paths.HistoryPath(), std::ios::binary)
        << HistoryFileBytes(years, "History.txt");
    WriteBackup(g.files, g.platform.paths, YearFolderName(12));
    WriteBackup(g.files, g.platform.paths, "BeforeRestore-20261214-103402");
    const std::filesystem::path damaged = g.platform.paths.BackupDir() / YearFolderName(11);
    std::filesystem::create_directories(damaged);
    std::ofstream(damaged / "Farm.txt") << "?";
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
    {
      HelpWindow& help = OpenHelp(QStringLiteral("stable"));
      Check(help, "HelpWindow");
      help.close();
    }

    g.OpenStable(Stable(), 16);
    WriteHistoryAndBackups();
    QTest::mouseClick(Child<QPushButton>(g.ui.main(), "cmdName5"), Qt::LeftButton);
    Check(g.ui.main(), "MainWindow");
    CheckTrainerBox(*Child<QWidget>(g.ui.main(), "PicMsg"));
    CheckRacePictures();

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
    checkThenClose(FormId::Backup, g.ui.backup());
    checkThenClose(FormId::Overview, g.ui.overview());
    for (const char* menu :
         {"mnuFarmData", "mnuHorseData", "mnuHistory", "mnuProgram", "mnuBackup"}) {
      Child<QAction>(g.ui.main(), menu)->trigger();
    }
    Child<QAction>(g.ui.main(), "mnuOverview")->trigger();
    // The calendar by month, from the calendar, with this week's first race chosen for entry.
    g.windows.hands[FormId::Program] = [&](Form& shown) {
      g.session.program.ClickMonth();
      shown.SetVisible(false);
      g.qtWindows.Hide(shown);
    };
    g.windows.hands[FormId::Month] = [&](Form& shown) {
      g.session.month.SelectRace(0);
      g.qtWindows.RefreshVisible();
      Check(g.ui.month(), FormName(shown.Id()));
      shown.SetVisible(false);
      g.qtWindows.Hide(shown);
    };
    Child<QAction>(g.ui.main(), "mnuProgram")->trigger();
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
    for (const HorseRecord& horse : Stable()) testing::StoreHorse(g.session.game, horse);
    g.session.game.Hide(FormId::Main);
    g.session.game.Show(FormId::Old);
    g.session.old.ClickStored(4);
    g.session.old.ClickEnter();
    g.qtWindows.RefreshVisible();
    Check(g.ui.old(), "OldWindow");
    Check(g.ui.oldStart(), "OldStartWindow");
    Check(g.ui.race(), "RaceWindow");
    // The labels a race of the stable adds along the top, with figures of a long game.
    RaceView& top = g.session.race.view;
    top.lblYear.text = top.lblMonth.text = "12";
    top.lblWeek.text = "4";
    top.lblMoney.text = WholeMoneyText(g.session.game.state.Farm.Money);
    top.lblRaceNumber.text = Fill(Tr("RaceWindow", "レース%1："), {"3"});
    top.lblRaceName.text = "?";
    g.ui.race().Refresh();
    Check(g.ui.race(), "RaceWindow of the stable");
    const QList<QLabel*> raceLabels = g.ui.race().findChildren<QLabel*>();
    const auto raceName = std::ranges::find(raceLabels, QStringLiteral("?"), &QLabel::text);
    QVERIFY(raceName != raceLabels.end());
    CheckRaceNames({*raceName, Child<QLabel>(g.ui.main(), "lblRaceName1")});

    QCOMPARE(g.windows.stuck, std::vector<std::string>());
    for (const char* window : {"TitleWindow",
                               "SettingsWindow",
                               "HelpWindow",
                               "MainWindow",
                               "frmFarmData",
                               "frmHorseData",
                               "frmHistory",
                               "frmProgram",
                               "frmService",
                               "covering",
                               "SellingWindow",
                               "frmName",
                               "frmBackup",
                               "OldWindow",
                               "OldStartWindow",
                               "RaceWindow",
                               "RaceWindow of the stable",
                               "race names",
                               "trainer",
                               "race pictures"}) {
      QVERIFY2(checked_.contains(QLatin1String(window)),
               qPrintable(QStringLiteral("%1 not checked; checked %2")
                              .arg(QLatin1String(window), checked_.join(QLatin1Char(',')))));
    }
    QVERIFY(checked_.contains(QStringLiteral("frmOverview")));
    QVERIFY(checked_.contains(QStringLiteral("frmMonth")));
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
                        FormId::Backup, FormId::Name, FormId::Overview}) {
      g.windows.hands[form] = close;
    }
    for (const char* menu :
         {"mnuFarmData", "mnuHorseData", "mnuHistory", "mnuProgram", "mnuBackup"}) {
      Child<QAction>(g.ui.main(), menu)->trigger();
    }
    Child<QAction>(g.ui.main(), "mnuOverview")->trigger();
    g.windows.hands[FormId::Program] = [&](Form& shown) {
      g.session.program.ClickMonth();
      close(shown);
    };
    g.windows.hands[FormId::Month] = [&](Form& shown) {
      g.session.month.SelectRace(1);
      g.qtWindows.RefreshVisible();
      close(shown);
    };
    Child<QAction>(g.ui.main(), "mnuProgram")->trigger();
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
    for (const HorseRecord& horse : Stable()) testing::StoreHorse(g.session.game, horse);
    g.session.game.Hide(FormId::Main);
    g.session.game.Show(FormId::Old);
    g.session.old.ClickStored(0);
    g.session.old.ClickEnter();
    g.qtWindows.RefreshVisible();

    SettingsWindow settings(QString::fromStdString((g.dir.path() / "conf").string()), nullptr);
    settings.show();
    const QPointer<HelpWindow> help = &OpenHelp(QStringLiteral("contents"));
    const std::map<const char*, QWidget*> windows = {
        {"TitleWindow", &g.ui.title()},     {"SettingsWindow", &settings},
        {"HelpWindow", help.data()},        {"MainWindow", &g.ui.main()},
        {"frmFarmData", &g.ui.farmData()},  {"frmHorseData", &g.ui.horseData()},
        {"frmHistory", &g.ui.history()},    {"frmProgram", &g.ui.program()},
        {"frmBackup", &g.ui.backup()},      {"frmService", &g.ui.service()},
        {"SellingWindow", &g.ui.selling()}, {"frmName", &g.ui.name()},
        {"OldWindow", &g.ui.old()},         {"OldStartWindow", &g.ui.oldStart()},
        {"RaceWindow", &g.ui.race()},       {"frmMsg", &g.ui.msg()},
        {"frmOverview", &g.ui.overview()},  {"frmMonth", &g.ui.month()}};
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
    help->close();
    checked_.clear();
    desk_.reset();
    UseLanguage(Language::Japanese);
  }
};

}  // namespace
}  // namespace pg

QTEST_MAIN(pg::LanguageFitTest)
#include "language_fit_test.moc"
