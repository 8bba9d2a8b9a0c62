// The manual as a player reaches it: both languages have the same sections, every link lands on
// one, every window has its own; F1 opens it at the section of the window in use, also over a
// window that waits for the player, and the title's button and the stable's menu open it too.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include "core/language.h"
#include "screens/qt/help_window.h"
#include "testing/qt/manual_anchors.h"
#include "testing/qt/window_desk.h"

namespace pg {
namespace {

using testing::Child;
using Desk = testing::WindowDesk;

constexpr std::array kLanguages{Language::Japanese, Language::English};

std::vector<HorseRecord> OneRacehorse() {
  HorseRecord horse;
  horse.Id = 1;
  horse.Name = "ヨイヤミフラッシュ";
  horse.State = state::kRacehorse;
  horse.Age = 3;
  horse.SP = 300;
  horse.ST = 300;
  return {horse};
}

// Whether the player can use the manual now: it shows, and no window that waits for the player
// blocks it (a window waiting holds every other window but its own children).
bool Usable(const HelpWindow& help) {
  const QWidget* waiting = QApplication::activeModalWidget();
  const QWidget* owner = &help;
  while (owner != nullptr && owner != waiting) owner = owner->parentWidget();
  return help.isVisible() && owner == waiting;
}

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void manualsHaveTheSameSectionsAndEveryLinkLandsOnOne() {
    const QSet<QString> japanese = testing::ManualAnchors(Language::Japanese);
    QVERIFY(japanese.contains(QStringLiteral("contents")));
    QCOMPARE(testing::ManualAnchors(Language::English), japanese);
    for (const Language language : kLanguages) {
      const QSet<QString> sections = testing::ManualAnchors(language);
      const QStringList links = testing::ManualLinks(language);
      QVERIFY(!links.isEmpty());
      for (const QString& link : links) {
        QVERIFY2(link.startsWith(QLatin1Char('#')) && sections.contains(link.mid(1)),
                 qPrintable(QStringLiteral("link %1 lands on no section").arg(link)));
      }
      // Every section is reached from somewhere: none is lost to a reader who follows links.
      for (const QString& section : sections) {
        QVERIFY2(section == QLatin1String("contents") || links.contains(QLatin1Char('#') + section),
                 qPrintable(QStringLiteral("no link to %1").arg(section)));
      }
      for (std::size_t form = 0; form < static_cast<std::size_t>(FormId::Count); ++form) {
        const QString topic = HelpTopic(static_cast<FormId>(form));
        QVERIFY2(sections.contains(topic),
                 qPrintable(QStringLiteral("%1 has no section %2")
                                .arg(QLatin1String(FormName(static_cast<FormId>(form))), topic)));
      }
      QVERIFY(sections.contains(QStringLiteral("settings")));
    }
  }

  // F1 from the stable, from dialogs waiting over it (one with the keys in its text box), and
  // from the title.
  void f1OpensTheSectionOfTheWindowInUse() {
    UseLanguage(Language::Japanese);
    Desk g;
    g.OpenStable(OneRacehorse(), 16);
    QTest::keyClick(&g.ui.main(), Qt::Key_F1);
    QVERIFY(ShownHelp() != nullptr);
    QCOMPARE(ShownHelp()->Topic(), QStringLiteral("stable"));
    QVERIFY(Usable(*ShownHelp()));

    struct Opened {
      QString topic;
      bool usable = false;
    };
    std::map<FormId, Opened> opened;
    auto pressF1In = [&](QWidget& where, FormId form) {
      return [&, form](Form& shown) {
        QTest::keyClick(&where, Qt::Key_F1);
        if (const HelpWindow* help = ShownHelp()) opened[form] = {help->Topic(), Usable(*help)};
        shown.SetVisible(false);
        g.qtWindows.Hide(shown);
      };
    };
    g.windows.hands[FormId::Program] = pressF1In(g.ui.program(), FormId::Program);
    g.windows.hands[FormId::FarmData] = pressF1In(g.ui.farmData(), FormId::FarmData);
    g.windows.hands[FormId::Name] =
        pressF1In(*Child<QLineEdit>(g.ui.name(), "txtName"), FormId::Name);
    Child<QAction>(g.ui.main(), "mnuProgram")->trigger();
    Child<QAction>(g.ui.main(), "mnuFarmData")->trigger();
    g.session.game.ShowModal(FormId::Name, FormId::Main);
    const std::map<FormId, QString> sections = {{FormId::Program, QStringLiteral("calendar")},
                                                {FormId::FarmData, QStringLiteral("farm-record")},
                                                {FormId::Name, QStringLiteral("naming")}};
    for (const auto& [form, section] : sections) {
      QVERIFY2(opened.contains(form), FormName(form));
      QCOMPARE(opened[form].topic, section);
      QVERIFY2(opened[form].usable, FormName(form));
    }
    QCOMPARE(g.windows.stuck, std::vector<std::string>());

    g.session.game.Hide(FormId::Main);
    g.session.game.Show(FormId::Title);
    QTest::keyClick(&g.ui.title(), Qt::Key_F1);
    QCOMPARE(ShownHelp()->Topic(), QStringLiteral("title"));
    ShownHelp()->close();
  }

  void theTitleAndTheStableOpenTheManual() {
    UseLanguage(Language::Japanese);
    Desk g;
    g.session.game.Show(FormId::Title);
    Child<QPushButton>(g.ui.title(), "cmdHelp")->click();
    QVERIFY(ShownHelp() != nullptr && ShownHelp()->isVisible());
    QCOMPARE(ShownHelp()->Topic(), QStringLiteral("title"));
    ShownHelp()->close();

    g.OpenStable(OneRacehorse(), 16);
    Child<QAction>(g.ui.main(), "mnuHelpContents")->trigger();
    QVERIFY(ShownHelp()->isVisible());
    QCOMPARE(ShownHelp()->Topic(), QStringLiteral("contents"));
    Child<QAction>(g.ui.main(), "mnuHelpStable")->trigger();
    QCOMPARE(ShownHelp()->Topic(), QStringLiteral("stable"));
    QTest::keyClick(ShownHelp(), Qt::Key_Escape);
    QVERIFY(!ShownHelp()->isVisible());
  }

  // The manual speaks the running language, and follows a change of it at the same section.
  void theManualSpeaksTheRunningLanguage() {
    UseLanguage(Language::Japanese);
    HelpWindow& help = OpenHelp(QStringLiteral("fatigue"));
    auto* text = help.findChild<QTextBrowser*>();
    QVERIFY(text->source().path().endsWith(QStringLiteral("manual_ja.html")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("疲れ")));
    UseLanguage(Language::English);
    QCoreApplication::processEvents();
    QVERIFY(text->source().path().endsWith(QStringLiteral("manual_en.html")));
    QCOMPARE(help.Topic(), QStringLiteral("fatigue"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Fatigue")));
    UseLanguage(Language::Japanese);
    help.close();
  }
};

}  // namespace
}  // namespace pg

QTEST_MAIN(pg::HelpTest)
#include "help_test.moc"
