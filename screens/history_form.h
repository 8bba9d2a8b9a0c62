#pragma once
// frmHistory, 牧場の歩み: the farm's funds, prize money and G1 checklist year by year, read
// from the history file each time the window opens.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/farm_history.h"
#include "core/form.h"
#include "core/game.h"

namespace pg {

struct HistoryYear {
  std::int16_t year = 0;
  std::int32_t funds = 0;  // at the year's end
  // Prize money won in the year: the rise of the total since the year before. Unknown for a
  // year whose previous year is not recorded (a farm that began its history late).
  std::optional<std::int32_t> prize;
  std::int16_t checklist = 0;

  bool operator==(const HistoryYear&) const = default;
};

// The 万円 axis: round numbers that hold every funds and prize value and zero.
struct MoneyScale {
  std::int64_t min = 0, max = 0, step = 0;
  bool operator==(const MoneyScale&) const = default;
};

struct HistoryView {
  std::vector<HistoryYear> years;
  MoneyScale money;
  std::vector<std::int16_t> labelledYears;
  // The chart's figures as a table a screen reader reads, a row per year: the year, the prize
  // money won in it, the funds at its end and the G1 races marked.
  std::vector<std::array<std::string, 4>> table;
  // Shown instead of the chart when there is nothing to draw: no year has ended yet, or the
  // file cannot be read.
  std::string note;
};

std::vector<HistoryYear> HistoryYears(std::span<const YearRecord> records);
MoneyScale MoneyScaleOf(std::span<const HistoryYear> years);
// The years named along the chart's bottom: every one while they fit, else those on a round
// step (every second, fifth, tenth... year), so that none is squeezed to nothing.
std::vector<std::int16_t> LabelledYears(std::span<const HistoryYear> years);

class HistoryForm : public Form {
 public:
  explicit HistoryForm(Game& game) : Form(FormId::History), game_(game) {}

  void Activate() override;
  // The note, the only text of the view.
  void Retranslate() override;
  void ClickOk();  // "OK", Escape and the close box

  HistoryView view;

 private:
  Game& game_;
  // Why the file could not be read, for the note.
  std::optional<DataFileError> error_;
};

}  // namespace pg
