#pragma once
// frmName: the player names the selected horse in full-width katakana; the dialog closes only
// on a valid name, saved.

#include <string>
#include <string_view>

#include "core/form.h"
#include "core/game.h"

namespace pg {

// The name box holds at most this many characters, and the check examines as many.
inline constexpr int kNameMaxLength = 9;

// At least one character, each one after "ん" and before "亜" in UTF-16 order.
bool IsValidHorseName(std::string_view name);

struct NameView {
  std::string text;  // txtName, as typed
};

class NameForm : public Form {
 public:
  explicit NameForm(Game& game) : Form(FormId::Name), game_(game) {}

  // The box starts with the selected horse's present name.
  void Activate() override;

  // What the player typed; the box takes no more than its maximum length.
  void SetText(std::string_view text);
  // Click of cmdName "命名", and Enter in the box.
  void ClickName();

  NameView view;

 private:
  Game& game_;
};

}  // namespace pg
