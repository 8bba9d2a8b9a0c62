#pragma once
// 設定: the player's preferences, the language, the race speed and the music, kept in the
// game's configuration file and never in a saved game. Reached from the title and from the
// 牧場メニュー; a new language speaks at once, in every window.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include "core/language.h"

namespace pg {

class SettingsWindow : public QDialog {
 public:
  // `file` is the configuration file (UserSettingsFile() in the game).
  SettingsWindow(QString file, QWidget* owner);

  // Stores the shown choices; the OK button's work.
  void Store();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Language ChosenLanguage() const;

  QString file_;
  QComboBox* language_{};
  QComboBox* speed_{};
  QCheckBox* music_{};
};

// Opens the settings window over `owner` and stores what the player confirms.
void OpenSettings(QWidget* owner);

}  // namespace pg
