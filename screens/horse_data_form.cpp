#include "screens/horse_data_form.h"

#include "core/latin_names.h"
#include "core/texts.h"
#include "screens/stable_texts.h"

namespace pg {

void HorseDataForm::Activate() {
  // A hand-edited save may select a row that does not exist; show no horse rather than
  // read past the table.
  const std::int16_t row = game_.state.Farm.NowHorse;
  horse_ = row >= 0 && row <= kMaxHorses ? game_.state.Horses[row] : HorseRecord{};
  starts_ = ReadStarts(game_.platform.files, game_.platform.paths);
  Retranslate();
}

void HorseDataForm::Retranslate() {
  const HorseRecord& horse = horse_;
  view.name = ShownName(horse.Name, game_.state.Names);
  view.sp = StarText(horse.SP, horse.State);
  view.st = StarText(horse.ST, horse.State);
  view.price = MoneyText(horse.Prize);
  view.races = std::to_string(horse.Races);
  for (std::size_t k = 0; k < view.wins.size(); ++k)
    view.wins[k] = std::to_string(horse.Results[k]);
  sheet = SheetOf(horse, starts_);
}

void HorseDataForm::ClickOk() {
  game_.Hide(FormId::HorseData);
}

}  // namespace pg
