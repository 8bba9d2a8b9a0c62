#pragma once
// What a week's end brings, as one text a screen reader says when the stable has control again:
// the date, the funds, the trainer's comment and the placings of the week's races.

#include <string>
#include <vector>

namespace pg {

struct MainView;

// A farm horse's finish in one of the week's races.
struct WeekPlacing {
  std::string race;   // as the stable shows it
  std::string horse;  // as the stable shows it
  int rank = 0;       // 1..8
};

std::string WeekNews(const MainView& view, const std::vector<WeekPlacing>& placings);

}  // namespace pg
