#include "exhibition/old_form.h"

#include <algorithm>
#include <span>

#include "core/data_files.h"
#include "core/latin_names.h"
#include "core/old_file.h"
#include "core/saved_farm.h"
#include "core/texts.h"
#include "core/typed_names.h"
#include "race/runner_rows.h"

namespace pg {

void OldForm::Activate() {
  // The farm plays on without its stored horses; the file is left for the player to repair.
  if (const std::optional<DataFileError> problem =
          OldFileProblem(game_.platform.files, game_.platform.paths)) {
    game_.Notify(Tr("Exhibition", "引退馬の記録が読めないため、エキシビジョンを開けません。") +
                 "\n" + PlaceOf(*problem) + "\n" + problem->message);
    ClickCancel();
    return;
  }
  game_.Hide(FormId::Title);
  // The names an English player typed for them; the title has not read the farm.
  game_.state.Names = ReadTypedNames(game_.platform.files, game_.platform.paths);
  // A missing file keeps what was read before: the list never empties under the player.
  if (auto stored = LoadStoredHorses(game_)) {
    StoredHorses = std::move(*stored);
    if (StoredSel > static_cast<std::int64_t>(StoredHorses.size())) StoredSel = 0;
  }
  view.storedSelection = StoredSel - 1;
  WordStoredLines();
}

void OldForm::WordStoredLines() {
  view.storedLines.clear();
  for (const HorseRecord& horse : StoredHorses)
    view.storedLines.push_back(ShownName(horse.Name, game_.state.Names));
}

void OldForm::WordEntrantLines() {
  for (int i = 1; i <= EntrantCount; ++i)
    view.entrantLines[i - 1] = ShownName(Entrants[i].Name, game_.state.Names);
}

void OldForm::ShowPanel(const HorseRecord& horse) {
  panelHorse_ = horse;
  view.panel = PanelFor(horse, game_.state.Names);
}

void OldForm::Retranslate() {
  WordStoredLines();
  WordEntrantLines();
  view.panel = panelHorse_ ? PanelFor(*panelHorse_, game_.state.Names) : HorsePanelView{};
}

void OldForm::ClickStored(int line) {
  if (line < 0 || line >= static_cast<int>(StoredHorses.size())) return;
  StoredSel = static_cast<std::int16_t>(line + 1);
  view.storedSelection = line;
  ShowPanel(StoredHorses[line]);
}

void OldForm::ClickEntrant(int line) {
  ShowEntrantSelection(line);
}

void OldForm::ShowEntrantSelection(int line) {
  view.entrantSelection = line;
  EntrantSel = static_cast<std::int16_t>(line < 0 ? 0 : line + 1);
  ShowPanel(Entrants[EntrantSel]);
}

void OldForm::ClickEnter() {
  if (EntrantCount >= kRunners || StoredSel == 0) return;
  const HorseRecord& chosen = StoredHorses[StoredSel - 1];
  // Ids restart with every farm, so two stored horses may share one; only one of them runs.
  const auto registered = std::span(Entrants).subspan(1, EntrantCount);
  if (std::ranges::any_of(registered, [&](const HorseRecord& h) { return h.Id == chosen.Id; })) {
    return;
  }
  ++EntrantCount;
  Entrants[EntrantCount] = chosen;
  if (static_cast<int>(view.entrantLines.size()) < EntrantCount) view.entrantLines.emplace_back();
  view.entrantLines[EntrantCount - 1] = ShownName(chosen.Name, game_.state.Names);
  if (EntrantCount == kRunners) view.startEnabled = true;
}

void OldForm::ClickQuit() {
  if (EntrantCount == 0 || EntrantSel == 0 || EntrantSel > EntrantCount) return;
  for (int i = EntrantSel; i < EntrantCount; ++i) Entrants[i] = Entrants[i + 1];
  Entrants[EntrantCount] = Entrants[0];
  WordEntrantLines();
  // Removing the last entrant moves the selection up a line, onto no line from the first.
  if (EntrantSel == EntrantCount) ShowEntrantSelection(EntrantSel - 2);
  --EntrantCount;
  view.startEnabled = false;
}

void OldForm::KeyDownStored(int key) {
  if (key == kEnterKey) ClickEnter();
}

void OldForm::KeyDownEntrant(int key) {
  if (key == kEnterKey) ClickQuit();
}

void OldForm::ClickStart() {
  if (EntrantCount != kRunners) {
    game_.Notify(Tr("Messages", "８頭揃わないとレースをスタート出来ません。"));
    return;
  }
  for (int n = 1; n <= kRunners; ++n) FillStoredRunner(game_.state.Runners[n], Entrants[n]);
  game_.ShowModal(FormId::OldStart, FormId::Old);
  if (game_.state.Distance != 0) game_.ShowModal(FormId::Race, FormId::Old);
}

void OldForm::ClickCancel() {
  game_.Show(FormId::Title);
  game_.Hide(FormId::Old);
}

}  // namespace pg
