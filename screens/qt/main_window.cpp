#include "screens/qt/main_window.h"

#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/qt_texts.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

constexpr int kClientWidth = 7935;
constexpr int kClientHeight = 6495;
constexpr int kLabelHeight = 300;

QLabel* AddLabel(QWidget* parent, const QString& text, int x, int y, int width,
                 Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(TwipRect(x, y, width, kLabelHeight));
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// A label whose text follows the language.
QLabel* AddCaption(QWidget* parent, TextSource text, int x, int y, int width) {
  return Worded(AddLabel(parent, {}, x, y, width), text);
}

void AddRule(QWidget* parent, int y) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(0, Px(y) - 1, Px(kClientWidth), 2);
}

QPushButton* AddButton(QWidget* parent, const QString& text, QRect geometry) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  // Enter presses the focused button, as in a dialog.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

CommentBox::CommentBox(QWidget* parent) : QWidget(parent) {
  setFont(GameFont(9));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void CommentBox::SetComment(bool shown, const std::array<std::string, 3>& lines) {
  std::array<QString, 3> texts;
  for (std::size_t i = 0; i < lines.size(); ++i) texts[i] = QString::fromStdString(lines[i]);
  if (shown == shown_ && texts == lines_) return;
  shown_ = shown;
  lines_ = texts;
  update();
}

void CommentBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!shown_) return;
  painter.setPen(palette().color(QPalette::Text));
  const int ascent = painter.fontMetrics().ascent();
  // Positions are the text's top-left corners, in pixels.
  painter.drawText(10, 10 + ascent, QtTr("MainWindow", "調教師"));
  painter.drawText(20, 25 + ascent, lines_[0]);
  painter.drawText(25, 40 + ascent, lines_[1]);
  painter.drawText(25, 55 + ascent, lines_[2]);
}

MainWindow::MainWindow(MainForm& form, PlayUntil& playUntil)
    : GameWindow(form), main_(form), playUntil_(playUntil) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(BuildClientArea());
  BuildMenus();
}

void MainWindow::showEvent(QShowEvent* event) {
  // The window system hands every key to the window before any control sees it, once.
  if (!keysWatched_ && windowHandle() != nullptr) {
    windowHandle()->installEventFilter(this);
    keysWatched_ = true;
  }
  GameWindow::showEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!main_.TakesKey({.key = key->key(),
                         .press = event->type() == QEvent::KeyPress,
                         .autoRepeat = key->isAutoRepeat(),
                         .timestampMs = key->timestamp()})) {
      return true;
    }
  }
  return GameWindow::eventFilter(watched, event);
}

