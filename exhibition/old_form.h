#pragma once
// frmOld, the exhibition window: the stored horses on the left, the panel in the middle, the
// registered entrants on the right. The Qt window paints `view` and forwards clicks and keys.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "exhibition/horse_panel.h"
#include "exhibition/old_start_form.h"

namespace pg {

struct OldView {
  std::vector<std::string> storedLines;   // lstOld
  int storedSelection = -1;               // lstOld's selected line, -1 for none
  std::vector<std::string> entrantLines;  // lstRace; a removed entrant's line stays, empty
  int entrantSelection = -1;              // lstRace's selected line, -1 for none
  HorsePanelView panel;
  bool startEnabled = false;  // cmdStart, "レース"
};

class OldForm : public Form {
 public:
  explicit OldForm(Game& game) : Form(FormId::Old), game_(game) {}

  // Hides the title and reads the stored horses again.
  void Activate() override;
  // The lists, the entrants and the choices stay; the names and the panel read anew.
  void Retranslate() override;

  void ClickStored(int line);    // lstOld
  void ClickEntrant(int line);   // lstRace; -1 when the click left no selection
  void ClickEnter();             // "登録>>"
  void ClickQuit();              // "<<回避"
  void KeyDownStored(int key);   // Enter registers
  void KeyDownEntrant(int key);  // Enter removes
  void ClickStart();             // "レース"
  void ClickCancel();            // "やめる", and the close box

  OldView view;

  // The window's tables; they last for the whole run, across visits.
  std::vector<HorseRecord> StoredHorses;  // row i is StoredHorses[i - 1]; never capped
  std::int16_t StoredSel = 0;
  std::array<HorseRecord, kRunners + 1> Entrants{};  // rows 1..EntrantCount; row 0 stays empty
  std::int16_t EntrantCount = 0;
  std::int16_t EntrantSel = 0;

 private:
  void ShowEntrantSelection(int line);
  void ShowPanel(const HorseRecord& horse);
  void WordStoredLines();
  void WordEntrantLines();

  Game& game_;
  // The horse on the panel, none before the first click.
  std::optional<HorseRecord> panelHorse_;
};

}  // namespace pg
