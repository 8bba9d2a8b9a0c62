/*
 * Builds the fixed-size race window: a top row of labels mirroring the race form's view, three
 * picture boxes the race draws into through the image canvas, a read-only commentary text under
 * the strip, and a row of speed and skip buttons. The race form gets the show at construction and
 * loses it in the destructor. Clicks and the keys 1, 2, 4, Space and Escape become calls on the
 * race form through Forward. Refresh copies the view's label texts, visibility and current speed
 * back into the widgets.
 */
#include "race/qt/race_window.h"

#include <QFrame>
#include <QKeyEvent>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// The usual colour of a scroll bar's track, behind the "資産：" caption.
const QColor kScrollBarGrey(200, 200, 200);

// The control row sits under the commentary strip; the window grows by its height and
// everything above keeps its place.
constexpr int kControlRowTop = 384;
constexpr int kWindowWidth = 529;
constexpr int kWindowHeight = 415;

// One speed button: its speed, the object name that tooltips look it up by, its caption and its
// left edge in the control row.
struct SpeedButton {
  RaceSpeed speed;
  const char* name;
  const char* text;
  int left;
};
constexpr SpeedButton kSpeedButtons[] = {
    {RaceSpeed::Normal, "cmdSpeed1", "1×", 96},
    {RaceSpeed::Double, "cmdSpeed2", "2×", 140},
    {RaceSpeed::Quadruple, "cmdSpeed4", "4×", 184},
};

KeyEvent KeyOf(const QKeyEvent& event, bool press) {
  return {.key = event.key(),
          .press = press,
          .autoRepeat = event.isAutoRepeat(),
          .timestampMs = event.timestamp()};
}

QLabel* MakeLabel(QWidget* parent, QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setFont(GameFont(11.25));
  return label;
}

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  // The figures along the top: the date, the funds, then the race.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // Only top-row labels get a figure's tip, chosen by x: the date labels sit at x 8 to 88, the
    // funds at 120 to 224, and the race at 272 and 336.
    if (label->y() > 20) continue;
    const int x = label->x();
    if (x < 110) {
      SetTip(*label, {QtText("RaceWindow", "今の日付です（年・月・週）。"), "week"});
    } else if (x < 270) {
      SetTip(*label,
             {QtText("RaceWindow", "牧場の資金です（万円）。賞金はレースの後で加わります。"),
              "money"});
    } else {
      SetTip(*label, {QtText("RaceWindow", "いま走っているレースです。"), "race"});
    }
  }
  // The boxes are told apart by their y (radar 40, race 96, strip 312), so this must run after
  // they are moved.
  for (PictureBox* picture : window.findChildren<PictureBox*>()) {
    if (picture->y() < 90) {
      SetTip(*picture,
             {QtText("RaceWindow", "コース全体の様子です。先頭から最後方までの位置が分かります。"),
              "race"});
    } else if (picture->y() < 300) {
      SetTip(*picture,
             {QtText("RaceWindow", "レースの様子です。牧場の馬に印がついています。"), "race"});
    } else {
      SetTip(*picture, {QtText("RaceWindow", "実況と、レースの後の着順です。"), "race"});
    }
  }
  // Looked up by object name, so MakeControlRow must have named the controls first.
  SetTip(window, "lblSpeed", {QtText("RaceWindow", "レースを見る速さです。"), "settings"});
  for (const char* name : {"cmdSpeed1", "cmdSpeed2", "cmdSpeed4"}) {
    SetTip(window, name,
           {QtText("RaceWindow", "レースを見る速さを変えます。結果は変わりません。"), "settings"});
  }
  SetTip(window, "cmdSkip",
         {QtText("RaceWindow", "レースを最後まで飛ばして結果を出します。結果は変わりません。"),
          "race"});
}

}  // namespace

// The canvas takes the pictures' images, and the show takes the canvas and music by reference;
// this works because the header declares canvas_, music_ and show_ after the picture pointers.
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
  setFixedSize(kWindowWidth, kWindowHeight);

  const Qt::Alignment left = Qt::AlignLeft;
  const Qt::Alignment right = Qt::AlignRight;
  // Each label is tied to one RaceView field, which Refresh copies in; the order matters because
  // the funds caption below is found by its index.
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
  // Index 6 is lblMoney2; it fills its own background so the grey shows behind its text.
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

  // Only schedules a repaint of the matching box; its paintEvent then copies the image.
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
  // The commentary takes the strip's geometry, and the tips find boxes by position and controls by
  // name, so these steps come after the layout and in this order.
  MakeControlRow();
  MakeCommentary();
  // Hands the show to the race form; the destructor takes it back before the show is destroyed.
  race_.SetShow(&show_);
  TipControls(*this);
}

