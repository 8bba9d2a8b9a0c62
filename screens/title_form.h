#pragma once
// frmTitle, the first window: the raising mode, the exhibition races or quitting.

#include <array>

#include "core/form.h"
#include "core/game.h"

namespace pg {

enum class TitleMode { Raising = 0, Exhibition = 1, Quit = 2 };

// The colours of a mode label: the desktop's until it is first clicked; a click flashes it
// between white on black and black on white, ending on black on white.
enum class ModeColours { Desktop, WhiteOnBlack, BlackOnWhite };

struct TitleView {
  std::array<ModeColours, 3> colours{};  // lblMode(0..2)
};

class TitleForm : public Form {
 public:
  explicit TitleForm(Game& game) : Form(FormId::Title), game_(game) {}

  // A new visit to the title starts the race-entry check of the stable afresh.
  void Activate() override;

  // Click of lblMode(index): flashes the label, then starts the mode or quits.
  void ClickMode(TitleMode mode);
  // The window's close box: the farewell, then the end.
  void Close();

  TitleView view;

 private:
  void Flash(TitleMode mode);

  Game& game_;
  // Clicks that arrive while a label flashes are not taken: a second mode would start
  // inside the first.
  bool flashing_ = false;
};

}  // namespace pg
