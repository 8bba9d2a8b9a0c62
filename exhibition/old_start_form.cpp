/*
 * Handles the distance dialog of the exhibition race. It reads the leading number of the typed
 * text, rounds it with RoundEven, and accepts it only within
 * kShortestExhibition..kLongestExhibition before storing it in state.Distance. Cancel stores 0,
 * which OldForm::ClickStart takes as no race.
 */
#include "exhibition/old_start_form.h"

#include <charconv>
#include <limits>

#include "core/numeric.h"
#include "exhibition/old_form.h"

namespace pg {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Skips spaces and tabs, reads an optional sign, then digits with at most one decimal point, and
// stops at the first other character. " -12.5m" gives -12.5, while "abc" or "." gives 0.
double LeadingNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t start = at;
  bool digits = false;
  for (; at < text.size() && IsDigit(text[at]); ++at) digits = true;
  if (at < text.size() && text[at] == '.') {
    ++at;
    for (; at < text.size() && IsDigit(text[at]); ++at) digits = true;
  }
  if (!digits) return 0;
  double value = 0;
  // Only the part after the sign is handed over, because std::from_chars rejects a leading '+'.
  const auto [end, error] =
      std::from_chars(text.data() + start, text.data() + at, value, std::chars_format::fixed);
  // A number too long for a double is far outside any distance the box accepts.
  if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

std::optional<std::int16_t> AcceptedDistance(std::string_view text) {
  // Out-of-range input, including an infinite value, gives nothing, and ClickStart then keeps the
  // dialog open.
  const std::int16_t distance = RoundEven(LeadingNumber(text));
  if (distance < kShortestExhibition || distance > kLongestExhibition) return std::nullopt;
  return distance;
}

void OldStartForm::Activate() {
  // The box opens with the current distance, which is 0 after a cancel.
  distanceText = std::to_string(game_.state.Distance);
}

void OldStartForm::ClickStart() {
  // Anything else keeps the dialog open without a word, for the player to correct.
  if (const auto distance = AcceptedDistance(distanceText)) {
    game_.state.Distance = *distance;
    game_.Hide(FormId::OldStart);
  }
}

void OldStartForm::KeyDownDistance(int key) {
  if (key == kEnterKey) ClickStart();
}

void OldStartForm::ClickCancel() {
  game_.state.Distance = 0;
  game_.Hide(FormId::OldStart);
}

}  // namespace pg
