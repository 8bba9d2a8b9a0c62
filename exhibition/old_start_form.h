#pragma once
// frmOldStart, the distance dialog of an exhibition race: the player types the distance in
// hundreds of metres ("00ｍ" follows the box).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/form.h"
#include "core/game.h"

namespace pg {

// The key code of Enter in the exhibition dialogs' key handlers.
inline constexpr int kEnterKey = 13;

inline constexpr std::int16_t kShortestExhibition = 10;
inline constexpr std::int16_t kLongestExhibition = 40;

// The decimal number at the start of the text: leading spaces and tabs skipped, an optional
// sign, digits with at most one decimal point; reading stops at the first character that
// cannot continue it. No number at all gives 0.
double LeadingNumber(std::string_view text);

// The distance the box asks for, rounded half to even, or nothing when it is outside 10..40.
std::optional<std::int16_t> AcceptedDistance(std::string_view text);

class OldStartForm : public Form {
 public:
  explicit OldStartForm(Game& game) : Form(FormId::OldStart), game_(game) {}

  // Proposes the last distance ("0" the first time and after "戻る").
  void Activate() override;

  void ClickStart();              // "出走"
  void KeyDownDistance(int key);  // Enter in the box does the same
  void ClickCancel();             // "戻る"

  std::string distanceText;  // txtDistance

 private:
  Game& game_;
};

}  // namespace pg
