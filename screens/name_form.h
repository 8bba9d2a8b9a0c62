#pragma once
// frmName: the player names the selected horse in full-width katakana; the dialog closes only
// on a valid name, saved. Romaji, hiragana and half-width katakana typed in the box become
// full-width katakana as they are typed, so that any keyboard can name a horse, and おまかせ
// proposes a name. In English the box takes the name in Latin letters as the player types it:
// the save keeps the katakana a Japanese reader would write for it, and Save/Names.txt the name
// as typed.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/english_names.h"
#include "core/form.h"
#include "core/game.h"

namespace pg {

// The name box holds at most this many characters, and the check examines as many.
inline constexpr int kNameMaxLength = kStoredNameMaxLength;
// What the box itself takes in one edit: room for the letters of a syllable still being typed
// after a full name, and for half-width kana whose voicing marks come as characters of their
// own. The form keeps kNameMaxLength converted characters of it.
inline constexpr int kNameBoxLength = 2 * kNameMaxLength;

// At least one character, each one after "ん" and before "亜" in UTF-16 order.
bool IsValidHorseName(std::string_view name);

struct NameView {
  std::string text;  // txtName: what the player typed, converted as typed
  // Which horse is being named, for the box's tip: the caption is the same for every horse, and
  // a screen reader's user cannot see the stable behind the dialog.
  std::string horse;
};

class NameForm : public Form {
 public:
  explicit NameForm(Game& game);

  // The box starts with the selected horse's present name.
  void Activate() override;
  void Retranslate() override;

  // The box's text after the player typed in it: romaji, hiragana and half-width katakana
  // become full-width katakana, the letters of an unfinished syllable stay as typed, and the
  // box keeps no more than its maximum length.
  void SetText(std::string_view text);
  // Click of cmdName "命名", and Enter in the box: the text as given (a final n is ン), checked,
  // and refused too, naming the character, when the save files have no code for one of its
  // characters. The unnamed mark left as it opened is refused as it reads, never converted.
  void ClickName();
  // Click of "おまかせ": the box takes a name no other horse of the farm and no horse stored in
  // Save/Old.txt bears, another one at each click. The choice comes from the form's own
  // random source, so the game's draws are the same whether or not the player uses it.
  void ClickSuggest();
  // Makes the proposals repeat from run to run (the headless player and the tests).
  void SeedSuggestions(std::uint64_t seed) { suggestions_.seed(seed); }

  NameView view;

 private:
  Game& game_;
  std::mt19937_64 suggestions_;
  void DescribeHorse();
  void NameInLatin(std::int16_t row);
  void Store(std::int16_t row, const std::string& katakana);

  // The unnamed mark as the box opened with it; empty for a name being changed.
  std::string mark_;
  // A name the box was given rather than typed, in English: the horse's own as it opened, or
  // おまかせ's. Given untouched, it keeps its katakana instead of being read as typed.
  struct Offered {
    std::string text;
    std::string katakana;
    bool suggested = false;
  };
  std::optional<Offered> offered_;
};

}  // namespace pg
