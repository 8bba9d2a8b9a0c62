/*
 * Builds the fixed-size race calendar window from twip rectangles and fills its labels from the
 * form's ProgramView on each Refresh. Its buttons call ProgramForm members through Forward, and
 * Escape presses 戻る. Tooltips are attached at the end by object name, so each name in TipControls
 * must match one set in the constructor, letter case included.
 */
#include "screens/qt/program_window.h"

#include <QFrame>
#include <QPushButton>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// Vertical centring is always added to the alignment given; an object name is set only when given,
// since tooltips find controls by that name.
QLabel* Label(const QString& text, QWidget* parent, QRect area, Qt::Alignment align = Qt::AlignLeft,
              const QString& name = {}) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(area);
  label->setAlignment(align | Qt::AlignVCenter);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

// A label whose text follows the language.
QLabel* Caption(TextSource text, QWidget* parent, QRect area, const QString& name = {}) {
  return Worded(Label({}, parent, area, Qt::AlignLeft, name), text);
}

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  for (const char* name : {"lblYear", "lblMonth", "lblWeek"}) {
    // The three date labels share one tip.
    SetTip(window, name, {QtText("ProgramWindow", "今の日付です（年・月・週）。"), "week"});
  }
  for (const char* name : {"lblRaceName1", "lblRaceName2", "lblRaceName3"}) {
    SetTip(window, name, {QtText("ProgramWindow", "その週のレース１〜３です。"), "calendar"});
  }
  for (const char* name : {"lblRaceCaption1", "lblRaceCaption2", "lblRaceCaption3"}) {
    SetTip(window, name,
           {QtText("ProgramWindow",
                   "出走できる馬の年齢と性別、距離です。必要な勝利数はレースの格で決まります。"),
            "entries"});
  }
  for (const char* name : {"lblDispMonth", "lblDispWeek"}) {
    SetTip(window, name,
           {QtText("ProgramWindow", "いま表示している週です。番組は毎年同じです。"), "calendar"});
  }
  // These names must match the buttons' object names exactly, including "CmdPrev" and "CmdCancel"
  // against "cmdNext".
  SetTip(window, "CmdPrev", {QtText("ProgramWindow", "前の週の番組を表示します。"), "calendar"});
  SetTip(window, "cmdNext", {QtText("ProgramWindow", "次の週の番組を表示します。"), "calendar"});
  SetTip(window, "CmdCancel", {QtText("ProgramWindow", "番組表を閉じます。"), "calendar"});
  SetTip(window, "cmdMonth",
         {QtText("ProgramWindow", "ひと月の12レースを、賞金と条件、出られる馬と一緒に表示します。"),
          "month"});
  TipCaptionsLikeTheirFigures(window);
}

}  // namespace

