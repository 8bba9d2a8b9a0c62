#include "screens/name_form.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/language.h"
#include "core/latin_names.h"
#include "core/old_file.h"
#include "core/save_game.h"
#include "core/sjis.h"
#include "core/texts.h"
#include "screens/kana_input.h"
#include "screens/name_suggestions.h"
#include "screens/stable_texts.h"

namespace pg {
namespace {

constexpr char16_t kAfterN = u'\u3093';      // ん
constexpr char16_t kBeforeAshi = u'\u4E9C';  // 亜

QString Utf16(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The names of the horses stored in Save/Old.txt. A file that cannot be read gives none: the
// exhibition window reports it, and a proposal that matches a stored name does no harm.
std::vector<std::string> StoredNames(Game& game) {
  std::vector<std::string> names;
  FileInterface& files = game.platform.files;
  const std::optional<std::string> bytes = files.ReadAll(game.OldPath());
  if (!bytes) return names;
  try {
    RecordReader reader(game.OldPath().string(), *bytes);
    for (const HorseRecord& horse : ParseOldFile(reader)) names.push_back(horse.Name);
  } catch (const DataFileError&) {
    names.clear();
  }
  return names;
}

// The first character of `name` that has no code in the save files' character set.
std::optional<std::string> FirstUnencodable(std::string_view name) {
  for (const char32_t c : Utf16(name).toStdU32String()) {
    const std::string character = QString::fromStdU32String(std::u32string(1, c)).toStdString();
    if (!IsCp932Encodable(character)) return character;
  }
  return std::nullopt;
}

// Hiragana, katakana or half-width katakana: a name typed in kana rather than in letters.
bool HasKana(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return (c.unicode() >= 0x3041 && c.unicode() <= 0x30FF) ||
           (c.unicode() >= 0xFF66 && c.unicode() <= 0xFF9F);
  });
}

}  // namespace

bool IsValidHorseName(std::string_view name) {
  const std::u16string units = Utf16(name).left(kNameMaxLength).toStdU16String();
  if (units.empty()) return false;
  for (char16_t unit : units) {
    if (unit <= kAfterN || unit >= kBeforeAshi) return false;
  }
  return true;
}

NameForm::NameForm(Game& game)
    : Form(FormId::Name), game_(game), suggestions_(std::random_device{}()) {}

void NameForm::Activate() {
  const std::int16_t row = game_.state.Farm.NowHorse;
  if (row < 0 || row > kMaxHorses) return;
  offered_.reset();
  DescribeHorse();
  // A foal's unnamed mark reads in the running language; a name to change stays its katakana in
  // Japanese and reads as the English game shows it in English.
  const std::string& name = game_.state.Horses[static_cast<std::size_t>(row)].Name;
  if (name == kUnnamed) {
    view.text = ShownName(name);
    mark_ = view.text;
  } else if (CurrentLanguage() == Language::English) {
    view.text = ShownName(name, game_.state.Names);
    mark_.clear();
    offered_ = Offered{.text = view.text, .katakana = name};
  } else {
    view.text = Utf16(name).left(kNameMaxLength).toStdString();
    mark_.clear();
  }
}

void NameForm::DescribeHorse() {
  const std::int16_t row = game_.state.Farm.NowHorse;
  if (row < 1 || row > kMaxHorses) {
    view.horse.clear();
    return;
  }
  const HorseRecord& horse = game_.state.Horses[static_cast<std::size_t>(row)];
  view.horse = Fill(Tr("NameWindow", "%1、%2歳（厩舎の%3頭目）"),
                    {StripSexText(horse), StripAgeText(horse), std::to_string(row)});
}

void NameForm::Retranslate() {
  // The unnamed mark, untouched, reads in the new language; whatever the player typed stays.
  if (!mark_.empty() && view.text == mark_) {
    Activate();
  } else {
    DescribeHorse();
  }
}

void NameForm::SetText(std::string_view text) {
  if (CurrentLanguage() == Language::English) {
    // A word processor's apostrophe is the one a name is registered with.
    const QString typed = Utf16(text).replace(u'\u2019', u'\'');
    if (!HasKana(typed)) {
      view.text = typed.left(kLatinNameMaxLength).toStdString();
      return;
    }
  }
  const KanaTyping typing = TypeKatakana(text);
  const QString shown = Utf16(typing.text);
  const QString converted = shown.left(shown.size() - typing.pendingLetters);
  // Unfinished letters after a full name could only ever make a tenth character.
  view.text =
      (converted.size() >= kNameMaxLength ? converted.left(kNameMaxLength) : shown).toStdString();
}

