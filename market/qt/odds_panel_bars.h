#pragma once
// The odds panel of the stud-service window: for each trait a row of small bars, one per grade
// letter (S to D) or growth type, each filled to the chance of that outcome and reading it in
// percent.

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <optional>
#include <vector>

#include "market/breeding_odds.h"

namespace pg {

class OddsPanelBars {
 public:
  // Lays the panel out in `parent` with its top-left corner at (x, y) twips. The labels are
  // named lblOdds(0), lblOdds(1), ... (the caption, the grade letters, the traits, the growth
  // types) and the bars barOdds(0), barOdds(1), ... in the order of the lines and their bars.
  OddsPanelBars(QWidget* parent, int x, int y);

  // The grade letters, traits and growth types in the running language.
  void Retranslate();

  // Empty bars reading "-" while there are no odds to show.
  void Show(const std::optional<BreedingOdds>& odds);
  void SetVisible(bool visible);

  // The panel's width in twips, for the window to make room for it.
  static int Width();

 private:
  QLabel* AddLabel(QWidget* parent, const QString& text, int x, int y, int width);

  // A label that reads the trait of a line (bar -1) or the head of one of its bars.
  struct Word {
    QLabel* label;
    std::size_t line;
    int bar;
  };

  QFrame* box_{};
  std::vector<QLabel*> labels_;
  std::vector<Word> words_;
  std::vector<QProgressBar*> bars_;
};

}  // namespace pg
