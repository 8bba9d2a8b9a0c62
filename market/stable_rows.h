#pragma once
// The stable window's rows as the auction and stud service change them: a new horse takes its
// row while they are open, before the stable window is shown again. The stable window keeps
// the rows; the market's windows reach them through this.

#include <cstdint>

namespace pg {

class StableRows {
 public:
  // A horse bought at the auction, now in `row` and not yet named; the stable holds `count`.
  virtual void ShowBoughtHorse(std::int16_t row, std::int16_t count) = 0;
  // A foal conceived at stud, not yet born, in `row`.
  virtual void ShowUnbornFoal(std::int16_t row) = 0;

 protected:
  ~StableRows() = default;
};

}  // namespace pg
