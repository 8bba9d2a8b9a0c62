/*
 * Shows one month's races as a table and lets the player enter a farm horse in a race of this
 * week. MonthModel reads the form's MonthView by reference and holds only a row count of its own,
 * so it must be told through Update after the view changes. Refresh copies the title and note,
 * calls Update, then mirrors the view's chosen row and horse list into the table and combo box
 * with their signals blocked. Player actions (choosing a row, entering a horse, changing month,
 * going back) are handed to MonthForm through Forward.
 */
#include "screens/qt/month_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <array>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// One header per Column, in enum order, sized by Count so a missing or extra entry fails to
// compile; QT_TRANSLATE_NOOP only marks the strings, and headerData translates them each time it
// is asked, so headers follow a language change.
constexpr std::array<const char*, MonthModel::Count> kHeaders = {
    QT_TRANSLATE_NOOP("MonthWindow", "週"),           QT_TRANSLATE_NOOP("MonthWindow", "レース名"),
    QT_TRANSLATE_NOOP("MonthWindow", "格"),           QT_TRANSLATE_NOOP("MonthWindow", "距離"),
    QT_TRANSLATE_NOOP("MonthWindow", "１着賞金"),     QT_TRANSLATE_NOOP("MonthWindow", "条件"),
    QT_TRANSLATE_NOOP("MonthWindow", "出走できる馬"),
};

// Header tooltips, in the same column order as kHeaders; headerData returns them for ToolTipRole.
constexpr std::array<const char*, MonthModel::Count> kHeaderTips = {
    QT_TRANSLATE_NOOP("MonthWindow", "その月の何週目か"),
    QT_TRANSLATE_NOOP("MonthWindow", "レースの名前"),
    QT_TRANSLATE_NOOP("MonthWindow", "レースの格（Ｇ１は太字）"),
    QT_TRANSLATE_NOOP("MonthWindow", "レースの距離"),
    QT_TRANSLATE_NOOP("MonthWindow", "勝った馬の賞金"),
    QT_TRANSLATE_NOOP("MonthWindow", "出走できる年齢と性別、必要な勝利数"),
    QT_TRANSLATE_NOOP("MonthWindow",
                      "今週のレースは今出走させられる馬、先の週は今の年齢と勝利数で出られる馬"),
};

}  // namespace

// A flat table: any valid parent has no children. The count is shownRows_, not the view's size, so
// it changes only inside the reset in Update, as the model rules require.
int MonthModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int MonthModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count;
}

// The row check covers the gap between the view gaining or losing races and the next Update. The
// column picks one of the race's seven strings, listed in Column order, so each column must keep
// its place in both lists.
QVariant MonthModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(view_.races.size())) return {};
  const MonthRace& race = view_.races[static_cast<std::size_t>(index.row())];
  const std::array<const std::string*, Count> texts = {
      &race.when,  &race.name,       &race.raceClass, &race.distance,
      &race.prize, &race.conditions, &race.horses,
  };
  const std::string& text = *texts[static_cast<std::size_t>(index.column())];
  if (role == Qt::DisplayRole) return Text(text);
  // Only the Horses and Conditions columns repeat their text as a tooltip; the other columns
  // return nothing for ToolTipRole.
  if (role == Qt::ToolTipRole && (index.column() == Horses || index.column() == Conditions))
    return Text(text);
  // A G1 race is bold in its Class and Name cells only, as the Class header's tip says.
  if (role == Qt::FontRole && race.g1 && (index.column() == Class || index.column() == Name)) {
    QFont bold = GameFont(9, true);
    return bold;
  }
  // This week's races get a pale background across all their cells; other rows use the view's
  // default.
  if (role == Qt::BackgroundRole && race.thisWeek) return QColor(255, 248, 220);
  return {};
}

// Only the horizontal header has text; the vertical one is hidden by the window.
QVariant MonthModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= Count) return {};
  if (role == Qt::DisplayRole)
    return QtTr("MonthWindow", kHeaders[static_cast<std::size_t>(section)]);
  if (role == Qt::ToolTipRole)
    return QtTr("MonthWindow", kHeaderTips[static_cast<std::size_t>(section)]);
  return {};
}

// A change in race count needs a model reset, after which the view rereads everything, so no
// dataChanged follows. For example, 12 rows shown and a view now holding 0: reset, shownRows_
// becomes 0, return. With the same count, every cell is marked changed, and the headers are too,
// so retranslated titles redraw.
void MonthModel::Update() {
  const int rows = static_cast<int>(view_.races.size());
  if (rows != shownRows_) {
    beginResetModel();
    shownRows_ = rows;
    endResetModel();
    return;
  }
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, Count - 1));
  emit headerDataChanged(Qt::Horizontal, 0, Count - 1);
}