QWidget* MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setFixedSize(Px(kClientWidth), Px(kClientHeight));

  // Date and funds.
  // Right-aligned figures reach left (the year) or right (funds, prizes) beyond their boxes of
  // the first years, so the tenth year and the millions of a long game still show whole.
  year_ = AddLabel(client, {}, 0, 120, 420, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "年"), 435, 120, 240);
  month_ = AddLabel(client, {}, 675, 120, 300, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "月"), 990, 120, 240);
  week_ = AddLabel(client, {}, 1230, 120, 150, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "週"), 1395, 120, 240);
  AddCaption(client, QtText("MainWindow", "資産："), 1800, 120, 720);
  money_ = AddLabel(client, {}, 2490, 120, 1125, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "万円"), 3630, 120, 450);

  // This week's races.
  const std::array<TextSource, kRaceSlots> slotCaptions = {QtText("MainWindow", "レース１："),
                                                           QtText("MainWindow", "レース２："),
                                                           QtText("MainWindow", "レース３：")};
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    const int y = 600 + 240 * (slot - 1);
    AddCaption(client, slotCaptions[static_cast<std::size_t>(slot - 1)], 240, y, 960);
    raceNames_[static_cast<std::size_t>(slot)] =
        AddLabel(client, {}, 1200, y, 2655, Qt::AlignRight);
    raceNames_[static_cast<std::size_t>(slot)]->setObjectName(
        QStringLiteral("lblRaceName%1").arg(slot));
  }

  comment_ = new CommentBox(client);
  comment_->setObjectName(QStringLiteral("PicMsg"));
  comment_->setGeometry(TwipRect(4080, 120, 3735, 1215));
  AddRule(client, 1560);

  // The selected horse.
  horseName_ = AddLabel(client, {}, 120, 1800, 2055, Qt::AlignHCenter);
  KeepTextWithin(horseName_);
  horseSex_ = AddLabel(client, {}, 2175, 1800, 465, Qt::AlignHCenter);
  horseAge_ = AddLabel(client, {}, 2640, 1800, 240, Qt::AlignHCenter);
  AddCaption(client, QtText("MainWindow", "総賞金："), 2880, 1800, 840);
  price_ = AddLabel(client, {}, 3720, 1800, 900, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "万円"), 4620, 1800, 420);
  races_ = AddLabel(client, {}, 5040, 1800, 480, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "戦"), 5520, 1800, 240);
  wins_ = AddLabel(client, {}, 5745, 1800, 315, Qt::AlignRight);
  AddCaption(client, QtText("MainWindow", "勝"), 6060, 1800, 240);
  AddCaption(client, QtText("MainWindow", "体重："), 6480, 1800, 720);
  // A sign and two digits ("+20" after the debut) need more than the room between 7200 and
  // "kg": the value reaches back into the blank end of the caption's box.
  weight_ = AddLabel(client, {}, 7020, 1800, 540, Qt::AlignRight);
  AddLabel(client, QStringLiteral("kg"), 7560, 1800, 300);

  command_ = new QComboBox(client);
  command_->setGeometry(Px(240), Px(2220), Px(1935), Px(405));
  connect(command_, &QComboBox::activated, this, [this](int index) {
    Command([this, index] { main_.SetCommandSelection(static_cast<std::int16_t>(index)); });
  });
  AddCaption(client, QtText("MainWindow", "ＳＰ"), 2280, 2280, 600);
  sp_ = AddLabel(client, {}, 2880, 2280, 2055, Qt::AlignHCenter);
  AddCaption(client, QtText("MainWindow", "ＳＴ"), 5280, 2280, 360);
  st_ = AddLabel(client, {}, 5640, 2280, 2055, Qt::AlignHCenter);
  sp_->setFont(GameFont(9.75));
  st_->setFont(GameFont(9.75));
  AddRule(client, 2760);

  // Stable rows: odd rows on the left, even rows on the right, two to a line. They come first
  // in the tab order, so that reaching row r costs r presses of Tab; the selector of the
  // chosen horse and the buttons follow them.
  QWidget* previous = nullptr;
  for (int i = 1; i <= kMaxHorses; ++i) {
    const int line = (i + 1) / 2;
    const int y = 2940 + 480 * (line - 1);
    const bool left = i % 2 == 1;
    const int buttonX = left ? 240 : 4200;
    const int labelX = left ? 2280 : 6240;
    Row& row = rows_[static_cast<std::size_t>(i)];
    row.name = AddButton(client, {}, TwipRect(buttonX, y, 1815, 375));
    row.name->setFont(GameFont(9));
    KeepTextWithin(row.name);
    row.name->setObjectName(QStringLiteral("cmdName%1").arg(i));
    row.sex = AddLabel(client, {}, labelX, y + 60, 240, Qt::AlignHCenter);
    row.age = AddLabel(client, {}, labelX + 240, y + 60, 300, Qt::AlignRight);
    row.command = AddLabel(client, {}, labelX + 600, y + 60, 975, Qt::AlignHCenter);
    row.sex->setObjectName(QStringLiteral("lblSex%1").arg(i));
    row.age->setObjectName(QStringLiteral("lblAge%1").arg(i));
    row.command->setObjectName(QStringLiteral("lblCommand%1").arg(i));
    connect(row.name, &QPushButton::clicked, this,
            [this, i] { Command([this, i] { main_.ClickName(static_cast<std::int16_t>(i)); }); });
    if (previous != nullptr) setTabOrder(previous, row.name);
    previous = row.name;
  }
  AddRule(client, 5880);

  end_ =
      Worded(AddButton(client, {}, TwipRect(1320, 6000, 1455, 375)), QtText("MainWindow", "終了"));
  end_->setObjectName(QStringLiteral("cmdEnd"));
  week_button_ = Worded(AddButton(client, {}, TwipRect(4920, 6000, 1455, 375)),
                        QtText("MainWindow", "次週に進む"));
  week_button_->setObjectName(QStringLiteral("cmdWeek"));
  // The controls carry the names the game's rules use for them.
  const std::pair<QWidget*, const char*> names[] = {
      {year_, "lblYear"},
      {month_, "lblMonth"},
      {week_, "lblWeek"},
      {money_, "lblMoney"},
      {horseName_, "lblHorseName"},
      {horseSex_, "lblHorseSex"},
      {horseAge_, "lblHorseAge"},
      {price_, "lblPrice"},
      {races_, "lblRace"},
      {wins_, "lblWin"},
      {weight_, "lblWeight"},
      {sp_, "lblSP"},
      {st_, "lblST"},
      {command_, "CboCommand"},
  };
  for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
  connect(end_, &QPushButton::clicked, this, [this] { Command([this] { main_.ClickEnd(); }); });
  connect(week_button_, &QPushButton::clicked, this,
          [this] { Command([this] { main_.ClickWeek(); }); });
  setTabOrder(previous, command_);
  setTabOrder(command_, end_);
  setTabOrder(end_, week_button_);
  return client;
}

