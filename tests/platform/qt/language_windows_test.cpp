// The language in the windows: Qt's own buttons and the game's texts in the chosen language,
// and the settings window that keeps the player's choices.

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "core/language.h"
#include "core/texts.h"
#include "platform/qt/user_settings.h"
#include "race/qt/settings_race_speed.h"
#include "screens/qt/settings_window.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// A button's caption as the player reads it, without its mnemonic: "はい(&Y)" is "はい".
QString Caption(const QMessageBox& box, QMessageBox::StandardButton button) {
  QString text = box.button(button)->text();
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
  return text.remove(QLatin1Char('&'));
}

class LanguageWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseLanguage(Language::Japanese); }

  void qtButtonsSpeakTheGamesLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("captions");  // Yes, No, OK, Cancel
    QTest::newRow("ja") << Language::Japanese << QStringList{"はい", "いいえ", "OK", "キャンセル"};
    QTest::newRow("en") << Language::English << QStringList{"Yes", "No", "OK", "Cancel"};
  }
  void qtButtonsSpeakTheGamesLanguage() {
    QFETCH(Language, language);
    QFETCH(QStringList, captions);
    UseLanguage(language);
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const QStringList shown{Caption(box, QMessageBox::Yes), Caption(box, QMessageBox::No),
                            Caption(box, QMessageBox::Ok), Caption(box, QMessageBox::Cancel)};
    QCOMPARE(shown, captions);
  }

  void theGamesTextsSpeakTheChosenLanguage() {
    UseLanguage(Language::English);
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(Tr("SettingsWindow", "設定"), std::string("Settings"));
    // A text the translation does not know stays as written.
    QCOMPARE(Tr("SettingsWindow", "未知"), std::string("未知"));
    UseLanguage(Language::Japanese);
    QCOMPARE(Tr("SettingsWindow", "設定"), std::string("設定"));
  }

  void settingsWindowKeepsTheChoicesInTheConfiguration() {
    testing::TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "paddock-glory.conf").string());
    QCOMPARE(LoadLanguageSetting(file), std::optional<Language>());
    QCOMPARE(LoadMusicSetting(file), true);

    SettingsWindow window(file, nullptr);
    auto* language = window.findChild<QComboBox*>(QStringLiteral("cboLanguage"));
    auto* speed = window.findChild<QComboBox*>(QStringLiteral("cboSpeed"));
    auto* music = window.findChild<QCheckBox*>(QStringLiteral("chkMusic"));
    QVERIFY(language && speed && music);
    QCOMPARE(language->currentText(), QStringLiteral("日本語"));  // the running language
    language->setCurrentIndex(1);
    speed->setCurrentIndex(2);
    music->setChecked(false);
    window.Store();

    QCOMPARE(LoadLanguageSetting(file), std::optional<Language>(Language::English));
    QCOMPARE(SettingsRaceSpeed(file).Load(), std::optional<RaceSpeed>(RaceSpeed::Quadruple));
    QCOMPARE(LoadMusicSetting(file), false);

    // Opened again, the window shows what was kept.
    SettingsWindow again(file, nullptr);
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cboLanguage"))->currentText(),
             QStringLiteral("English"));
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cboSpeed"))->currentIndex(), 2);
    QCOMPARE(again.findChild<QCheckBox*>(QStringLiteral("chkMusic"))->isChecked(), false);
  }
};

}  // namespace
}  // namespace pg

QTEST_MAIN(pg::LanguageWindowsTest)
#include "language_windows_test.moc"