ProgramWindow::ProgramWindow(ProgramForm& form, QWidget* owner)
    // No close box: "戻る" is the way out. A tool window stays out of the task bar.
    : GameWindow(form, owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(form) {
  // The window's size is fixed, worked out from twips like every control in it.
  setFixedSize(Px(4215), Px(4110));

  year_ = Label({}, this, TwipRect(600, 120, 480, 300), Qt::AlignRight, QStringLiteral("lblYear"));
  Caption(QtText("ProgramWindow", "年"), this, TwipRect(1080, 120, 300, 300));
  month_ =
      Label({}, this, TwipRect(1380, 120, 360, 300), Qt::AlignRight, QStringLiteral("lblMonth"));
  Caption(QtText("ProgramWindow", "月"), this, TwipRect(1740, 120, 300, 300));
  week_ = Label({}, this, TwipRect(2040, 120, 360, 300), Qt::AlignRight, QStringLiteral("lblWeek"));
  Caption(QtText("ProgramWindow", "週"), this, TwipRect(2400, 120, 300, 300));

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setGeometry(TwipRect(120, 540, 3975, 30));

  // Indexed from 0 by slot - 1, while names_ and captions_ are indexed by the slot number itself.
  const std::array<TextSource, kRaceSlots> numbers = {QtText("ProgramWindow", "レース１："),
                                                      QtText("ProgramWindow", "レース２："),
                                                      QtText("ProgramWindow", "レース３：")};
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    const int y = 720 + (slot - 1) * 780;
    Caption(numbers[slot - 1], this, TwipRect(240, y, 1200, 300),
            QStringLiteral("lblRaceNumber%1").arg(slot));
    names_[slot] = Label({}, this, TwipRect(1440, y, 2535, 300), Qt::AlignRight,
                         QStringLiteral("lblRaceName%1").arg(slot));
    captions_[slot] = Label({}, this, TwipRect(1080, y + 330, 2895, 300), Qt::AlignRight,
                            QStringLiteral("lblRaceCaption%1").arg(slot));
    // Captions use a default QFont rather than the window's font.
    captions_[slot]->setFont(QFont());
  }

  shownMonth_ = Label({}, this, TwipRect(600, 3060, 360, 300), Qt::AlignRight,
                      QStringLiteral("lblDispMonth"));
  Caption(QtText("ProgramWindow", "月"), this, TwipRect(960, 3060, 300, 300));
  shownWeek_ = Label({}, this, TwipRect(1260, 3060, 300, 300), Qt::AlignRight,
                     QStringLiteral("lblDispWeek"));
  Caption(QtText("ProgramWindow", "週の番組表を表示中"), this, TwipRect(1560, 3060, 2400, 300));

  // One entry per paging button: object name, caption, left edge in twips, and the ProgramForm
  // member that the button calls.
  struct Button {
    const char* name;
    TextSource caption;
    int x;
    void (ProgramForm::*click)();
  };
  for (const Button& b :
       {Button{"CmdPrev", QtText("ProgramWindow", "<<前の週"), 240, &ProgramForm::ClickPrev},
        Button{"CmdCancel", QtText("ProgramWindow", "戻る"), 1560, &ProgramForm::ClickCancel},
        Button{"cmdNext", QtText("ProgramWindow", "次の週>>"), 2880, &ProgramForm::ClickNext}}) {
    auto* button = Worded(new QPushButton(this), b.caption);
    button->setObjectName(QLatin1String(b.name));
    button->setGeometry(TwipRect(b.x, 3480, 1095, 435));
    connect(button, &QPushButton::clicked, this, [this, click = b.click] {
      auto& form = program_;
      // The member pointer is called on the form inside Forward.
      Forward([&form, click] { (form.*click)(); });
    });
    // Escape presses 戻る.
    if (b.click == &ProgramForm::ClickCancel) SetEscapeButton(button);
  }
  // The month view, an addition to this window: beside today's date, clear of the week's races.
  auto* month = Worded(new QPushButton(this), QtText("ProgramWindow", "月ごとに見る"));
  month->setObjectName(QStringLiteral("cmdMonth"));
  month->setGeometry(TwipRect(2760, 90, 1335, 375));
  connect(month, &QPushButton::clicked, this,
          [this] { Forward([this] { program_.ClickMonth(); }); });
  // Called after every control is built, because tooltips are found by object name.
  TipControls(*this);
}

void ProgramWindow::Refresh() {
  const ProgramView& view = program_.view;
  year_->setText(QString::fromStdString(view.year));
  month_->setText(QString::fromStdString(view.month));
  week_->setText(QString::fromStdString(view.week));
  // The view's race arrays are read by slot number 1 to kRaceSlots, the same numbering as the
  // labels; each race name's tooltip also gets that race's terms.
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    names_[slot]->setText(QString::fromStdString(view.raceNames[slot]));
    captions_[slot]->setText(QString::fromStdString(view.raceCaptions[slot]));
    SetTipDetail(*names_[slot], QString::fromStdString(view.raceTerms[slot]));
  }
  shownMonth_->setText(QString::fromStdString(view.shownMonth));
  shownWeek_->setText(QString::fromStdString(view.shownWeek));
}

}  // namespace pg
