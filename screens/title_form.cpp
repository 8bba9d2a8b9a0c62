/*
 * Handles the title's mode clicks. It first flashes the clicked label's colours in view, then sets
 * the game mode and swaps windows, or quits. Flash runs synchronously, waiting through
 * game_.WaitMs between colour changes.
 */
#include "screens/title_form.h"
#include "core/texts.h"

namespace pg {
namespace {

constexpr int kFlashes = 4;
constexpr std::int32_t kFlashStepMs = 125;

}  // namespace

void TitleForm::Activate() {
  game_.state.WeekAdvanced = false;
}

void TitleForm::Flash(TitleMode mode) {
  ModeColours& colours = view.colours[static_cast<std::size_t>(mode)];
  // Four rounds of 125 ms on each colour give about one second of flashing, which ends on
  // BlackOnWhite.
  for (int i = 0; i < kFlashes; ++i) {
    colours = ModeColours::WhiteOnBlack;
    game_.WaitMs(kFlashStepMs);
    colours = ModeColours::BlackOnWhite;
    game_.WaitMs(kFlashStepMs);
  }
}

void TitleForm::ClickMode(TitleMode mode) {
  if (flashing_) return;
  flashing_ = true;
  Flash(mode);
  flashing_ = false;
  switch (mode) {
    case TitleMode::Raising:
      game_.state.Mode = GameMode::Raising;
      // Main is shown before the title is hidden, so a window of the game stays open throughout.
      game_.Show(FormId::Main);
      game_.Hide(FormId::Title);
      break;
    case TitleMode::Exhibition:
      game_.state.Mode = GameMode::Exhibition;
      // Without a registered Old form the click only sets the mode and flashes, and the title
      // stays.
      if (game_.forms.Find(FormId::Old) == nullptr) return;
      game_.Show(FormId::Old);
      // The exhibition gives the title back when the stored horses cannot be read.
      if (game_.forms[FormId::Old].Visible()) game_.Hide(FormId::Title);
      break;
    case TitleMode::Quit:
      // Quit goes through the same farewell and end as the close box.
      Close();
  }
}

void TitleForm::Close() {
  game_.Notify(Tr("Messages", "ゲームを終了します。お疲れ様でした。"));
  game_.EndProgram();
}

}  // namespace pg
