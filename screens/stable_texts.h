#pragma once
// The texts the stable screens make from a horse's figures.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/horse_record.h"

namespace pg {

// Ten stars, one "★" per hundred points up to ten, the rest "☆"; all "☆" for a horse that
// is not a racehorse, whatever its value.
std::string StarText(std::int16_t value, std::int16_t horseState);

// "+3", "-2" or "±0".
std::string WeightText(std::int16_t weight);

// The three labels of a stable row.
std::string RowSexText(const HorseRecord& horse);
std::string RowAgeText(const HorseRecord& horse);
std::string RowCommandText(const HorseRecord& horse);

// The selected-horse strip's sex and age.
std::string StripSexText(const HorseRecord& horse);
std::string StripAgeText(const HorseRecord& horse);

// The trainer's three lines on a racehorse, or nothing when he has no word for its
// situation (the comment box then keeps what it showed).
std::optional<std::array<std::string, 3>> TrainerComment(const HorseRecord& horse);

// Whether the trainer's word on a racehorse is a warning: tired, forced to rest, injured, with no
// race left to run, trained too lean or far too heavy.
bool TrainerWarns(const HorseRecord& horse);

}  // namespace pg
