#pragma once
// frmRace: the race window. It shows the race form's labels, and the race view, radar strip
// and commentary strip that the race draws through its show.

#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "core/key_repeats.h"
#include "core/platform.h"
#include "platform/qt/game_window.h"
#include "race/qt/race_canvas.h"
#include "race/qt/sound_effect_music.h"
#include "race/race_form.h"
#include "race/race_view_show.h"

namespace pg {

class RaceWindow : public GameWindow {
 public:
  RaceWindow(RaceForm& form, Platform& platform, QWidget* owner);
  ~RaceWindow() override;

  void Refresh() override;

  // The drawing seams, for tests and screenshots.
  ImageCanvas& canvas() { return canvas_; }
  const RaceViewShow& show() const { return show_; }
  PictureBox& raceView() { return *picRace_; }
  PictureBox& radar() { return *picRader_; }
  PictureBox& strip() { return *picMsg_; }
  // The race as called, line by line, then its result list: read-only text that holds the
  // focus, so that a screen reader speaks each call as it comes in.
  QPlainTextEdit& commentary() { return *commentary_; }

 protected:
  // 1, 2 and 4 choose the speed; Space and Escape skip the race, and pressed again (not held)
  // end the result's wait.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The commentary text keeps the arrows to read itself by; the race's own keys reach the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeControlRow();
  void MakeCommentary();

  struct LabelBinding {
    QLabel* label;
    const RaceLabel RaceView::*source;
  };

  RaceForm& race_;
  std::vector<LabelBinding> labels_;
  PictureBox* picRader_;
  PictureBox* picRace_;
  PictureBox* picMsg_;
  QPlainTextEdit* commentary_ = nullptr;
  QLabel* lblSpeed_ = nullptr;
  QButtonGroup speedButtons_;
  ImageCanvas canvas_;
  SoundEffectMusic music_;
  RaceViewShow show_;
  KeyRepeats repeats_;
};

}  // namespace pg