void MainWindow::Command(const std::function<void()>& handler) {
  // An ignored change of the selector still gets the horse's command shown again.
  Forward([this, &handler] {
    if (!main_.AdvancingWeek()) handler();
  });
}

void MainWindow::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  auto addMenu = [&](TextSource title, QKeyCombination key) {
    QMenu* menu = Worded(bar->addMenu(QString()), title);
    menu->setFont(font());
    // The captions carry no mnemonic letter; Alt and a letter open the menu all the same.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this,
            [bar, menu] { bar->setActiveAction(menu->menuAction()); });
    return menu;
  };
  // The slots call the handler on the form through a reference, not through a second capture
  // of `this` beside the member-function pointer: that form read a wild `this` in the
  // sanitizer build.
  MainWindow* window = this;
  auto addItem = [window](QMenu* menu, TextSource text, void (MainForm::*handler)(),
                          const char* name) {
    QAction* action = Worded(menu->addAction(QString()), text);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, window, [window, handler] {
      MainForm& form = window->main_;
      window->Command([&form, handler] { (form.*handler)(); });
    });
    return action;
  };

  QMenu* farm = addMenu(QtText("MainWindow", "牧場メニュー"), Qt::ALT | Qt::Key_F);
  addItem(farm, QtText("MainWindow", "通算成績"), &MainForm::MenuFarmData, "mnuFarmData");
  addItem(farm, QtText("MainWindow", "牧場の歩み"), &MainForm::MenuHistory, "mnuHistory");
  addItem(farm, QtText("MainWindow", "バックアップから再開"), &MainForm::MenuBackup, "mnuBackup");
  selling_ = addItem(farm, QtText("MainWindow", "セリ市へ"), &MainForm::MenuSelling, "mnuSelling");
  QAction* settings = Worded(farm->addAction(QString()), QtText("MainWindow", "設定"));
  settings->setObjectName(QStringLiteral("mnuSettings"));
  connect(settings, &QAction::triggered, this, [this] {
    if (!main_.AdvancingWeek() && openSettings) openSettings();
  });
  QAction* playUntil =
      Worded(farm->addAction(QString()), QtText("MainWindow", "次の出来事まで進む"));
  playUntil->setObjectName(QStringLiteral("mnuPlayUntil"));
  playUntil->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(playUntil, &QAction::triggered, this,
          [this] { Command([this] { PlayWeeks(PlayUntil::kMaxWeeks); }); });
  QAction* playWeeks =
      Worded(farm->addAction(QString()), QtText("MainWindow", "週数を決めて進む…"));
  playWeeks->setObjectName(QStringLiteral("mnuPlayWeeks"));
  playWeeks->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  connect(playWeeks, &QAction::triggered, this, [this] { AskWeeksToPlay(); });
  addItem(farm, QtText("MainWindow", "終了"), &MainForm::ClickEnd, "mnuEnd");

  QMenu* horse = addMenu(QtText("MainWindow", "馬メニュー"), Qt::ALT | Qt::Key_H);
  addItem(horse, QtText("MainWindow", "成績"), &MainForm::MenuHorseData, "mnuHorseData");
  changeName_ = addItem(horse, QtText("MainWindow", "名前の変更"), &MainForm::MenuChangeName,
                        "mnuChangeName");
  addItem(horse, QtText("MainWindow", "引退"), &MainForm::MenuRetire, "mnuRetire");
  service_ = addItem(horse, QtText("MainWindow", "種付"), &MainForm::MenuService, "mnuService");
  addItem(horse, QtText("MainWindow", "厩舎一覧"), &MainForm::MenuOverview, "mnuOverview")
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

  QMenu* data = addMenu(QtText("MainWindow", "資料"), Qt::ALT | Qt::Key_D);
  addItem(data, QtText("MainWindow", "番組表"), &MainForm::MenuProgram, "mnuProgram");
  stallion_ =
      addItem(data, QtText("MainWindow", "種牡馬一覧"), &MainForm::MenuStallion, "mnuStallion");
}

