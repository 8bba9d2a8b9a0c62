#pragma once
// frmService: stud service for the selected broodmare, and in its browsing mode the stallion
// list. The Qt window paints `view` and forwards the player's clicks to the handlers below.

#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "core/texts.h"
#include "market/breeding_odds.h"
#include "market/grade_panel.h"
#include "market/stable_rows.h"
#include "market/stallion_file.h"

namespace pg {

inline constexpr const char* kNoStallionChosen =
    QT_TRANSLATE_NOOP("Messages", "種付する種牡馬を選んで下さい。");

struct ServiceView {
  std::vector<std::string> lines;  // lstFather: name(fee) per stallion
  // The same lines for a screen reader; the chosen stallion's also tells the foal's odds.
  std::vector<SpokenLine> spoken;
  int selectedLine = -1;  // -1: no stallion chosen yet
  GradePanel sire;        // under "父"
  GradePanel mare;        // under "母"
  std::string money;      // lblMoney
  // What a foal of the mare and the chosen stallion can be; nothing until both are there.
  std::optional<BreedingOdds> odds;
  // The stallion list: the mare's side and "種付" hidden, "中止" captioned "戻る".
  bool browsing = false;
  std::string cancelCaption = Tr("ServiceWindow", "中止");
};

class ServiceForm : public Form {
 public:
  ServiceForm(Game& game, StableRows& rows) : Form(FormId::Service), game_(game), rows_(rows) {}

  // Reads the stallion file anew (so the fees never compound), lists the stallions at the
  // farm's difficulty level and shows the selected mare and the funds.
  void Activate() override;
  // The stallions and the choice stay; every text of the view reads in the new language.
  void Retranslate() override;

  // Clicking line `line` of lstFather chooses that stallion and shows its grades.
  void SelectStallion(int line);
  // "種付": covers the selected mare with the chosen stallion.
  void ClickService();
  // "中止" (or "戻る" in the stallion list).
  void ClickCancel();

  // The stallion list opens this window with the mare's side and the cover button hidden;
  // it turns browsing off again once the window has closed.
  void SetBrowsing(bool browsing);

  // Stallions in file order with their fees times Stage.
  const std::vector<StallionEntry>& Stallions() const { return stallions_; }

  ServiceView view;

 private:
  // The odds of the chosen stallion with the mare, on the panel and on the stallion's line.
  void ShowOdds();

  Game& game_;
  StableRows& rows_;
  std::vector<StallionEntry> stallions_;
};

}  // namespace pg
