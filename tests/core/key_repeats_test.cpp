/*
 * Tests KeyRepeats::Repeat, which decides for each key event whether it belongs to a held key's
 * auto-repeat. The decision uses the event's auto-repeat flag and, when times are real, how soon a
 * press of the same key follows its release. Each case starts a new KeyRepeats, so only a case's
 * own steps carry state from one to the next.
 */
#include "core/key_repeats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pg {
namespace {

constexpr int kSpace = 0x20;
// A second key code, distinct from kSpace, used to show that one key's release does not affect
// another key's press.
constexpr int kReturn = 0x01000004;

struct Step {
  KeyEvent key;
  bool repeat;
};

struct Case {
  const char* what;
  std::vector<Step> steps;
};

KeyEvent Press(std::uint64_t at, int key = kSpace, bool autoRepeat = false) {
  return {.key = key, .press = true, .autoRepeat = autoRepeat, .timestampMs = at};
}
KeyEvent Release(std::uint64_t at, int key = kSpace, bool autoRepeat = false) {
  return {.key = key, .press = false, .autoRepeat = autoRepeat, .timestampMs = at};
}

// A screen reader's accessibility bridge hands the keys on again without their times (0): on
// time alone such a press must never read as a held key's repeat, or each key works once.
TEST(KeyRepeatsTest, TellsAHeldKeysRepeatsFromFreshPresses) {
  // With real times, a press of the same key at its release's time is a repeat, but one a full
  // kGapMs later is fresh. A zero time on either event never makes a press a repeat. The
  // auto-repeat flag marks a repeat whatever the times.
  const std::vector<Case> cases = {
      {"real times: a press long after the release is fresh",
       {{Press(1000), false}, {Release(1080), false}, {Press(1300), false}}},
      {"real times: a press at the release's time repeats a held key",
       {{Press(1000), false}, {Release(1500), false}, {Press(1500), true}}},
      {"real times: a press one gap after the release is fresh",
       {{Release(1500), false}, {Press(1500 + KeyRepeats::kGapMs), false}}},
      {"real times: another key's release says nothing",
       {{Release(1500, kReturn), false}, {Press(1501), false}}},
      {"no times: presses after releases stay fresh",
       {{Press(0), false},
        {Release(0), false},
        {Press(0), false},
        {Release(0), false},
        {Press(0, kReturn), false},
        {Release(0, kReturn), false},
        {Press(0, kReturn), false}}},
      {"no time on the release: a real press is fresh", {{Release(0), false}, {Press(5), false}}},
      {"no time on the press after a timed release: fresh",
       {{Release(1500), false}, {Press(0), false}}},
      {"no times: the auto-repeat flag still marks repeats",
       {{Press(0), false},
        {Release(0, kSpace, true), true},
        {Press(0, kSpace, true), true},
        {Release(0), false},
        {Press(0), false}}},
      {"real times: the auto-repeat flag marks repeats",
       {{Press(1000), false},
        {Release(1400, kSpace, true), true},
        {Press(1400, kSpace, true), true}}},
  };
  for (const Case& c : cases) {
    // A fresh KeyRepeats for each case, so no release is left over from an earlier case.
    KeyRepeats repeats;
    for (std::size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(repeats.Repeat(c.steps[i].key), c.steps[i].repeat) << c.what << ", step " << i;
  }
}

}  // namespace
}  // namespace pg
