#include "screens/week_news.h"

#include "core/texts.h"
#include "screens/main_form.h"

namespace pg {

// Joins the date and funds, then one clause for each placing in the order given, then the
// trainer's comment when it is shown. Empty comment lines are skipped and the others are joined by
// spaces, so lines {"「A", "B」", ""} give "「A B」".
std::string WeekNews(const MainView& view, const std::vector<WeekPlacing>& placings) {
  std::string news = Fill(Tr("WeekNews", "%1年%2月%3週、資産%4万円。"),
                          {view.year, view.month, view.week, view.money});
  for (const WeekPlacing& placing : placings) {
    news += Fill(Tr("WeekNews", "%1、%2号は%3着。"),
                 {placing.race, placing.horse, std::to_string(placing.rank)});
  }
  if (view.commentShown) {
    std::string comment;
    for (const std::string& line : view.comment) {
      if (line.empty()) continue;
      if (!comment.empty()) comment += ' ';
      comment += line;
    }
    news += Fill(Tr("WeekNews", "調教師：%1"), {comment});
  }
  return news;
}

}  // namespace pg
