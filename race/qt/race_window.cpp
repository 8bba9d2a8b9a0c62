#include "race/qt/race_window.h"

#include <QFrame>

#include "platform/qt/twips.h"

namespace pg {
namespace {

// The usual colour of a scroll bar's track, behind the "資産：" caption.
const QColor kScrollBarGrey(200, 200, 200);

QLabel* MakeLabel(QWidget* parent, QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setFont(GameFont(11.25));
  return label;
}

}  // namespace

RaceWindow::RaceWindow(RaceForm& form, Platform& platform, QWidget* owner)
    : GameWindow(form, owner,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::MSWindowsFixedSizeDialogHint),
      race_(form),
      picRader_(new PictureBox(QSize(kViewWidth, kRadarHeight), this)),
      picRace_(new PictureBox(QSize(kViewWidth, kRaceViewHeight), this)),
      picMsg_(new PictureBox(QSize(kViewWidth, kMsgHeight), this)),
      canvas_(picRace_->image(), picRader_->image(), picMsg_->image()),
      show_(platform, canvas_, &music_) {
  setFixedSize(529, 385);

  const Qt::Alignment left = Qt::AlignLeft;
  const Qt::Alignment right = Qt::AlignRight;
  labels_ = {
      {MakeLabel(this, {8, 8, 17, 17}, right), &RaceView::lblYear},
      {MakeLabel(this, {24, 8, 17, 17}, left), &RaceView::lblYear2},
      {MakeLabel(this, {40, 8, 17, 17}, right), &RaceView::lblMonth},
      {MakeLabel(this, {56, 8, 17, 17}, left), &RaceView::lblMonth2},
      {MakeLabel(this, {72, 8, 17, 17}, right), &RaceView::lblWeek},
      {MakeLabel(this, {88, 8, 17, 17}, left), &RaceView::lblWeek2},
      {MakeLabel(this, {120, 8, 41, 17}, left), &RaceView::lblMoney2},
      {MakeLabel(this, {160, 8, 65, 17}, right), &RaceView::lblMoney},
      {MakeLabel(this, {224, 8, 33, 17}, left), &RaceView::lblMoney3},
      {MakeLabel(this, {272, 8, 65, 17}, left), &RaceView::lblRaceNumber},
      {MakeLabel(this, {336, 8, 185, 17}, right), &RaceView::lblRaceName},
  };
  QLabel* money2 = labels_[6].label;
  money2->setAutoFillBackground(true);
  QPalette grey = money2->palette();
  grey.setColor(QPalette::Window, kScrollBarGrey);
  money2->setPalette(grey);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(8, 31, 513, 2);

  picRader_->move(8, 40);
  picRace_->move(8, 96);
  picMsg_->move(8, 312);

  canvas_.present = [this](Picture picture) {
    switch (picture) {
      case Picture::Race:
        picRace_->update();
        break;
      case Picture::Radar:
        picRader_->update();
        break;
      case Picture::Msg:
        picMsg_->update();
        break;
    }
  };
  race_.SetShow(&show_);
}

RaceWindow::~RaceWindow() {
  race_.SetShow(nullptr);
}

void RaceWindow::Refresh() {
  for (const LabelBinding& binding : labels_) {
    const RaceLabel& source = race_.view.*binding.source;
    const QString text = QString::fromStdString(source.text);
    if (binding.label->text() != text) binding.label->setText(text);
    binding.label->setVisible(source.visible);
  }
}

}  // namespace pg