void NameForm::ClickName() {
  const std::int16_t row = game_.state.Farm.NowHorse;
  // In English a name in Latin letters is read as English; one typed in kana, as in Japanese.
  if (CurrentLanguage() == Language::English &&
      ((offered_ && view.text == offered_->text) || !HasKana(Utf16(view.text)))) {
    NameInLatin(row);
    return;
  }
  // The untouched unnamed mark is refused as it reads.
  const bool untouchedMark = !mark_.empty() && view.text == mark_;
  if (!untouchedMark) view.text = GiveKatakana(view.text);
  if (untouchedMark || !IsValidHorseName(view.text) || row < 0 || row > kMaxHorses) {
    game_.Notify(Tr("Messages", "全角カタカナ９文字以下で命名して下さい。"));
    return;
  }
  // A name the save files cannot hold (ヷ typed as it is, hangul, the rarer ideographs)
  // would stop the game at the save that follows; the refusal shows which character it is.
  if (const std::optional<std::string> unheld = FirstUnencodable(view.text)) {
    game_.Notify(Fill(Tr("Messages", "「%1」はセーブデータに保存できない文字です。"), {*unheld}));
    return;
  }
  // A name changed in katakana is no longer the one typed in Latin letters for the horse.
  if (view.text != game_.state.Horses[static_cast<std::size_t>(row)].Name) {
    game_.state.Names.Name(game_.state.Horses[static_cast<std::size_t>(row)].Id, std::nullopt,
                           view.text);
  }
  Store(row, view.text);
}

void NameForm::NameInLatin(std::int16_t row) {
  const bool untouchedMark = !mark_.empty() && view.text == mark_;
  if (untouchedMark || row < 0 || row > kMaxHorses) {
    game_.Notify(Tr("Messages", "全角カタカナ９文字以下で命名して下さい。"));
    return;
  }
  HorseRecord& horse = game_.state.Horses[static_cast<std::size_t>(row)];
  if (offered_ && view.text == offered_->text) {
    // おまかせ's names are the bundled words, which the English game spells by its own table:
    // nothing typed is kept for them.
    if (offered_->suggested) game_.state.Names.Name(horse.Id, std::nullopt, offered_->katakana);
    Store(row, offered_->katakana);
    return;
  }
  const std::string latin = QString::fromStdString(view.text).trimmed().toStdString();
  if (!IsLatinHorseName(latin)) {
    game_.Notify(Tr("Messages", "全角カタカナ９文字以下で命名して下さい。"));
    return;
  }
  const KatakanaReading reading = KatakanaForLatin(latin);
  if (!reading.fits) {
    game_.Notify(Fill(Tr("Messages", "「%1」はカタカナで「%2」となり、９文字を超えます。"),
                      {latin, reading.katakana}));
    return;
  }
  view.text = latin;
  game_.state.Names.Name(horse.Id, latin, reading.katakana);
  Store(row, reading.katakana);
}

void NameForm::Store(std::int16_t row, const std::string& katakana) {
  game_.state.Horses[static_cast<std::size_t>(row)].Name = katakana;
  SaveGame(game_);
  game_.Hide(FormId::Name);
}

void NameForm::ClickSuggest() {
  // The name in the box is taken too, so that each click proposes another.
  std::set<std::string> taken{offered_ && offered_->suggested ? offered_->katakana : view.text};
  const GameState& state = game_.state;
  for (std::int16_t row = 1; row <= state.HorseCount && row <= kMaxHorses; ++row) {
    taken.insert(state.Horses[static_cast<std::size_t>(row)].Name);
  }
  for (std::string& name : StoredNames(game_)) taken.insert(std::move(name));
  std::vector<const std::string*> free;
  for (const std::string& name : SuggestableNames()) {
    if (!taken.contains(name)) free.push_back(&name);
  }
  if (free.empty()) return;
  const std::string& chosen = *free[suggestions_() % free.size()];
  if (CurrentLanguage() == Language::English) {
    view.text = ShownName(chosen);
    offered_ = Offered{.text = view.text, .katakana = chosen, .suggested = true};
  } else {
    view.text = chosen;
  }
}

}  // namespace pg
