/*
 * Builds the panel as one vertical column of centred label lines and fills it from a
 * HorsePanelView. The constructor creates the value labels it keeps and gives them object names,
 * then places them among fixed captions and dash labels. It puts one tooltip on each line, then
 * calls Show with an empty view so every value label starts from the view's default text. Show
 * rewrites only the kept value labels; the captions are never touched again.
 */
#include "exhibition/qt/horse_panel_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_texts.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// The label is parented to parent, so Qt deletes it with the panel. The object name is set only
// when one is given, which leaves captions and dashes unnamed.
QLabel* Label(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (name != nullptr) label->setObjectName(QLatin1String(name));
  return label;
}

// A label whose text follows the language.
QLabel* Caption(TextSource text, QWidget* parent) {
  return Worded(Label({}, nullptr, parent), text);
}

// One centred line of labels.
QHBoxLayout* Line(std::initializer_list<QWidget*> widgets) {
  // The stretches on both sides push the labels to the middle, and zero spacing keeps a caption
  // and its value touching, as "ＳＰ " and its stars.
  auto* line = new QHBoxLayout;
  line->setSpacing(0);
  line->addStretch();
  for (QWidget* widget : widgets) line->addWidget(widget);
  line->addStretch();
  return line;
}

// What each line of the panel means, on the tooltips of its labels: the name, the two
// abilities, the prizes, the record and the G1 wins.
void TipLines(const QVBoxLayout& column) {
  // The six tips follow the six items the constructor adds, in order. tips.at throws
  // std::out_of_range if the column ever holds more items, so a new line needs a new tip here.
  const std::array<Tip, 6> tips = {{
      {QtText("HorsePanel", "馬の名前です。"), "horse-record"},
      {QtText("HorsePanel", "今のＳＰ（スピード）です。★ひとつが100です（10個まで）。"),
       "abilities"},
      {QtText("HorsePanel", "今のＳＴ（スタミナ）です。★ひとつが100です（10個まで）。"),
       "abilities"},
      {QtText("HorsePanel", "獲得した賞金の合計です（万円）。"), "prizes"},
      {QtText("HorsePanel", "出走数、１着、２着、３着の数です（出走数-１着-２着-３着）。"),
       "horse-record"},
      {QtText("HorsePanel", "勝ったうちのＧ１レースの数です。"), "horse-record"},
  }};
  for (int i = 0; i < column.count(); ++i) {
    const Tip& tip = tips.at(static_cast<std::size_t>(i));
    // Only the first item, the name label, is a widget. Every other item is a Line layout, and
    // SetTips gives all of its labels the same tip.
    if (QWidget* label = column.itemAt(i)->widget()) {
      SetTip(*label, tip);
    } else {
      SetTips(*column.itemAt(i)->layout(), tip);
    }
  }
}

}  // namespace

HorsePanelWidget::HorsePanelWidget(QWidget* parent) : QWidget(parent) {
  setFont(GameFont(11.25));
  name_ = Label({}, "lblHorseName", this);
  name_->setAlignment(Qt::AlignCenter);
  KeepTextWithin(name_);
  sp_ = Label({}, "lblSP", this);
  st_ = Label({}, "lblST", this);
  for (QLabel* stars : {sp_, st_}) stars->setFont(GameFont(9.75));
  price_ = Label({}, "lblPrice", this);
  price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  races_ = Label({}, "lblRace", this);
  // The four labels are named lblWin0 to lblWin3 by their index.
  for (std::size_t i = 0; i < wins_.size(); ++i) {
    wins_[i] = Label({}, nullptr, this);
    wins_[i]->setObjectName(QStringLiteral("lblWin%1").arg(i));
  }

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(Px(60), Px(60), Px(60), Px(60));
  column->addWidget(name_);
  column->addLayout(Line({Caption(QtText("HorsePanel", "ＳＰ "), this), sp_}));
  column->addLayout(Line({Caption(QtText("HorsePanel", "ＳＴ "), this), st_}));
  column->addLayout(Line({Caption(QtText("HorsePanel", "総賞金："), this), price_,
                          Caption(QtText("HorsePanel", "万円"), this)}));
  // The record line reads races-wins_[1]-wins_[2]-wins_[3], matching the tooltip's starts, firsts,
  // seconds and thirds; that leaves wins_[0] for the G1 line below.
  column->addLayout(Line({Caption(QtText("HorsePanel", "成績： （"), this), races_,
                          Label(QStringLiteral("-"), nullptr, this), wins_[1],
                          Label(QStringLiteral("-"), nullptr, this), wins_[2],
                          Label(QStringLiteral("-"), nullptr, this), wins_[3],
                          Caption(QtText("HorsePanel", "）"), this)}));
  column->addLayout(Line({Caption(QtText("HorsePanel", "（うちＧ１："), this), wins_[0],
                          Caption(QtText("HorsePanel", "勝）"), this)}));
  TipLines(*column);
  // Filling from a default-constructed view gives every value label its text before any horse is
  // chosen.
  Show(HorsePanelView{});
}

// Each string is converted as UTF-8. view.wins uses the same indices as wins_, so view.wins[0]
// lands on the G1 line.
void HorsePanelWidget::Show(const HorsePanelView& view) {
  name_->setText(QString::fromStdString(view.name));
  sp_->setText(QString::fromStdString(view.sp));
  st_->setText(QString::fromStdString(view.st));
  price_->setText(QString::fromStdString(view.price));
  races_->setText(QString::fromStdString(view.races));
  for (std::size_t i = 0; i < wins_.size(); ++i)
    wins_[i]->setText(QString::fromStdString(view.wins[i]));
}

}  // namespace pg
