/*
 * A modal dialog for the language, race speed and music settings kept in one settings file. Each
 * control starts from the stored value; OK stores all three and switches the language at once if
 * it changed, while Cancel closes without storing anything.
 */
#include "screens/qt/settings_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"
#include "platform/qt/user_settings.h"
#include "race/qt/settings_race_speed.h"

namespace pg {
namespace {

// The order here is the order of the speed selector's items; Store maps the chosen index back
// through this array.
constexpr std::array kSpeeds{RaceSpeed::Normal, RaceSpeed::Double, RaceSpeed::Quadruple};

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "cboLanguage",
         {QtText("SettingsWindow", "ゲームの言語です。すぐに切り替わります。"), "settings"});
  SetTip(window, "cboSpeed",
         {QtText("SettingsWindow", "レースを見る速さです。結果は変わりません。"), "settings"});
  SetTip(window, "chkMusic",
         {QtText("SettingsWindow", "レースの間、音楽を鳴らします。"), "settings"});
  SetTip(window, "lblNote",
         {QtText("SettingsWindow", "言語の変更はすぐに反映されます。"), "settings"});
  auto* buttons = window.findChild<QDialogButtonBox*>();
  SetTip(*buttons->button(QDialogButtonBox::Ok),
         {QtText("SettingsWindow", "選んだ設定を保存します。"), "settings"});
  SetTip(*buttons->button(QDialogButtonBox::Cancel),
         {QtText("SettingsWindow", "何も変えずに閉じます。"), "settings"});
  TipCaptionsLikeTheirFigures(window);
}

}  // namespace

SettingsWindow::SettingsWindow(QString file, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      file_(std::move(file)) {
  setObjectName(QStringLiteral("frmSettings"));
  Worded(this, QtText("SettingsWindow", "設定"));
  SetSpoken(*this, QtText("WindowName", "設定 — Paddock Glory Offline"));
  setFont(GameFont(9));

  language_ = new QComboBox(this);
  language_->setObjectName(QStringLiteral("cboLanguage"));
  // Each language is named in its own words, so that a player who reads only one finds it.
  language_->addItem(QStringLiteral("日本語"), QStringLiteral("ja"));
  language_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  // With no stored language, the language in use is shown.
  const Language language = LoadLanguageSetting(file_).value_or(CurrentLanguage());
  // Index 1 is English, matching the order the items were added; ChosenLanguage reads the index
  // the same way.
  language_->setCurrentIndex(language == Language::English ? 1 : 0);

  speed_ = new QComboBox(this);
  speed_->setObjectName(QStringLiteral("cboSpeed"));
  // Items read as each speed's factor followed by "×".
  for (RaceSpeed speed : kSpeeds) speed_->addItem(QStringLiteral("%1×").arg(Factor(speed)));
  // A speed that was never stored shows as normal.
  const RaceSpeed speed = SettingsRaceSpeed(file_).Load().value_or(RaceSpeed::Normal);
  // The item is the speed's position in kSpeeds: a stored Double selects index 1.
  speed_->setCurrentIndex(static_cast<int>(std::ranges::find(kSpeeds, speed) - kSpeeds.begin()));

  music_ = Worded(new QCheckBox(this), QtText("SettingsWindow", "レースの音楽を鳴らす"));
  music_->setObjectName(QStringLiteral("chkMusic"));
  music_->setChecked(LoadMusicSetting(file_));

  auto* form = new QFormLayout;
  // Each caption is its selector's buddy, which names the selector for a screen reader.
  for (auto [caption, selector] : {std::pair{QtText("SettingsWindow", "言語"), language_},
                                   std::pair{QtText("SettingsWindow", "レースの速さ"), speed_}}) {
    auto* label = Worded(new QLabel(this), caption);
    label->setBuddy(selector);
    form->addRow(label, selector);
  }
  // The music box takes a whole row of its own.
  form->addRow(music_);

  auto* note =
      Worded(new QLabel(this), QtText("SettingsWindow", "言語の変更はすぐに反映されます。"));
  note->setObjectName(QStringLiteral("lblNote"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // All three settings are stored first; the language is switched only when it differs from the
    // one in use, so an unchanged choice does not reword every window.
    Store();
    // The game speaks the chosen language at once: every window words itself again.
    if (ChosenLanguage() != CurrentLanguage()) UseLanguage(ChosenLanguage());
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);
  // The dialog keeps the size its layout needs and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Called after the button box exists, because TipControls looks it up among the dialog's
  // children.
  TipControls(*this);
}

Language SettingsWindow::ChosenLanguage() const {
  return language_->currentIndex() == 1 ? Language::English : Language::Japanese;
}

void SettingsWindow::changeEvent(QEvent* event) {
  // The dialog rewords its own texts when the language changes.
  if (event->type() == QEvent::LanguageChange) Reword(*this);
  QDialog::changeEvent(event);
}

void SettingsWindow::Store() {
  StoreLanguageSetting(file_, ChosenLanguage());
  SettingsRaceSpeed(file_).Store(kSpeeds[static_cast<std::size_t>(speed_->currentIndex())]);
  StoreMusicSetting(file_, music_->isChecked());
}

void OpenSettings(QWidget* owner) {
  // Runs modally on the stack; exec returns when the dialog closes, and the dialog is destroyed
  // when this function returns.
  SettingsWindow window(UserSettingsFile(), owner);
  window.exec();
}

}  // namespace pg