MonthWindow::MonthWindow(MonthForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), month_(form) {
  Worded(this, QtText("MonthWindow", "月ごとの番組表"));
  auto* layout = new QVBoxLayout(this);

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("lblMonthTitle"));
  title_->setFont(GameFont(10, true));
  layout->addWidget(title_);

  // The model shares month_.view and never copies it; Refresh calls its Update after the form
  // changes the view.
  model_ = new MonthModel(month_.view, this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("tblMonth"));
  table_->setModel(model_);
  // Whole rows, one at a time, read-only; Tab leaves the table instead of walking its cells, so
  // the order set below holds.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  // Columns size to their contents and the last one, the horses, takes the spare width.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setFont(GameFont(9));
  table_->horizontalHeader()->setFont(GameFont(9, true));
  table_->setMinimumSize(1040, 400);
  Spoken(table_, QtText("MonthWindow", "月ごとの番組表"));
  SetTip(*table_, {QtText("MonthWindow",
                          "ひと月の12レースです。今週のレースを選ぶと、下で馬を出走させられます。"),
                   "month"});
  // Refresh blocks the selection model's signals while it moves the row, so only the player's own
  // moves reach SelectRace here.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Focus coming back to the table reports the row already chosen; nothing changes.
            if (current.isValid() && current.row() != month_.view.selected)
              Forward([this, row = current.row()] { month_.SelectRace(row); });
          });
  layout->addWidget(table_);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("lblMonthNote"));
  note_->setWordWrap(true);
  SetTip(*note_, {QtText("MonthWindow", "選んだレースについてできることです。"), "month"});
  layout->addWidget(note_);

  auto* entry = new QHBoxLayout;
  auto* horseCaption = Worded(new QLabel(this), QtText("MonthWindow", "出走させる馬："));
  horseCaption->setObjectName(QStringLiteral("lblMonthHorse"));
  horse_ = new QComboBox(this);
  horse_->setObjectName(QStringLiteral("cboMonthHorse"));
  horse_->setMinimumContentsLength(12);
  horseCaption->setBuddy(horse_);
  SetTips({horseCaption, horse_},
          {QtText("MonthWindow", "今週のレースに出走させる牧場の馬です。"), "month"});
  enter_ = Worded(new QPushButton(this), QtText("MonthWindow", "出走させる"));
  enter_->setObjectName(QStringLiteral("cmdMonthEnter"));
  enter_->setAutoDefault(true);
  SetTip(*enter_, {QtText("MonthWindow",
                          "選んだ馬を選んだレースに出走させます（厩舎の指示で選ぶのと同じ）。"),
                   "month"});
  // The combo's item data is the horse's row, stored by Refresh from MonthHorse::row and narrowed
  // back to the form's 16-bit row type.
  connect(enter_, &QPushButton::clicked, this, [this] {
    const std::int16_t row = static_cast<std::int16_t>(horse_->currentData().toInt());
    Forward([this, row] { month_.Enter(row); });
  });
  entry->addWidget(horseCaption);
  entry->addWidget(horse_);
  entry->addWidget(enter_);
  entry->addStretch();
  layout->addLayout(entry);

  auto* buttons = new QHBoxLayout;
  prev_ = Worded(new QPushButton(this), QtText("MonthWindow", "<<前の月"));
  prev_->setObjectName(QStringLiteral("cmdPrevMonth"));
  SetTip(*prev_, {QtText("MonthWindow", "前の月の番組を表示します。"), "month"});
  connect(prev_, &QPushButton::clicked, this,
          [this] { Forward([this] { month_.ClickPrevMonth(); }); });
  back_ = Worded(new QPushButton(this), QtText("MonthWindow", "戻る"));
  back_->setObjectName(QStringLiteral("cmdMonthBack"));
  SetTip(*back_, {QtText("MonthWindow", "出走を保存して番組表に戻ります。"), "month"});
  connect(back_, &QPushButton::clicked, this, [this] { Forward([this] { month_.ClickBack(); }); });
  SetEscapeButton(back_);
  next_ = Worded(new QPushButton(this), QtText("MonthWindow", "次の月>>"));
  next_->setObjectName(QStringLiteral("cmdNextMonth"));
  SetTip(*next_, {QtText("MonthWindow", "次の月の番組を表示します。"), "month"});
  connect(next_, &QPushButton::clicked, this,
          [this] { Forward([this] { month_.ClickNextMonth(); }); });
  // autoDefault lets Return press whichever of these buttons holds the focus.
  for (QPushButton* button : {prev_, back_, next_}) {
    button->setAutoDefault(true);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  SetTip(*title_, {QtText("MonthWindow", "表示している月と、今日の日付です。"), "month"});
  // Tab goes table, horse, enter, then the three month buttons left to right.
  setTabOrder(table_, horse_);
  setTabOrder(horse_, enter_);
  setTabOrder(enter_, prev_);
  setTabOrder(prev_, back_);
  setTabOrder(back_, next_);
}

void MonthWindow::Refresh() {
  const MonthView& view = month_.view;
  title_->setText(Text(view.title));
  note_->setText(Text(view.note));
  model_->Update();
  const int selected = view.selected;
  // The row is moved only when the view's choice differs from the table's, and with the selection
  // model's signals blocked, so this does not call SelectRace back. A negative selection clears
  // both the selection and the current index.
  if (selected != table_->currentIndex().row()) {
    const QSignalBlocker blocker(table_->selectionModel());
    if (selected < 0) {
      table_->clearSelection();
      table_->setCurrentIndex({});
    } else {
      table_->selectRow(selected);
    }
    table_->viewport()->update();
  }
  // The horses keep the player's pick across a refresh while they stay the same.
  const QVariant picked = horse_->currentData();
  // The list is rebuilt only if the count, a row or a name differs. The pick is found again by row
  // number, so it survives even if the horse moves to another position; if that horse is gone, the
  // box keeps whatever current item the clear and refill left it with.
  if (horse_->count() != static_cast<int>(view.horses.size()) || [&] {
        for (int i = 0; i < horse_->count(); ++i) {
          const MonthHorse& h = view.horses[static_cast<std::size_t>(i)];
          if (horse_->itemData(i).toInt() != h.row || horse_->itemText(i) != Text(h.name))
            return true;
        }
        return false;
      }()) {
    const QSignalBlocker blocker(horse_);
    horse_->clear();
    for (const MonthHorse& h : view.horses) horse_->addItem(Text(h.name), h.row);
    const int again = horse_->findData(picked);
    if (again >= 0) horse_->setCurrentIndex(again);
  }
  // Both entry controls follow the view's single entryEnabled flag.
  horse_->setEnabled(view.entryEnabled);
  enter_->setEnabled(view.entryEnabled);
}

}  // namespace pg
