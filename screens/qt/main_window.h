#pragma once
// The stable window frmMain: date and funds, this week's races, the trainer's comment, the
// selected horse's strip with its command selector, twelve stable rows and the menus.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "core/horse_record.h"
#include "platform/qt/game_window.h"
#include "screens/main_form.h"
#include "screens/play_until.h"

namespace pg {

// PicMsg: the trainer's words, drawn at fixed pixel positions.
class CommentBox : public QWidget {
 public:
  explicit CommentBox(QWidget* parent);
  void SetComment(bool shown, const std::array<std::string, 3>& lines);
  // The trainer's words as one text, for a screen reader.
  void Retranslate();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool shown_ = false;
  std::array<QString, 3> lines_;
};

class MainWindow : public GameWindow {
 public:
  MainWindow(MainForm& form, PlayUntil& playUntil);
  void Refresh() override;

  // Opens the settings window (設定) over this one.
  std::function<void()> openSettings;

 protected:
  // Drops the key events the stable must not take (see KeyGate) before any control sees them.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void CloseRequested() override {
    Command([this] { main_.ClickEnd(); });
  }

 private:
  struct Row {
    QPushButton* name = nullptr;
    QLabel* sex = nullptr;
    QLabel* age = nullptr;
    QLabel* command = nullptr;
  };

  // Runs a command of this window, unless a week advance is under way: its pauses let
  // events through, but no other command may start before the week is done.
  void Command(const std::function<void()>& handler);

  QWidget* BuildClientArea();
  void BuildMenus();
  // What each figure and control means, on its tooltip.
  void SetToolTips();
  // What a screen reader reads for the figures, rows and the week's news.
  void RefreshSpoken();
  void Retranslate() override;
  // Puts the keyboard where a player goes on from: the command selector, or else 次週に進む,
  // never the button that ends the game.
  void FocusSensibly();
  // Whether the control holding the focus is about to be hidden or disabled by the view (or
  // nothing holds it).
  bool FocusLeaves(const QWidget* held) const;
  // Gives the focus back to the control that had it before a menu opened, unless a window the
  // menu opened has the keyboard.
  void ReturnFromMenu();
  // Runs what a menu item does, then gives the focus back.
  void RunMenuItem(const std::function<void()>& item);
  // Plays weeks until one needs the player (at most `weeks`); Escape anywhere stops the run
  // after the week in play. Says by the week button why it stopped.
  void PlayWeeks(int weeks);
  void AskWeeksToPlay();

  MainForm& main_;
  PlayUntil& playUntil_;
  QLabel *year_{}, *month_{}, *week_{}, *money_{};
  std::array<QLabel*, kRaceSlots + 1> raceNames_{};
  CommentBox* comment_{};
  QLabel *horseName_{}, *horseSex_{}, *horseAge_{}, *price_{}, *races_{}, *wins_{}, *weight_{};
  QLabel *sp_{}, *st_{};
  QComboBox* command_{};
  std::array<Row, kMaxHorses + 1> rows_{};
  QPushButton *end_{}, *week_button_{};
  QAction *selling_{}, *service_{}, *stallion_{}, *changeName_{};
  bool keysWatched_ = false;
  // From a menu's opening until the player is back in this window.
  bool inMenu_ = false;
  bool runningMenuItem_ = false;
  QPointer<QWidget> menuFocus_;
};

}  // namespace pg
