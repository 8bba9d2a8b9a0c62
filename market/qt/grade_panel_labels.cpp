/*
 * Builds the shared grade panel from QLabels placed in twips. A caption stands above a framed box.
 * Inside the box, five trait captions with their letter labels fill two lines, and the growth type
 * takes the last slot of the second line. Every control is created with `parent` as its Qt parent,
 * which owns it. Show writes a GradePanel's letters and growth type into the labels. SetVisible
 * hides or shows the box and every label together.
 */
#include "market/qt/grade_panel_labels.h"

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

constexpr int kCaptionWidth = 705;
constexpr int kLetterWidth = 255;
// One column holds a caption, its letter and a 45-twip gap: 705 + 255 + 45 = 1005.
constexpr int kColumn = kCaptionWidth + kLetterWidth + 45;
constexpr int kLineHeight = 330;

constexpr std::array<TextSource, 5> kTraits = {
    QtText("GradePanel", "ＳＰ："), QtText("GradePanel", "ＳＴ："), QtText("GradePanel", "気性："),
    QtText("GradePanel", "根性："), QtText("GradePanel", "健康：")};

}  // namespace

GradePanelLabels::GradePanelLabels(QWidget* parent, TextSource caption, const QString& name, int x,
                                   int y) {
  box_ = new QFrame(parent);
  box_->setFrameShape(QFrame::StyledPanel);
  // The box starts one line below the caption. It is 120 + 3 × 1005 + 60 = 3195 twips wide and 2 ×
  // 330 + 120 = 780 high.
  box_->setGeometry(TwipRect(x, y + kLineHeight, 120 + 3 * kColumn + 60, 2 * kLineHeight + 120));
  auto* title = Worded(new QLabel(parent), caption);
  title->setGeometry(TwipRect(x, y, 3 * kColumn, kLineHeight));
  all_.push_back(title);

  SetTip(*title, {QtText("GradePanel",
                         "生まれ持った素質です。Ｓが最も高く、Ａ・Ｂ・Ｃ・Ｄの順に下がります。一生"
                         "変わりません。"),
                  "grades"});
  static constexpr std::array<Tip, 5> kTips = {{
      {QtText("GradePanel",
              "ＳＰ（スピード）の素質です。調教とレースでＳＰがどれだけ伸びるかを決めます。"),
       "grades"},
      {QtText("GradePanel",
              "ＳＴ（スタミナ）の素質です。調教とレースでＳＴがどれだけ伸びるかを決めます。"),
       "grades"},
      {QtText("GradePanel", "気性です。高いほど出遅れにくくなります。"), "grades"},
      {QtText("GradePanel", "根性です。高いほどゴール前の競り合いで伸びます。"), "grades"},
      {QtText("GradePanel", "健康です。高いほど毎週の疲れがよく取れます。"), "grades"},
  }};
  for (std::size_t i = 0; i < kTraits.size(); ++i) {
    const int column = static_cast<int>(i % 3);
    const int line = static_cast<int>(i / 3) + 1;
    const int left = x + 120 + column * kColumn;
    const int top = y + line * kLineHeight + 60;
    auto* trait = Worded(new QLabel(parent), kTraits[i]);
    trait->setGeometry(TwipRect(left, top, kCaptionWidth, kLineHeight));
    trait->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* letter = new QLabel(QStringLiteral("-"), parent);
    letter->setGeometry(TwipRect(left + kCaptionWidth, top, kLetterWidth, kLineHeight));
    letter->setAlignment(Qt::AlignCenter);
    letters_[i] = letter;
    SetTips({trait, letter}, kTips[i]);
    all_.push_back(trait);
    all_.push_back(letter);
  }
  growth_ = new QLabel(QtTr("GradePanel", "成長型"), parent);
  // Column 2 of the second line, at the same top as 根性 and 健康 and one column wide.
  growth_->setGeometry(
      TwipRect(x + 120 + 2 * kColumn, y + 2 * kLineHeight + 60, kColumn, kLineHeight));
  growth_->setAlignment(Qt::AlignCenter);
  SetTip(*growth_,
         {QtText("GradePanel",
                 "成長型です。早熟型は早く伸びて早く衰え、晩成型はゆっくり伸びて長く走ります。"),
          "growth"});
  all_.push_back(growth_);
  // Names follow the order of all_: the caption is 0, the trait and letter pairs are 1 to 10, and
  // the growth type is 11.
  for (std::size_t i = 0; i < all_.size(); ++i) {
    all_[i]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
  }
}

void GradePanelLabels::Show(const GradePanel& panel) {
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    const QString letter = QString::fromStdString(panel.letters[i]);
    letters_[i]->setText(letter);
    // Read as one phrase, "ＳＰ：A", not as a caption and a lone letter.
    letters_[i]->setAccessibleName(QtTr(kTraits[i].context, kTraits[i].source) + letter);
  }
  growth_->setText(QString::fromStdString(panel.growth));
}

void GradePanelLabels::SetVisible(bool visible) {
  box_->setVisible(visible);
  // The box is not in all_, so it is shown or hidden apart.
  for (QLabel* label : all_) label->setVisible(visible);
}

}  // namespace pg
