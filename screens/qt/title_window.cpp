/*
 * Builds the title window from fixed twip positions: the game's caption, three ModeLabels that
 * stand in for buttons, and the settings and help buttons. Each ModeLabel tells assistive
 * technology that it is a button, through an accessibility factory installed once. It runs its
 * onClick on a left release inside it, or on Enter, Return or Space. A mode click hands the work
 * to TitleForm::ClickMode while the window refuses the keyboard. Refresh copies the colours the
 * form keeps for each label onto that label.
 */
#include "screens/qt/title_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"
#include "screens/qt/help_window.h"

namespace pg {
namespace {

// A mode label is read, and pressed, as the button it acts as.
class ModeAccessible : public QAccessibleWidget {
 public:
  // The Button role makes a screen reader announce the label as a button, not as static text.
  explicit ModeAccessible(ModeLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}
  QString text(QAccessible::Text what) const override {
    // The name read out is the label's shown caption; every other text role comes from the base
    // class.
    if (what == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(what);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  // Only the press action is offered, and it runs the same onClick as a mouse click; with no
  // handler set it does nothing.
  void doAction(const QString& name) override {
    auto* label = static_cast<ModeLabel*>(widget());
    if (name == pressAction() && label->onClick) label->onClick();
  }
};

// The class name is ignored and the dynamic_cast decides, so any other object gets null and keeps
// Qt's own interface.
QAccessibleInterface* ModeAccessibleFor(const QString& /*className*/, QObject* object) {
  if (auto* label = dynamic_cast<ModeLabel*>(object)) return new ModeAccessible(label);
  return nullptr;
}

}  // namespace

ModeLabel::ModeLabel(QWidget* parent) : QLabel(parent) {
  // A function-local static is initialised once, so the factory is installed by the first
  // ModeLabel built and skipped by the rest.
  static const bool readAsButtons = [] {
    QAccessible::installFactory(ModeAccessibleFor);
    return true;
  }();
  (void)readAsButtons;
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  setFont(GameFont(21.75, /*bold=*/true));
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // colours_ starts empty, so this first call passes the equality check and the desktop palette is
  // applied.
  SetColours(ModeColours::Desktop);
}

void ModeLabel::SetColours(ModeColours colours) {
  // Unchanged colours are skipped, so Refresh can call this on every pass without resetting the
  // palette each time.
  if (colours == colours_) return;
  colours_ = colours;
  // The flash names its colours outright, so it looks the same under every desktop theme.
  QPalette palette = this->palette();
  const QPalette desktop;
  switch (colours) {
    case ModeColours::Desktop:
      // Desktop uses the Base and Text roles, the ones styles give input fields, not the Window
      // roles of the window behind.
      palette.setColor(QPalette::Window, desktop.color(QPalette::Base));
      palette.setColor(QPalette::WindowText, desktop.color(QPalette::Text));
      break;
    case ModeColours::WhiteOnBlack:
      palette.setColor(QPalette::Window, Qt::black);
      palette.setColor(QPalette::WindowText, Qt::white);
      break;
    case ModeColours::BlackOnWhite:
      palette.setColor(QPalette::Window, Qt::white);
      palette.setColor(QPalette::WindowText, Qt::black);
      break;
  }
  // Because the constructor turned on autoFillBackground, the Window colour fills the whole label.
  setPalette(palette);
}

void ModeLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The release must end inside the label, so pressing and then dragging off cancels the click, as
  // it does on a push button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      onClick) {
    onClick();
  }
}

void ModeLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // These keys are consumed even when no handler is set; any other key falls through to
      // QLabel's own handling.
      if (onClick) onClick();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void ModeLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // A label draws no focus frame of its own, so one is painted 3 pixels inside the border while
  // the label has focus.
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect().adjusted(3, 3, -3, -3);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

TitleWindow::TitleWindow(TitleForm& form) : GameWindow(form), title_(form) {
  // Sizes and positions are given in twips and turned into pixels by Px and TwipRect.
  setFixedSize(Px(7935), Px(6780));

  auto* title = new QLabel(kGameCaption, this);
  title->setObjectName(QStringLiteral("lblTitle"));
  title->setGeometry(TwipRect(120, 840, 7695, 900));
  title->setAlignment(Qt::AlignCenter);
  title->setFont(GameFont(36));

  // Captions and tops follow TitleMode's order, so casting the index i to TitleMode gives the mode
  // that matches the caption shown.
  const std::array<TextSource, 3> captions = {QtText("TitleWindow", "育成"),
                                              QtText("TitleWindow", "レース"),
                                              QtText("TitleWindow", "終了")};
  const std::array<int, 3> tops = {2520, 3960, 5400};
  for (std::size_t i = 0; i < modes_.size(); ++i) {
    modes_[i] = Worded(new ModeLabel(this), captions[i]);
    // SetToolTips finds the labels by these names, lblMode0 to lblMode2.
    modes_[i]->setObjectName(QStringLiteral("lblMode%1").arg(i));
    modes_[i]->setGeometry(TwipRect(2640, tops[i], 2655, 495));
    const auto mode = static_cast<TitleMode>(i);
    modes_[i]->onClick = [this, mode] {
      // The title stays open while a new farm's first windows and message boxes come and go
      // over it; it must not take the keyboard back between them, or a screen reader
      // announces the title again after each one.
      RefuseKeyboard(true);
      Forward([this, mode] { title_.ClickMode(mode); });
      RefuseKeyboard(false);
      // Still open (no retired horse to race, say): the keyboard is back on the title.
      if (isVisible() && QApplication::activeWindow() == nullptr) activateWindow();
    };
  }
  auto* settings = Worded(new QPushButton(this), QtText("TitleWindow", "設定"));
  settings->setObjectName(QStringLiteral("cmdSettings"));
  settings->setGeometry(TwipRect(6360, 6120, 1335, 420));
  settings->setFont(GameFont(9));
  // openSettings is looked up at each click, so it can be set after construction; while it is
  // unset the button does nothing.
  connect(settings, &QPushButton::clicked, this, [this] {
    if (openSettings) openSettings();
  });
  // The manual, in the corner across from the settings.
  auto* help = Worded(new QPushButton(this), QtText("TitleWindow", "ヘルプ"));
  help->setObjectName(QStringLiteral("cmdHelp"));
  help->setGeometry(TwipRect(240, 6120, 1335, 420));
  help->setFont(GameFont(9));
  connect(help, &QPushButton::clicked, this, [] { OpenHelp(HelpTopic(FormId::Title)); });
  // Tab moves down the three modes, then to settings, then to help.
  setTabOrder(modes_[0], modes_[1]);
  setTabOrder(modes_[1], modes_[2]);
  setTabOrder(modes_[2], settings);
  setTabOrder(settings, help);
  // The tooltips come last because SetTip is given object names, and every named control exists by
  // this point.
  SetToolTips();
}

void TitleWindow::SetToolTips() {
  const auto tip = [this](const char* name, Tip tip) { SetTip(*this, name, tip); };
  tip("lblMode0",
      {QtText("TitleWindow", "牧場を経営して馬を育てます。続きがあれば続きから始まります。"),
       "title"});
  tip("lblMode1",
      {QtText("TitleWindow", "引退の時に保存した馬どうしで、好きな距離のレースをします。"),
       "exhibition"});
  tip("lblMode2", {QtText("TitleWindow", "ゲームを終わります。"), "title"});
  tip("cmdSettings", {QtText("TitleWindow", "言語、レースの速さ、音楽を選びます。"), "settings"});
  tip("cmdHelp",
      {QtText("TitleWindow", "遊び方の説明を開きます。どの画面でもF1で開けます。"), "contents"});
  tip("lblTitle", {QtText("TitleWindow", "競走馬を育てる牧場経営ゲームです。"), "contents"});
}

void TitleWindow::Refresh() {
  // Label i takes view.colours[i]; SetColours skips labels whose colours are unchanged.
  for (std::size_t i = 0; i < modes_.size(); ++i) modes_[i]->SetColours(title_.view.colours[i]);
}

}  // namespace pg
