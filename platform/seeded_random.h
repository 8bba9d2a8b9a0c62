#pragma once
// The game's random generator: a small permuted congruential generator, cheap to reseed
// (the race reseeds before every runner's every step).

#include <cstdint>
#include <optional>

#include "core/platform.h"

namespace pg {

class SeededRandom : public RandomInterface {
 public:
  // With a seed every draw of a run repeats and Reseed keeps the sequence;
  // without one the generator starts from, and reseeds from, the clock.
  explicit SeededRandom(std::optional<std::uint64_t> seed);

  float RandomUnit() override;
  void Reseed() override;

 private:
  std::uint32_t Next();
  void Seed(std::uint64_t seed);

  bool fixed_;
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace pg