void RaceWindow::MakeCommentary() {
  // The text lies under the announcer's strip, which shows the same calls drawn: the race looks
  // as ever, and the text is where a screen reader's user finds it on the screen.
  commentary_ = Spoken(new QPlainTextEdit(this), QtText("RaceWindow", "実況"));
  commentary_->setObjectName(QStringLiteral("txtCommentary"));
  commentary_->setGeometry(picMsg_->geometry());
  commentary_->setReadOnly(true);
  commentary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  commentary_->setFont(GameFont(9));
  // Keeps the text behind the strip picture, which covers the same rectangle.
  commentary_->lower();
  commentary_->installEventFilter(this);
  setFocusProxy(commentary_);
  show_.onCall = [this](const std::string& line) {
    commentary_->appendPlainText(QString::fromStdString(line));
  };
  // Blank result lines are dropped and the rest are added as one block: a ten-line list with two
  // blank lines adds eight lines.
  show_.onResultShown = [this](const std::vector<std::string>& list) {
    QStringList lines;
    for (const std::string& line : list) {
      if (!line.empty()) lines << QString::fromStdString(line);
    }
    commentary_->appendPlainText(lines.join(QLatin1Char('\n')));
  };
}

void RaceWindow::showEvent(QShowEvent* event) {
  // A week's races are read together; the next week starts a fresh text.
  commentary_->clear();
  commentary_->setFocus();
  GameWindow::showEvent(event);
}

bool RaceWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  // Both presses and releases of these five keys go to the window's handlers, so repeats_ also
  // sees the releases; returning true keeps them from the text edit, while the arrows and other
  // keys still reach it.
  if (watched == commentary_ && (press || event->type() == QEvent::KeyRelease)) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_1:
      case Qt::Key_2:
      case Qt::Key_4:
      case Qt::Key_Space:
      case Qt::Key_Escape:
        if (press) {
          keyPressEvent(key);
        } else {
          keyReleaseEvent(key);
        }
        return true;
      default:
        break;
    }
  }
  return GameWindow::eventFilter(watched, event);
}

void RaceWindow::MakeControlRow() {
  // The buttons never take the focus: the keys stay with the window (its commentary text), and
  // Space never presses a button by accident.
  setFocusPolicy(Qt::StrongFocus);
  lblSpeed_ = new QLabel(this);
  lblSpeed_->setObjectName(QStringLiteral("lblSpeed"));
  lblSpeed_->setGeometry(8, kControlRowTop + 2, 81, 21);
  lblSpeed_->setFont(GameFont(11.25));
  lblSpeed_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (const SpeedButton& spec : kSpeedButtons) {
    auto* button = new QPushButton(QString::fromUtf8(spec.text), this);
    button->setObjectName(QLatin1String(spec.name));
    button->setGeometry(spec.left, kControlRowTop, 41, 25);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The button's id is the speed's factor, which Refresh uses to find the button to check.
    speedButtons_.addButton(button, Factor(spec.speed));
    connect(button, &QPushButton::clicked, this,
            [this, speed = spec.speed] { Forward([this, speed] { race_.ChooseSpeed(speed); }); });
  }
  auto* skip = Worded(new QPushButton(this), QtText("RaceWindow", "スキップ"));
  skip->setObjectName(QStringLiteral("cmdSkip"));
  skip->setGeometry(440, kControlRowTop, 81, 25);
  skip->setFocusPolicy(Qt::NoFocus);
  connect(skip, &QPushButton::clicked, this, [this] { Forward([this] { race_.Skip(); }); });
}

void RaceWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4: {
      // Only keys 1, 2 and 4 reach here; subtracting Key_0 gives the digit, e.g. Key_4 gives 4.
      const std::optional<RaceSpeed> speed = RaceSpeedFromDigit(event->key() - Qt::Key_0);
      Forward([this, speed] { race_.ChooseSpeed(*speed); });
      return;
    }
    case Qt::Key_Space:
    case Qt::Key_Escape: {
      // Skip gets the answer repeats_ gives for this press, judged against the releases that
      // keyReleaseEvent reports.
      const bool repeat = repeats_.Repeat(KeyOf(*event, true));
      Forward([this, repeat] { race_.Skip(repeat); });
      return;
    }
    default:
      GameWindow::keyPressEvent(event);
  }
}

void RaceWindow::keyReleaseEvent(QKeyEvent* event) {
  repeats_.Repeat(KeyOf(*event, false));
  GameWindow::keyReleaseEvent(event);
}

RaceWindow::~RaceWindow() {
  // Detaches the show before the members are destroyed, so the race form keeps no pointer to it.
  race_.SetShow(nullptr);
}

void RaceWindow::Refresh() {
  for (const LabelBinding& binding : labels_) {
    const RaceLabel& source = race_.view.*binding.source;
    const QString text = QString::fromStdString(source.text);
    // The text is set only when it differs, so an unchanged label is not reset on every refresh.
    if (binding.label->text() != text) binding.label->setText(text);
    binding.label->setVisible(source.visible);
  }
  const QString speed = QString::fromStdString(race_.view.lblSpeed.text);
  if (lblSpeed_->text() != speed) lblSpeed_->setText(speed);
  // button() gives null for a factor with no button; checking a button in the exclusive group
  // unchecks the others.
  if (QAbstractButton* chosen = speedButtons_.button(Factor(race_.Pace().Speed()))) {
    if (!chosen->isChecked()) chosen->setChecked(true);
  }
}

}  // namespace pg
