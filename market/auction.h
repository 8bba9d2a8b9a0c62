#pragma once
// The auction's rules without its window: drawing a lot, its price, the horse a bought lot
// becomes and the row the new horse takes in the stable.

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/horse_record.h"
#include "core/platform.h"
#include "market/grade_panel.h"

namespace pg {

inline constexpr int kLotCount = 10;

struct AuctionLot {
  std::string Name;
  std::int16_t Sex = 0;  // 0 female, 1 male
  std::int32_t Price = 0;
  GeneWords Genes{};

  bool operator==(const AuctionLot&) const = default;
};

// The asking price from the sum of pair values times 100, the lot's points, the year and the
// difficulty level. The product is floored in double precision exactly in this order, so a
// base of 100 at points + year 3 asks 114, not 115.
std::int32_t LotPrice(std::int32_t base, std::int16_t points, std::int16_t year,
                      std::int16_t stage);

// Draws lot `row` (1..10): its name, sex, gene words and price.
AuctionLot DrawLot(int row, RandomInterface& random, std::int16_t year, std::int16_t stage);

// The list line of a lot, e.g. セリ馬(3)(牡)(2415).
std::string LotLine(const AuctionLot& lot);

// Lot `row` as a screen reader says its line: "セリ馬3、牡、2415万円", "Lot 3, colt, ¥24.15M",
// with its grades.
SpokenLine SpokenLot(const AuctionLot& lot, int row);

// The racehorse a bought lot becomes (drawing its growth jitter).
HorseRecord BoughtHorse(const AuctionLot& lot, std::int16_t id, RandomInterface& random);

// Puts a bought horse into the stable ahead of the first foal or unborn horse (a row aged 1
// or less), or last when there is none, and returns its row. The stable must have room.
std::int16_t InsertBoughtHorse(GameState& state, const HorseRecord& horse);

}  // namespace pg
