#include "screens/qt/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/qt_texts.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"
#include "screens/qt/command_selector.h"
#include "screens/qt/help_window.h"
#include "screens/qt/play_weeks.h"
#include "screens/qt/stable_phrases.h"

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

// The trainer's words are drawn; a screen reader reads them as static text named by them.
QAccessibleInterface* CommentAccessible(const QString& /*className*/, QObject* object) {
  if (auto* box = dynamic_cast<CommentBox*>(object)) {
    return new QAccessibleWidget(box, QAccessible::StaticText);
  }
  return nullptr;
}

// "★★★★★☆☆☆☆☆" read as "SP 5 of 10".
QString StarsSpoken(const QString& caption, const QString& stars) {
  return QtTr("MainWindow", "%1 %2／%3")
      .arg(caption)
      .arg(stars.count(QChar(0x2605)))
      .arg(stars.size());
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
  Retranslate();
  update();
}

void CommentBox::Retranslate() {
  QStringList words;
  if (shown_) {
    for (const QString& line : lines_) {
      if (!line.isEmpty()) words << line;
    }
  }
  setAccessibleName(words.isEmpty() ? QtTr("MainWindow", "調教師")
                                    : QtTr("WeekNews", "調教師：%1").arg(words.join(' ')));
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
  static const bool commentSpoken = [] {
    QAccessible::installFactory(CommentAccessible);
    return true;
  }();
  (void)commentSpoken;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(BuildClientArea());
  BuildMenus();
  SetToolTips();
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

  command_ =
      Spoken(new CommandSelector(client,
                                 [this](int index) {
                                   Command([this, index] {
                                     main_.SetCommandSelection(static_cast<std::int16_t>(index));
                                   });
                                 }),
             QtText("MainWindow", "今週の指示"));
  // On Linux a screen reader names a selector by the label it is the buddy of, and reads its
  // name as its chosen item; the label is never shown.
  auto* commandCaption = AddCaption(client, QtText("MainWindow", "今週の指示"), 0, 0, 0);
  commandCaption->setBuddy(command_);
  commandCaption->hide();
  command_->setGeometry(Px(240), Px(2220), Px(1935), Px(405));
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
    // When a menu closes the focus would flash back to its control before the window the item
    // opens takes it, and a screen reader would read that control first: the control gives the
    // focus up while the menu is open and takes it back once the player is back here.
    connect(menu, &QMenu::aboutToShow, this, [this] {
      inMenu_ = true;
      menuFocus_ = focusWidget();
      if (menuFocus_ != nullptr) menuFocus_->clearFocus();
    });
    connect(menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { ReturnFromMenu(); }); });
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
      window->RunMenuItem(
          [window, &form, handler] { window->Command([&form, handler] { (form.*handler)(); }); });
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
    RunMenuItem([this] {
      if (!main_.AdvancingWeek() && openSettings) openSettings();
    });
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

  // The manual; F1 opens it too, at the section of the window in use.
  QMenu* help = Worded(bar->addMenu(QString()), QtText("MainWindow", "ヘルプ"));
  help->setFont(font());
  help->setObjectName(QStringLiteral("mnuHelp"));
  auto addHelp = [&](TextSource text, const char* name, const char* topic) {
    QAction* action = Worded(help->addAction(QString()), text);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [topic] { OpenHelp(QLatin1String(topic)); });
  };
  addHelp(QtText("MainWindow", "遊び方（目次）"), "mnuHelpContents", "contents");
  addHelp(QtText("MainWindow", "この画面の見方"), "mnuHelpStable", "stable");
}

