/*
 * Draws 32-bit numbers from 64 bits of state and an odd increment, both set by Seed; RandomUnit
 * scales a draw to [0, 1) and Reseed mixes the clock into the state unless a seed was given.
 */
#include "platform/seeded_random.h"

#include <chrono>

namespace pg {
namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

SeededRandom::SeededRandom(std::optional<std::uint64_t> seed) : fixed_(seed.has_value()) {
  Seed(seed.value_or(ClockSeed()));
}

void SeededRandom::Seed(std::uint64_t seed) {
  state_ = 0;
  // The shift and the or make the increment odd for every seed.
  increment_ = (seed << 1u) | 1u;
  Next();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  Next();
}

std::uint32_t SeededRandom::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  // The top five bits choose a rotation of 0 to 31.
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The & 31 keeps the left shift below 32 when the rotation is 0, where a shift by 32 would be
  // undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float SeededRandom::RandomUnit() {
  // 24 bits fill a float's mantissa exactly, so the value is uniform and below 1.
  return static_cast<float>(Next() >> 8u) * (1.0f / 16777216.0f);
}

void SeededRandom::Reseed() {
  if (fixed_) return;
  // Mixing in the current state keeps two reseeds within one clock tick from giving the same
  // sequence.
  Seed(ClockSeed() ^ state_);
}

}  // namespace pg