namespace {

// Escape pressed in any window while weeks are played asks the run to stop.
class EscapeWatch : public QObject {
 public:
  explicit EscapeWatch(PlayUntil& run) : run_(run) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~EscapeWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  EscapeWatch(const EscapeWatch&) = delete;
  EscapeWatch& operator=(const EscapeWatch&) = delete;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      run_.RequestStop();
    return false;
  }

 private:
  PlayUntil& run_;
};

}  // namespace

void MainWindow::PlayWeeks(int weeks) {
  if (playUntil_.Running()) return;
  const EscapeWatch escape(playUntil_);
  const PlayStop stop = playUntil_.Play(weeks);
  if (playUntil_.WeeksPlayed() == 0) return;
  const QString said = QString::fromStdString(PlayStopText(stop));
  QToolTip::showText(week_button_->mapToGlobal(QPoint(0, week_button_->height())), said, nullptr,
                     {}, 5000);
}

void MainWindow::AskWeeksToPlay() {
  if (main_.AdvancingWeek() || playUntil_.Running()) return;
  bool ok = false;
  const int weeks = QInputDialog::getInt(this, kGameCaption, QtTr("MainWindow", "進める週数："), 4,
                                         1, PlayUntil::kMaxWeeks, 1, &ok);
  if (ok) Command([this, weeks] { PlayWeeks(weeks); });
}

void MainWindow::Refresh() {
  const MainView& v = main_.view;
  auto text = [](const std::string& s) { return QString::fromStdString(s); };
  year_->setText(text(v.year));
  month_->setText(text(v.month));
  week_->setText(text(v.week));
  money_->setText(text(v.money));
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot)
    raceNames_[slot]->setText(text(v.raceNames[slot]));
  comment_->SetComment(v.commentShown, v.comment);

  horseName_->setText(text(v.horseName));
  horseSex_->setText(text(v.horseSex));
  horseAge_->setText(text(v.horseAge));
  price_->setText(text(v.price));
  races_->setText(text(v.races));
  wins_->setText(text(v.wins));
  weight_->setText(text(v.weight));
  sp_->setText(text(v.sp));
  st_->setText(text(v.st));

  QStringList items;
  for (const std::string& item : v.commandItems) items << text(item);
  bool itemsChanged = items.size() != command_->count();
  for (int i = 0; !itemsChanged && i < items.size(); ++i)
    itemsChanged = command_->itemText(i) != items[i];
  {
    const QSignalBlocker blocker(command_);
    if (itemsChanged) {
      command_->clear();
      command_->addItems(items);
    }
    if (command_->currentIndex() != v.commandIndex) command_->setCurrentIndex(v.commandIndex);
  }
  command_->setEnabled(v.commandEnabled);

  for (std::size_t i = 1; i <= kMaxHorses; ++i) {
    const StableRowView& rowView = v.rows[i];
    Row& row = rows_[i];
    row.name->setText(text(rowView.name));
    row.name->setVisible(rowView.visible);
    row.name->setEnabled(rowView.enabled);
    row.sex->setText(text(rowView.sex));
    row.age->setText(text(rowView.age));
    row.command->setText(text(rowView.command));
    row.sex->setVisible(rowView.visible);
    row.age->setVisible(rowView.visible);
    row.command->setVisible(rowView.visible);
  }

  selling_->setEnabled(v.mnuSelling);
  service_->setEnabled(v.mnuService);
  stallion_->setEnabled(v.mnuStallion);
  changeName_->setEnabled(v.mnuChangeName);
}

}  // namespace pg