void MainWindow::SetToolTips() {
  SetTips(
      {year_, month_, week_},
      {QtText("MainWindow", "今の日付です（年・月・週）。１年は48週、ひと月は４週です。"), "week"});
  SetTip(*money_,
         {QtText("MainWindow",
                 "牧場の資金です（万円）。馬１頭につき毎週10万円（最初の難しさで）の維持費と、調教"
                 "・出走の費用で減り、賞金で増えます。週の終わりにマイナスなら破産です。"),
          "money"});
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    SetTip(*raceNames_[slot],
           {QtText("MainWindow",
                   "今週のレースです。馬の指示で「レース１に出走」などを選ぶと出走します。"),
            "entries"});
  }
  SetTip(*comment_,
         {QtText("MainWindow",
                 "調教師の一言です。選んでいる馬の疲れ、体重、休養やケガの様子を伝えます。"),
          "trainer"});
  SetTips(
      {horseName_, horseSex_, horseAge_},
      {QtText("MainWindow",
              "選んでいる馬の名前、性別（牡・牝）、年齢です。下の名前のボタンで選ぶ馬を変えます。"),
       "stable"});
  SetTip(*price_,
         {QtText("MainWindow", "この馬がこれまでに獲得した賞金の合計です（万円）。"), "prizes"});
  SetTips({races_, wins_},
          {QtText("MainWindow",
                  "この馬の出走数と勝利数です。勝利数によって出られるレースが決まります。"),
           "entries"});
  SetTip(*weight_, {QtText("MainWindow",
                           "理想の体重との差です（kg）。±3kgを超えるとレースで遅くなります。毎週1〜"
                           "5kg増え、調教とレースで減ります。"),
                    "weight"});
  SetTip(*sp_, {QtText("MainWindow",
                       "今のＳＰ（スピード）です。★ひとつが100です（10個まで）。調教とレースで伸び"
                       "、成長が終わると毎週下がります。"),
                "abilities"});
  SetTip(*st_, {QtText("MainWindow",
                       "今のＳＴ（スタミナ）です。★ひとつが100です（10個まで）。調教とレースで伸び"
                       "、成長が終わると毎週下がります。"),
                "abilities"});
  SetTip(*command_, {QtText("MainWindow",
                            "選んでいる馬の今週の指示です。休養、調教、１ヶ月の放牧、今週のレースへ"
                            "の出走から選びます。"),
                     "commands"});
  for (std::size_t i = 1; i <= kMaxHorses; ++i) {
    SetTip(*rows_[i].name,
           {QtText("MainWindow", "牧場の馬です。押すとこの馬を選び、上に詳しく表示します。"),
            "stable"});
    SetTips({rows_[i].sex, rows_[i].age, rows_[i].command},
            {QtText("MainWindow",
                    "馬の性別、年齢、今週の指示です。休養中やケガの馬は「調教不可」です。"),
             "stable"});
  }
  SetTip(*end_, {QtText("MainWindow", "牧場を保存してゲームを終わります。"), "stable"});
  SetTip(*week_button_,
         {QtText("MainWindow",
                 "１週進めます。指示どおりに調教や休養をし、出走する馬はレースに出ます。"),
          "week"});
  TipCaptionsLikeTheirFigures(*this);
}

void MainWindow::PlayWeeks(int weeks) {
  PlayWeeksWatched(playUntil_, weeks, *week_button_);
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
  // A control hidden or disabled while it holds the focus would pass it to the next in the
  // chain, which may be 終了: the focus goes where the player goes on from first.
  if (!inMenu_ && (FocusLeaves(focusWidget()) || FocusLeaves(QApplication::focusWidget()))) {
    FocusSensibly();
  }
  auto text = [](const std::string& s) { return QString::fromStdString(s); };
  year_->setText(text(v.year));
  month_->setText(text(v.month));
  week_->setText(text(v.week));
  money_->setText(text(v.money));
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    raceNames_[slot]->setText(text(v.raceNames[slot]));
    SetTipDetail(*raceNames_[slot], text(v.raceTerms[slot]));
  }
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
  RefreshSpoken();
}

bool MainWindow::FocusLeaves(const QWidget* held) const {
  const MainView& v = main_.view;
  if (held == nullptr) return focusWidget() == nullptr;
  if (held == command_) return !v.commandEnabled;
  for (std::size_t i = 1; i <= kMaxHorses; ++i) {
    if (held == rows_[i].name) return !v.rows[i].visible || !v.rows[i].enabled;
  }
  return false;
}

