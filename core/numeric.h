#pragma once
// The game's integer arithmetic: floor, round-half-to-even and the 16/32-bit fields.
// Values that leave a field's range are clamped to it, never wrapped: abilities have no
// upper bound and rival speeds grow with the difficulty level.

#include <cstdint>

namespace pg {

// Floor, as the game's formulas use it: Int(-0.5) is -1.
std::int64_t Int(double x);

// Round half to even into a 16-bit field, clamped to its range.
std::int16_t RoundEven(double x);
// Round half to even into a 32-bit field, clamped to its range.
std::int32_t RoundEven32(double x);

// Store an integer result into a 16-bit or 32-bit field, clamped to its range.
std::int16_t Clamp16(std::int64_t value);
std::int32_t Clamp32(std::int64_t value);

// Add `amount` to a 16-bit or 32-bit field, the sum clamped to the field's range.
inline void AddClamped(std::int16_t& field, std::int64_t amount) {
  field = Clamp16(field + amount);
}
inline void AddClamped(std::int32_t& field, std::int64_t amount) {
  field = Clamp32(field + amount);
}

}  // namespace pg
