#pragma once
// The grade panel that the auction and the stud-service window share: a caption, then
// "ＳＰ：", "ＳＴ：", "気性：" with their letters on one line and "根性：", "健康：" with theirs
// and the growth type on the next.

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "market/grade_panel.h"
#include "platform/qt/qt_texts.h"

namespace pg {

class GradePanelLabels {
 public:
  // Lays the panel out in `parent` with its top-left corner at (x, y) twips. The labels are
  // named `name`(0), `name`(1), ...: the caption, each trait followed by its letter, then the
  // growth type.
  GradePanelLabels(QWidget* parent, TextSource caption, const QString& name, int x, int y);

  void Show(const GradePanel& panel);
  void SetVisible(bool visible);

 private:
  QFrame* box_{};  // around the two lines of grades
  std::array<QLabel*, 5> letters_{};
  QLabel* growth_{};
  std::vector<QLabel*> all_;  // every label, in the order of their names
};

}  // namespace pg