void MainWindow::FocusSensibly() {
  QWidget* target = main_.view.commandEnabled ? static_cast<QWidget*>(command_) : week_button_;
  target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::RunMenuItem(const std::function<void()>& item) {
  runningMenuItem_ = true;
  item();
  runningMenuItem_ = false;
  ReturnFromMenu();
}

void MainWindow::ReturnFromMenu() {
  // The item's work, or a window it opened, has the keyboard; the focus comes back after.
  if (runningMenuItem_) return;
  // A message box of the item may have given the focus back to the first control of the
  // chain, which the item then hid (retiring the last horse): Qt passed it on, to 終了.
  const QWidget* now = focusWidget();
  if (now == nullptr || (now == end_ && menuFocus_ != end_)) {
    if (menuFocus_ != nullptr && menuFocus_->isEnabled() && menuFocus_->isVisible()) {
      menuFocus_->setFocus(Qt::PopupFocusReason);
    } else {
      FocusSensibly();
    }
  }
  menuFocus_ = nullptr;
  inMenu_ = false;
}

void MainWindow::RefreshSpoken() {
  const MainView& v = main_.view;
  auto text = [](const std::string& s) { return QString::fromStdString(s); };
  const QString date = DatePhrase(year_->text(), month_->text(), week_->text());
  if (year_->accessibleName() != date) year_->setAccessibleName(date);
  const QString funds = FundsPhrase(money_->text());
  if (money_->accessibleName() != funds) money_->setAccessibleName(funds);
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    const QString race = QtTr("MainWindow", "レース%1：%2").arg(slot).arg(raceNames_[slot]->text());
    if (raceNames_[slot]->accessibleName() != race) raceNames_[slot]->setAccessibleName(race);
  }
  // The starts and wins read with what they count, where the strip shows bare figures.
  const auto counted = [](QLabel& label, const char* source) {
    bool isNumber = false;
    const int count = label.text().toInt(&isNumber);
    const QString spoken =
        isNumber ? QCoreApplication::translate("MainWindow", source, nullptr, count) : label.text();
    if (label.accessibleName() != spoken) label.setAccessibleName(spoken);
  };
  counted(*races_, QT_TRANSLATE_N_NOOP("MainWindow", "%n戦"));
  counted(*wins_, QT_TRANSLATE_N_NOOP("MainWindow", "%n勝"));
  sp_->setAccessibleName(StarsSpoken(QtTr("MainWindow", "ＳＰ"), sp_->text()));
  st_->setAccessibleName(StarsSpoken(QtTr("MainWindow", "ＳＴ"), st_->text()));

  for (std::size_t i = 1; i <= kMaxHorses; ++i) {
    const StableRowView& rowView = v.rows[i];
    bool number = false;
    text(rowView.age).toInt(&number);
    const QString age =
        number ? QtTr("MainWindow", "%1歳").arg(text(rowView.age)) : text(rowView.age);
    // An unborn foal's dashes would read as nothing or as "dash": its name and state alone.
    QString phrase =
        rowView.unborn
            ? QtTr("MainWindow", "%1、%2").arg(text(rowView.name), text(rowView.command))
            : QtTr("MainWindow", "%1、%2、%3、%4")
                  .arg(text(rowView.name), text(rowView.sex), age, text(rowView.command));
    if (static_cast<std::size_t>(v.selectedRow) == i) {
      phrase = QtTr("MainWindow", "%1（選択中）").arg(phrase);
    }
    if (rows_[i].name->accessibleName() != phrase) rows_[i].name->setAccessibleName(phrase);
  }

  // The week's news rides on 次週に進む, which keeps the focus through the week: a screen reader
  // says the change of its description when the week is done.
  QString news = text(v.weekNews);
  if (!week_button_->toolTip().isEmpty()) {
    // Before the first week there is no news, and the description is the tooltip alone.
    if (!news.isEmpty()) news += QLatin1Char('\n');
    news += week_button_->toolTip();
  }
  if (week_button_->accessibleDescription() != news) week_button_->setAccessibleDescription(news);
}

void MainWindow::Retranslate() {
  comment_->Retranslate();
}

}  // namespace pg
