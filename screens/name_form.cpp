#include "screens/name_form.h"

#include <QString>

#include "core/save_game.h"
#include "core/latin_names.h"
#include "core/texts.h"

namespace pg {
namespace {

constexpr char16_t kAfterN = u'\u3093';      // ん
constexpr char16_t kBeforeAshi = u'\u4E9C';  // 亜

}  // namespace

bool IsValidHorseName(std::string_view name) {
  const std::u16string units = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                                   .left(kNameMaxLength)
                                   .toStdU16String();
  if (units.empty()) return false;
  for (char16_t unit : units) {
    if (unit <= kAfterN || unit >= kBeforeAshi) return false;
  }
  return true;
}

void NameForm::Activate() {
  const std::int16_t row = game_.state.Farm.NowHorse;
  if (row < 0 || row > kMaxHorses) return;
  // A foal's unnamed mark reads in the running language; a name to change stays its katakana.
  const std::string& name = game_.state.Horses[static_cast<std::size_t>(row)].Name;
  SetText(name == kUnnamed ? ShownName(name) : name);
}

void NameForm::SetText(std::string_view text) {
  view.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                  .left(kNameMaxLength)
                  .toStdString();
}

void NameForm::ClickName() {
  const std::int16_t row = game_.state.Farm.NowHorse;
  if (!IsValidHorseName(view.text) || row < 0 || row > kMaxHorses) {
    game_.Notify(Tr("Messages", "全角カタカナ９文字以下で命名して下さい。"));
    return;
  }
  game_.state.Horses[static_cast<std::size_t>(row)].Name = view.text;
  SaveGame(game_);
  game_.Hide(FormId::Name);
}

}  // namespace pg
