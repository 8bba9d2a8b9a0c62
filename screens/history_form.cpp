/*
 * Builds the history chart from the history file. Each Activate reads the file again and turns its
 * year records into rows of funds and prize money. It then picks a round money axis and chooses
 * which years to label. Retranslate then writes the table and the note. A read error is kept in
 * error_, so Retranslate can reword the note in a new language.
 */
#include "screens/history_form.h"
#include "core/data_files.h"
#include "core/texts.h"

#include <algorithm>
#include <array>

namespace pg {
namespace {

// The money axis is cut into at most this many steps.
constexpr std::int64_t kMaxMoneySteps = 8;
// At most this many years are named along the bottom of the chart; more are squeezed to "…".
constexpr std::int64_t kMaxYearLabels = 12;

// The least step of 1, 2 or 5 times a power of ten that cuts `span` into at most `maxSteps`.
std::int64_t RoundStep(std::int64_t span, std::int64_t maxSteps) {
  // Tries 1, 2, 5, 10, 20, 50... in turn. For a span of 730 and 8 steps, 100 is the first where
  // 100 × 8 = 800 ≥ 730.
  for (std::int64_t power = 1;; power *= 10) {
    for (const std::int64_t factor : std::array<std::int64_t, 3>{1, 2, 5}) {
      if (span <= factor * power * maxSteps) return factor * power;
    }
  }
}

std::int64_t FloorTo(std::int64_t value, std::int64_t step) {
  const std::int64_t quotient = value / step;
  // Integer division rounds toward zero, so a negative value with a remainder needs one step less:
  // -730 by 100 gives -7, which becomes -8, so the result is -800.
  return (value % step != 0 && value < 0 ? quotient - 1 : quotient) * step;
}

std::int64_t CeilTo(std::int64_t value, std::int64_t step) {
  // For example, 730 by 100 becomes -FloorTo(-730), which is -(-800) = 800.
  return -FloorTo(-value, step);
}

}  // namespace

std::vector<HistoryYear> HistoryYears(std::span<const YearRecord> records) {
  std::vector<HistoryYear> years;
  const YearRecord* previous = nullptr;
  for (const YearRecord& record : records) {
    HistoryYear year{.year = record.Year,
                     .funds = record.Money,
                     .prize = std::nullopt,
                     .checklist = record.Checklist};
    // Every farm begins year 1 with no prize money; a later year needs the year before it.
    if (record.Year == 1) {
      year.prize = record.TotalPrize;
    } else if (previous != nullptr && previous->Year == record.Year - 1) {
      year.prize = record.TotalPrize - previous->TotalPrize;
    }
    years.push_back(year);
    previous = &record;
  }
  return years;
}

MoneyScale MoneyScaleOf(std::span<const HistoryYear> years) {
  std::int64_t low = 0, high = 0;
  for (const HistoryYear& year : years) {
    // Low and high start at zero, so zero is always on the axis. An unknown prize counts as zero.
    low = std::min({low, std::int64_t{year.funds}, std::int64_t{year.prize.value_or(0)}});
    high = std::max({high, std::int64_t{year.funds}, std::int64_t{year.prize.value_or(0)}});
  }
  // The span is at least 1, so RoundStep still ends when every value is zero.
  const std::int64_t step = RoundStep(std::max<std::int64_t>(high - low, 1), kMaxMoneySteps);
  // The axis always has at least one step: all zeros give 0 to 1 with step 1. Funds from -730 to
  // 500 give step 200 and an axis from -800 to 600.
  return {FloorTo(low, step), std::max(CeilTo(high, step), FloorTo(low, step) + step), step};
}

std::vector<std::int16_t> LabelledYears(std::span<const HistoryYear> years) {
  const auto count = static_cast<std::int64_t>(years.size());
  // Twelve years or fewer give step 1. With 30 years, step 5 labels the years whose number is a
  // multiple of 5.
  const std::int64_t step = RoundStep(std::max<std::int64_t>(count, 1), kMaxYearLabels);
  std::vector<std::int16_t> labelled;
  for (const HistoryYear& year : years) {
    if (year.year % step == 0) labelled.push_back(year.year);
  }
  return labelled;
}

void HistoryForm::Activate() {
  // Both the view and the error are reset, so nothing from an earlier opening lingers.
  view = {};
  error_.reset();
  const HistoryContent content = ReadHistory(game_.platform.files, game_.platform.paths);
  if (const auto* error = std::get_if<DataFileError>(&content)) {
    error_ = *error;
  } else {
    view.years = HistoryYears(std::get<std::vector<YearRecord>>(content));
    view.money = MoneyScaleOf(view.years);
    view.labelledYears = LabelledYears(view.years);
  }
  Retranslate();
}

void HistoryForm::Retranslate() {
  view.table.clear();
  for (const HistoryYear& year : view.years) {
    view.table.push_back({std::to_string(year.year),
                          year.prize ? MoneyText(*year.prize) : Tr("History", "不明"),
                          MoneyText(year.funds), std::to_string(year.checklist)});
  }
  // With neither an error nor an empty history, the note stays empty from the reset in Activate.
  if (error_) {
    view.note =
        Tr("History", "記録を読めません。") + "\n" + PlaceOf(*error_) + "\n" + error_->message;
  } else if (view.years.empty()) {
    view.note =
        Tr("History", "まだ記録がありません。\n年が明けるたびに、その年の成績が加わります。");
  }
}

void HistoryForm::ClickOk() {
  game_.Hide(FormId::History);
}

}  // namespace pg
