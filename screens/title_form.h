#pragma once
// frmTitle, the first window: the raising mode, the exhibition races or quitting.

#include <array>

#include "core/form.h"
#include "core/game.h"

namespace pg {

enum class TitleMode { Raising = 0, Exhibition = 1, Quit = 2 };

struct TitleView {
  // lblMode(0..2): true while a label is flashed white on black.
  std::array<bool, 3> inverted{};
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
