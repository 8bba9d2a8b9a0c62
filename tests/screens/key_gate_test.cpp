#include "screens/key_gate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace pg {
namespace {

constexpr int kSpace = 0x20;
constexpr int kReturn = 0x01000004;

struct Step {
  const char* what;
  KeyEvent key;
  std::uint32_t now;
  bool taken;
};

void Walk(KeyGate& gate, std::initializer_list<Step> steps) {
  for (const Step& step : steps)
    EXPECT_EQ(gate.Admits(step.key, step.now), step.taken) << step.what;
}

KeyEvent Press(std::uint64_t at, int key = kSpace) {
  return {.key = key, .press = true, .autoRepeat = false, .timestampMs = at};
}
KeyEvent Release(std::uint64_t at, int key = kSpace) {
  return {.key = key, .press = false, .autoRepeat = false, .timestampMs = at};
}
KeyEvent Repeat(std::uint64_t at) {
  return {.key = kSpace, .press = true, .autoRepeat = true, .timestampMs = at};
}

// What the stable takes: nothing while a week is played, nothing in the second after it, and
// never a held key's repeats, marked or not; a fresh press afterwards as ever.
TEST(KeyGateTest, KeysReachTheStableOnlyAsFreshPressesASecondAfterTheWeek) {
  KeyGate gate;
  Walk(gate, {{"a press before any week", Press(0), 0, true},
              {"and its release", Release(90), 0, true},
              {"a repeat marked as one", Repeat(500), 0, false}});
  gate.Close();
  Walk(gate, {{"a press during the week", Press(5000), 5000, false},
              {"its release", Release(5080), 5000, false}});
  gate.Open(100000);
  Walk(gate, {{"a press as the stable gets control", Press(7000), 100000, false},
              {"its release", Release(7080), 100000, false},
              {"a press just inside the second", Press(7900), 100999, false},
              {"its release after the second", Release(7980), 101001, false},
              {"a fresh press after the second", Press(8200), 101100, true},
              {"its release", Release(8280), 101180, true},
              {"Enter, fresh", Press(8400, kReturn), 101300, true}});
}

TEST(KeyGateTest, AKeyHeldFromTheRaceNeverPressesAButton) {
  KeyGate gate;
  gate.Close();
  gate.Open(0);
  // Pressed in the race window; the stable sees only its repeats, unmarked, at one time each.
  Walk(gate, {{"a repeat's release inside the second", Release(900), 900, false},
              {"its press", Press(900), 900, false},
              {"a repeat's release after the second", Release(1500), 1500, false},
              {"its press", Press(1500), 1500, false},
              {"the press one millisecond on", Release(1540), 1540, false},
              {"", Press(1541), 1541, false},
              {"the key let go", Release(1580), 1580, false},
              {"a fresh press after it", Press(1800), 1800, true}});
}

// A screen reader's bridge hands every key on without its time: Return pressed three times on
// 次週に進む must play three weeks.
TEST(KeyGateTest, KeysWithoutTimesReachTheStableEachTime) {
  KeyGate gate;
  for (std::uint32_t week = 0; week < 3; ++week) {
    const std::uint32_t now = 10000 * (week + 1);
    Walk(gate, {{"Return without a time", Press(0, kReturn), now, true},
                {"its release", Release(0, kReturn), now + 80, true}});
    gate.Close();
    gate.Open(now + 100);
  }
}

TEST(KeyGateTest, TheSecondEndsAcrossTheClocksWrap) {
  KeyGate gate;
  gate.Close();
  gate.Open(0xFFFFFF00u);
  Walk(gate,
       {{"inside the second", Press(10), 743, false}, {"after the second", Press(500), 744, true}});
}

}  // namespace
}  // namespace pg
