/*
 * Lays out the stud window's odds panel in twips. A caption stands over a framed box. Inside the
 * box are two lines of column heads, a trait label for each line and one QProgressBar per outcome.
 * The layout takes its shape from OddsOf with all-zero parents, because the number of lines and
 * bars does not depend on the parents. Retranslate fills the head and trait labels through words_.
 * Show fills bars_ in the order the constructor made them, line by line and then bar by bar, so
 * bars_ stays in step with BreedingOdds.
 */
#include "market/qt/odds_panel_bars.h"

#include <QPalette>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

constexpr int kTraitWidth = 705;
constexpr int kBarWidth = 750;
constexpr int kGap = 45;
// 750 + 45 = 795 twips for each grade bar and its gap.
constexpr int kColumn = kBarWidth + kGap;
constexpr int kGrades = 5;
constexpr int kGrowthTypes = 3;
// 5 × 795 / 3 = 1325, so the three growth bars span the same 3975 twips as the five grade bars.
constexpr int kGrowthColumn = kGrades * kColumn / kGrowthTypes;
constexpr int kLineHeight = 330;
constexpr int kMargin = 120;

}  // namespace

int OddsPanelBars::Width() {
  // 120 + 705 + 45 + 3975 + 60 = 4905 twips.
  return kMargin + kTraitWidth + kGap + kGrades * kColumn + kMargin / 2;
}

QLabel* OddsPanelBars::AddLabel(QWidget* parent, const QString& text, int x, int y, int width) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(TwipRect(x, y, width, kLineHeight));
  // The index is taken before the push, so the first label is lblOdds(0).
  label->setObjectName(QStringLiteral("lblOdds(%1)").arg(labels_.size()));
  labels_.push_back(label);
  return label;
}

OddsPanelBars::OddsPanelBars(QWidget* parent, int x, int y) {
  // The lines and their labels are the same whatever the parents.
  const BreedingOdds shape = OddsOf({0, 0}, {0, 0});
  const int lines = static_cast<int>(shape.size()) + 2;  // two lines of column heads
  box_ = new QFrame(parent);
  box_->setFrameShape(QFrame::StyledPanel);
  // There are 6 + 2 = 8 lines, so the box is 8 × 330 + 120 = 2760 twips high. It starts one line
  // below y, under the caption.
  box_->setGeometry(TwipRect(x, y + kLineHeight, Width(), lines * kLineHeight + 120));
  // The caption stands above the box as "父" and "母" do.
  Worded(AddLabel(parent, {}, x, y, Width()), QtText("OddsPanel", "生まれる仔の見込み"));

  // The bars begin after the margin, the trait column and a gap: x + 120 + 705 + 45 = x + 870.
  const int barsLeft = x + kMargin + kTraitWidth + kGap;
  int top = y + kLineHeight + 60;
  // Each head records its line and bar index, so Retranslate can read its text from that bar's
  // label. Each call moves top down by one line.
  const auto addHeads = [&](std::size_t line, int column) {
    for (std::size_t i = 0; i < shape[line].bars.size(); ++i) {
      QLabel* head =
          AddLabel(parent, {}, barsLeft + static_cast<int>(i) * column, top, column - kGap);
      head->setAlignment(Qt::AlignCenter);
      words_.push_back({head, line, static_cast<int>(i)});
    }
    top += kLineHeight;
  };
  for (std::size_t lineIndex = 0; lineIndex < shape.size(); ++lineIndex) {
    const OddsLine& line = shape[lineIndex];
    // The growth line is the only one with three bars; the grade lines have five.
    const bool growth = line.bars.size() == kGrowthTypes;
    const int column = growth ? kGrowthColumn : kColumn;
    // The grade letters head the first line; the growth types head their own.
    if (lineIndex == 0 || growth) addHeads(lineIndex, column);
    QLabel* trait = AddLabel(parent, {}, x + kMargin, top, kTraitWidth);
    trait->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A bar index of -1 marks a trait label rather than a head.
    words_.push_back({trait, lineIndex, -1});
    for (std::size_t i = 0; i < line.bars.size(); ++i) {
      auto* bar = new QProgressBar(parent);
      bar->setObjectName(QStringLiteral("barOdds(%1)").arg(bars_.size()));
      // Each bar is inset 15 twips from the top of its line and is 30 twips shorter than the line,
      // so it sits inside it.
      bar->setGeometry(TwipRect(barsLeft + static_cast<int>(i) * column, top + 15, column - kGap,
                                kLineHeight - 30));
      // With a range of 0 to 4, the count of choices is the fill. For example, 2 choices fill half
      // the bar.
      bar->setRange(0, kParentWordChoices);
      bar->setAlignment(Qt::AlignCenter);
      // A light fill keeps the percentage dark and readable where the bar runs under it.
      QPalette palette = bar->palette();
      palette.setColor(QPalette::Highlight, QColor(140, 190, 240));
      palette.setColor(QPalette::HighlightedText, Qt::black);
      bar->setPalette(palette);
      bars_.push_back(bar);
    }
    top += kLineHeight;
  }
  const Tip tip{
      QtText("OddsPanel",
             "この種牡馬を種付した時に、生まれる仔がそれぞれの素質と成長型になる見込みです。"),
      "odds"};
  for (QLabel* label : labels_) SetTip(*label, tip);
  for (QProgressBar* bar : bars_) SetTip(*bar, tip);
  // The heads and traits were made empty, and Retranslate fills them. Show(std::nullopt) starts
  // every bar empty and reading "-".
  Retranslate();
  Show(std::nullopt);
}

void OddsPanelBars::Retranslate() {
  // Tr inside OddsOf gives the labels in the running language.
  const BreedingOdds shape = OddsOf({0, 0}, {0, 0});
  for (const Word& word : words_) {
    const OddsLine& line = shape[word.line];
    // The caption is not in words_, so this leaves it alone; its text comes from Worded.
    word.label->setText(QString::fromStdString(
        word.bar < 0 ? line.trait : line.bars[static_cast<std::size_t>(word.bar)].label));
  }
}

void OddsPanelBars::Show(const std::optional<BreedingOdds>& odds) {
  if (!odds) {
    for (QProgressBar* bar : bars_) {
      bar->setValue(0);
      bar->setFormat(QStringLiteral("-"));
      bar->setEnabled(false);
    }
    return;
  }
  // One iterator walks bars_ in the order the constructor created them, so each outcome lands on
  // the bar made for it.
  auto bar = bars_.begin();
  for (const OddsLine& line : *odds) {
    for (const OddsBar& outcome : line.bars) {
      (*bar)->setValue(outcome.choices);
      // For example, 1 choice reads "25%" and 3 read "75%".
      const QString percent = QStringLiteral("%1%").arg(PercentOf(outcome.choices));
      (*bar)->setFormat(percent);
      // Read as one phrase, "ＳＰ A 25%": the bar alone would say only its figure.
      (*bar)->setAccessibleName(QStringLiteral("%1 %2 %3")
                                    .arg(QString::fromStdString(line.trait),
                                         QString::fromStdString(outcome.label), percent));
      // Greyed when it cannot happen, so that what can stands out.
      (*bar)->setEnabled(outcome.choices > 0);
      ++bar;
    }
  }
}

void OddsPanelBars::SetVisible(bool visible) {
  // The box, labels and bars are kept in separate lists, so each is shown or hidden here.
  box_->setVisible(visible);
  for (QLabel* label : labels_) label->setVisible(visible);
  for (QProgressBar* bar : bars_) bar->setVisible(visible);
}

}  // namespace pg
