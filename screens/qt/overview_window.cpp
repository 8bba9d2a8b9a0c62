/*
 * Shows the stable as a sortable table and lets the player change each horse's weekly command from
 * its cell. OverviewModel reads the form's view by reference, but it takes in a changed row count
 * only when Update runs. A QSortFilterProxyModel sorts the model by kSortRole, and CommandDelegate
 * draws and edits the command column. A picked command goes from the delegate's selector through
 * setData and setCommand to the form via Forward; the week buttons and Back also go through
 * Forward, while a change of row is told to the form directly. Refresh must follow each change to
 * the form's view so that the labels and the table show it.
 */
#include "screens/qt/overview_window.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <array>

#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"
#include "screens/qt/play_weeks.h"
#include "screens/qt/stable_phrases.h"

namespace pg {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// One header per column, in the order of OverviewModel::Column, translated through QtTr when
// headerData is asked for them.
constexpr std::array<const char*, OverviewModel::Count> kHeaders = {
    QT_TRANSLATE_NOOP("OverviewWindow", "番"),
    QT_TRANSLATE_NOOP("OverviewWindow", "馬名"),
    QT_TRANSLATE_NOOP("OverviewWindow", "性"),
    QT_TRANSLATE_NOOP("OverviewWindow", "齢"),
    QT_TRANSLATE_NOOP("OverviewWindow", "指示"),
    QT_TRANSLATE_NOOP("OverviewWindow", "ＳＰ"),
    QT_TRANSLATE_NOOP("OverviewWindow", "ＳＴ"),
    QT_TRANSLATE_NOOP("OverviewWindow", "体重"),
    QT_TRANSLATE_NOOP("OverviewWindow", "戦"),
    QT_TRANSLATE_NOOP("OverviewWindow", "勝"),
    QT_TRANSLATE_NOOP("OverviewWindow", "今週出走できるレース"),
    QT_TRANSLATE_NOOP("OverviewWindow", "調教師"),
};

// Header tooltips, one per column, in the same order as kHeaders.
constexpr std::array<const char*, OverviewModel::Count> kHeaderTips = {
    QT_TRANSLATE_NOOP("OverviewWindow", "厩舎での並び順"),
    QT_TRANSLATE_NOOP("OverviewWindow", "馬の名前"),
    QT_TRANSLATE_NOOP("OverviewWindow", "性別"),
    QT_TRANSLATE_NOOP("OverviewWindow", "年齢"),
    QT_TRANSLATE_NOOP("OverviewWindow",
                      "今週の指示（セルを選んで F2 か Enter、または頭文字で変更）"),
    QT_TRANSLATE_NOOP("OverviewWindow", "スピード（★ひとつが100）"),
    QT_TRANSLATE_NOOP("OverviewWindow", "スタミナ（★ひとつが100）"),
    QT_TRANSLATE_NOOP("OverviewWindow", "理想からの体重の差（kg）"),
    QT_TRANSLATE_NOOP("OverviewWindow", "出走数"),
    QT_TRANSLATE_NOOP("OverviewWindow", "勝利数"),
    QT_TRANSLATE_NOOP("OverviewWindow", "今週この馬が出走できるレース"),
    QT_TRANSLATE_NOOP("OverviewWindow", "調教師の話す調子"),
};

// Stars as their count, "+3" as 3; anything else (a dash) sorts below every figure.
int Figure(const std::string& text) {
  // Any star, filled or hollow, marks a rating, but only the filled ones are counted: "★★☆" gives
  // 2 and "☆☆☆" gives 0.
  if (text.find("★") != std::string::npos || text.find("☆") != std::string::npos) {
    int stars = 0;
    for (std::size_t at = text.find("★"); at != std::string::npos; at = text.find("★", at + 1))
      ++stars;
    return stars;
  }
  bool ok = false;
  // With "±" removed, "±0" reads as 0; a text that still is not a whole number gives -1000, which
  // is below any figure shown.
  const int value = Text(text).remove(QStringLiteral("±")).toInt(&ok);
  return ok ? value : -1000;
}

// The closed selector a command cell is drawn as, over the cell's own background.
QStyleOptionComboBox ClosedSelector(const QStyleOptionViewItem& option, const QModelIndex& index) {
  QStyleOptionComboBox box;
  box.direction = option.direction;
  box.fontMetrics = option.fontMetrics;
  box.palette = option.palette;
  // Inset by one pixel on each side so that the selector sits inside the cell's edges.
  box.rect = option.rect.adjusted(1, 1, -1, -1);
  // Always drawn as enabled, because sizeHint measures every command cell this way, changeable or
  // not.
  box.state = QStyle::State_Enabled | QStyle::State_Active;
  box.currentText = index.data(Qt::DisplayRole).toString();
  box.editable = false;
  box.frame = true;
  return box;
}

// True only for a command cell that the model flags editable, which means its row has
// commandEnabled set; paint and PressSelector both use this test.
bool CommandCanChange(const QModelIndex& index) {
  return index.column() == OverviewModel::Command && (index.flags() & Qt::ItemIsEditable);
}

}  // namespace

int OverviewModel::rowCount(const QModelIndex& parent) const {
  // Gives shownRows_, not the view's present count, so the row count the table sees changes only
  // inside Update's reset.
  return parent.isValid() ? 0 : shownRows_;
}

int OverviewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
  // The form's view can hold fewer rows than shownRows_ until Update runs, so a row past its end
  // gets no data.
  if (!index.isValid() || index.row() >= static_cast<int>(view_.rows.size())) return {};
  const OverviewRow& row = view_.rows[static_cast<std::size_t>(index.row())];
  // Maps each column to its field, in Column order; the Row column is read from row.row instead,
  // so its null entry is never followed.
  const std::array<const std::string*, Count> texts = {
      nullptr, &row.name,   &row.sex,   &row.age,  &row.command, &row.sp,
      &row.st, &row.weight, &row.races, &row.wins, &row.entries, &row.trainer,
  };
  const int column = index.column();
  if (role == Qt::DisplayRole) {
    return column == Row ? QString::number(row.row)
                         : Text(*texts[static_cast<std::size_t>(column)]);
  }
  // The editor works with the command's index among commandItems, not with its text.
  if (role == Qt::EditRole && column == Command) return row.commandIndex;
  // Only the name, entries and trainer texts are repeated as tooltips.
  if (role == Qt::ToolTipRole && (column == Trainer || column == Entries || column == Name))
    return Text(*texts[static_cast<std::size_t>(column)]);
  if (role == Qt::ForegroundRole && column == Trainer && row.warned) return QColor(Qt::darkRed);
  if (role == kSortRole) {
    switch (column) {
      case Row:
        return row.row;
      case Age:
      case SP:
      case ST:
      case Weight:
      case Races:
      case Wins:
        return Figure(*texts[static_cast<std::size_t>(column)]);
      case Command:
        // A command that cannot be changed sorts as -1, so it comes before every selectable index
        // in ascending order.
        return row.commandEnabled ? row.commandIndex : -1;
      default:
        // Name, Sex, Entries and Trainer sort as text.
        return Text(*texts[static_cast<std::size_t>(column)]);
    }
  }
  return {};
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headers have text; the vertical header is hidden by the window.
  if (orientation != Qt::Horizontal || section < 0 || section >= Count) return {};
  if (role == Qt::DisplayRole)
    return QtTr("OverviewWindow", kHeaders[static_cast<std::size_t>(section)]);
  if (role == Qt::ToolTipRole)
    return QtTr("OverviewWindow", kHeaderTips[static_cast<std::size_t>(section)]);
  return {};
}

Qt::ItemFlags OverviewModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // The command cell is editable only for a row in range whose command is enabled; every other
  // cell keeps the base flags.
  if (index.column() == Command && index.row() < static_cast<int>(view_.rows.size()) &&
      view_.rows[static_cast<std::size_t>(index.row())].commandEnabled) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

bool OverviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Accepts only an EditRole write to the command column, and only once setCommand has been bound.
  if (role != Qt::EditRole || index.column() != Command || !setCommand) return false;
  if (index.row() >= static_cast<int>(view_.rows.size())) return false;
  // Passes the form's own row number (OverviewRow::row), which can differ from the model row. No
  // dataChanged is emitted here; the cell shows the new command after a later Update.
  setCommand(view_.rows[static_cast<std::size_t>(index.row())].row,
             static_cast<std::int16_t>(value.toInt()));
  return true;
}

void OverviewModel::Update() {
  const int rows = static_cast<int>(view_.rows.size());
  // If the count changed (for example 12 rows shown, 11 now held), the model is reset so the table
  // drops indexes and editors of rows that no longer exist. With the same count, every cell and
  // header is refreshed in place, keeping the selection and the sort.
  if (rows != shownRows_) {
    beginResetModel();
    shownRows_ = rows;
    endResetModel();
    return;
  }
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, Count - 1));
  // Headers are refreshed too, so that translated header texts are shown.
  emit headerDataChanged(Qt::Horizontal, 0, Count - 1);
}

void CommandDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  // Cells whose command cannot be changed, and every other column, are drawn as plain items.
  if (!CommandCanChange(index)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  // The item background (selection and focus) is drawn with its text cleared; the closed selector
  // carrying the text is drawn over it.
  cell.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
  const QStyleOptionComboBox box = ClosedSelector(option, index);
  // The painter is saved and restored around the font change, so the next cell keeps its own font.
  painter->save();
  painter->setFont(option.font);
  style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, widget);
  style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, widget);
  painter->restore();
}

QSize CommandDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  // The plain text size is worked out first; columns other than the command keep it.
  const QSize text = QStyledItemDelegate::sizeHint(option, index);
  if (index.column() != OverviewModel::Command) return text;
  // Every cell of the column is as wide as a selector showing it, changeable or not.
  const QStyleOptionComboBox box = ClosedSelector(option, index);
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // expandedTo keeps the larger width and the larger height of the two sizes.
  return text.expandedTo(style->sizeFromContents(QStyle::CT_ComboBox, &box, text, widget));
}

QWidget* CommandDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                       const QModelIndex& /*index*/) const {
  // Each edit builds a new selector filled from commandItems; its item index is the same index
  // that EditRole gives and that setData receives.
  auto* selector = new QComboBox(parent);
  selector->setObjectName(QStringLiteral("CboRowCommand"));
  selector->setAccessibleName(QtTr("OverviewWindow", "指示"));
  for (const std::string& item : view_.commandItems) selector->addItem(Text(item));
  // connect needs a non-const receiver, but this method is const.
  auto* self = const_cast<CommandDelegate*>(this);
  // activated fires when the player picks an item, so the pick is committed and the editor closed
  // at once.
  connect(selector, &QComboBox::activated, self, [self, selector] {
    emit self->commitData(selector);
    emit self->closeEditor(selector);
  });
  return selector;
}

void CommandDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* selector = static_cast<QComboBox*>(editor);
  // Signals are blocked while the model's command is loaded into the selector.
  const QSignalBlocker blocker(selector);
  selector->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void CommandDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  auto* selector = static_cast<QComboBox*>(editor);
  // Picking the command already set sends nothing to the model or the form.
  if (selector->currentIndex() != index.data(Qt::EditRole).toInt())
    model->setData(index, selector->currentIndex(), Qt::EditRole);
}

OverviewWindow::OverviewWindow(OverviewForm& form, PlayUntil& playUntil, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), overview_(form), playUntil_(playUntil) {
  Worded(this, QtText("OverviewWindow", "厩舎一覧"));
  auto* layout = new QVBoxLayout(this);
  model_ = new OverviewModel(overview_.view, this);
  // Called from setData with the form's row number and the command index, and run on the form
  // through Forward.
  model_->setCommand = [this](std::int16_t row, std::int16_t command) {
    Forward([this, row, command] { overview_.SetCommand(row, command); });
  };
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  // Sorting by kSortRole makes figures compare as numbers, so "10" sorts after "9".
  sorted_->setSortRole(OverviewModel::kSortRole);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("tblOverview"));
  table_->setModel(sorted_);
  // The delegate is set only for the command column; all other cells use the table's default
  // delegate.
  table_->setItemDelegateForColumn(OverviewModel::Command,
                                   new CommandDelegate(overview_.view, table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // A press on a command opens its selector at once; keys open it as the filter below says.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->viewport()->installEventFilter(this);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // The current row is a row of the proxy, so it is mapped back to the model to find the
            // horse, which the form gets by its own row number.
            const QModelIndex source = sorted_->mapToSource(current);
            if (source.isValid())
              overview_.SelectRow(overview_.view.rows[static_cast<std::size_t>(source.row())].row);
          });
  // Tab leaves the table for the button; the arrows move within it.
  table_->setTabKeyNavigation(false);
  table_->setSortingEnabled(true);
  // The table opens sorted by stable order.
  table_->sortByColumn(OverviewModel::Row, Qt::AscendingOrder);
  table_->verticalHeader()->hide();
  // Columns fit their contents, and the last one stretches to fill the width.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->installEventFilter(this);
  layout->addWidget(table_);

  auto* buttons = new QHBoxLayout;
  week_ = Worded(new QPushButton(this), QtText("MainWindow", "次週に進む"));
  week_->setObjectName(QStringLiteral("cmdWeek"));
  week_->setAutoDefault(true);
  connect(week_, &QPushButton::clicked, this,
          [this] { Forward([this] { overview_.ClickWeek(); }); });
  until_ = Worded(new QPushButton(this), QtText("MainWindow", "次の出来事まで進む"));
  until_->setObjectName(QStringLiteral("cmdPlayUntil"));
  until_->setAutoDefault(true);
  connect(until_, &QPushButton::clicked, this, [this] { PlayUntilSomething(); });
  // The stable's key for it, which the stable cannot take while this window is in front.
  auto* untilKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  // The shortcut clicks the button, so it takes the same path as a mouse click.
  connect(untilKey, &QShortcut::activated, until_, &QPushButton::click);
  back_ = Worded(new QPushButton(this), QtText("OverviewWindow", "戻る"));
  back_->setObjectName(QStringLiteral("cmdBack"));
  back_->setAutoDefault(true);
  connect(back_, &QPushButton::clicked, this,
          [this] { Forward([this] { overview_.ClickBack(); }); });
  // Escape presses Back.
  SetEscapeButton(back_);
  // The stable's date and funds beside the buttons that move the weeks on, so that a player
  // who stays here knows where the weeks stand.
  date_ = new QLabel(this);
  date_->setObjectName(QStringLiteral("lblDate"));
  funds_ = new QLabel(this);
  funds_->setObjectName(QStringLiteral("lblFunds"));
  buttons->addWidget(date_);
  buttons->addSpacing(24);
  buttons->addWidget(funds_);
  buttons->addStretch();
  buttons->addWidget(week_);
  buttons->addWidget(until_);
  buttons->addWidget(back_);
  layout->addLayout(buttons);
  // Tab goes from the table to the three buttons, in the order they appear.
  setTabOrder(table_, week_);
  setTabOrder(week_, until_);
  setTabOrder(until_, back_);
  // Twelve rows and every column whole at the game's usual font, in either language.
  table_->setFont(GameFont(9));
  table_->horizontalHeader()->setFont(GameFont(9, true));
  table_->setMinimumSize(1120, 400);
  SetTip(
      *table_,
      {QtText("OverviewWindow",
              "矢印キーで馬を選び、F2 か Enter で指示を開きます。頭文字の入力でも指示を選べます。"),
       "overview"});
  SetTip(
      *date_,
      {QtText("MainWindow", "今の日付です（年・月・週）。１年は48週、ひと月は４週です。"), "week"});
  SetTip(*funds_,
         {QtText("MainWindow",
                 "牧場の資金です（万円）。馬１頭につき毎週10万円（最初の難しさで）の維持費と、調教"
                 "・出走の費用で減り、賞金で増えます。週の終わりにマイナスなら破産です。"),
          "money"});
  SetTip(*week_,
         {QtText("OverviewWindow", "この表の指示で１週進めます（厩舎の「次週に進む」と同じ）。"),
          "overview"});
  SetTip(*until_, {QtText("OverviewWindow",
                          "用があるまで週を続けて進めます（厩舎の「次の出来事まで進む」と同じ、"
                          "Ctrl+P）。Esc でその週の後に止まります。"),
                   "overview"});
  SetTip(*back_, {QtText("OverviewWindow", "選んだ指示を保存して厩舎に戻ります。"), "overview"});
  // Run once the buttons have their words, because the accessible names are copied from the button
  // texts.
  Retranslate();
}

void OverviewWindow::Retranslate() {
  // Accessible names follow the present button texts, so they are set again whenever the words
  // change.
  table_->setAccessibleName(QtTr("OverviewWindow", "厩舎一覧"));
  week_->setAccessibleName(week_->text());
  until_->setAccessibleName(until_->text());
  back_->setAccessibleName(back_->text());
}

void OverviewWindow::Refresh() {
  const OverviewView& v = overview_.view;
  auto text = [](const std::string& s) { return QString::fromStdString(s); };
  const QString date = DatePhrase(text(v.year), text(v.month), text(v.week));
  const QString funds = FundsPhrase(text(v.money));
  // Each label is set only when its phrase changed.
  if (date_->text() != date) {
    date_->setText(date);
    date_->setAccessibleName(date);
  }
  if (funds_->text() != funds) {
    funds_->setText(funds);
    funds_->setAccessibleName(funds);
  }
  model_->Update();
  // A model reset leaves no current index; setting the first sorted row gives F2, Enter and typed
  // letters a row to act on.
  if (!table_->currentIndex().isValid() && sorted_->rowCount() > 0)
    table_->setCurrentIndex(sorted_->index(0, OverviewModel::Row));
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // Presses on command cells are taken here; PressSelector's false lets every other press reach
  // the table.
  if (watched == table_->viewport() && event->type() == QEvent::MouseButtonPress)
    return PressSelector(*static_cast<QMouseEvent*>(event));
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys that open the selector's list.
    const bool opens = key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return ||
                       key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // A letter or digit without Ctrl or Alt is a first letter for the selector, so Ctrl+P still
    // reaches its shortcut.
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber() &&
                       (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (opens) {
      OpenSelector(nullptr);
      // Opening keys are kept from the table even when the row's command cannot be changed.
      return true;
    }
    if (typed) {
      OpenSelector(key);
      return true;
    }
  }
  // Arrows, Tab and all other keys go on as usual.
  return GameWindow::eventFilter(watched, event);
}

void OverviewWindow::PlayUntilSomething() {
  // The rows follow the run week by week, not only once it stops.
  Forward([this] {
    // Each week ends with WeeksPlayed, so the rows follow the run as it goes.
    PlayWeeksWatched(playUntil_, PlayUntil::kMaxWeeks, *until_,
                     [this] { overview_.WeeksPlayed(); });
  });
}

bool OverviewWindow::PressSelector(const QMouseEvent& press) {
  // The position is read in viewport coordinates, since the filter sits on the viewport.
  const QModelIndex cell = table_->indexAt(press.position().toPoint());
  // Returning false leaves the press to the table, so it selects the row as usual.
  if (press.button() != Qt::LeftButton || !CommandCanChange(cell)) return false;
  // Focus and the current cell are set first so that the edit opens on this row and later keys go
  // to the table.
  table_->setFocus(Qt::MouseFocusReason);
  table_->setCurrentIndex(cell);
  table_->edit(cell);
  auto* selector = qobject_cast<QComboBox*>(table_->indexWidget(cell));
  // If no editor was opened, the press goes on to the table.
  if (selector == nullptr) return false;
  // The selector takes the press as its own, and with it the drag and the release.
  QMouseEvent pressed(QEvent::MouseButtonPress,
                      selector->mapFrom(table_->viewport(), press.position()),
                      press.scenePosition(), press.globalPosition(), press.button(),
                      press.buttons(), press.modifiers());
  // The press is re-sent at the point mapped into the selector and delivered at once.
  QCoreApplication::sendEvent(selector, &pressed);
  return true;
}

// Works on the current row whatever column is current: from the name column of sorted row 3, it
// opens the command cell of sorted row 3.
void OverviewWindow::OpenSelector(QKeyEvent* key) {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return;
  const QModelIndex cell = sorted_->index(current.row(), OverviewModel::Command);
  // A row whose command cannot be changed opens nothing, though the key is still taken by
  // eventFilter.
  if (!(cell.flags() & Qt::ItemIsEditable)) return;
  table_->setCurrentIndex(cell);
  table_->edit(cell);
  auto* selector = qobject_cast<QComboBox*>(table_->indexWidget(cell));
  if (selector == nullptr) return;
  if (key != nullptr) {
    // A copy of the typed key goes to the selector, so it picks by that first letter as if the key
    // had been pressed there.
    QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(selector, &typed);
  } else {
    // Opening keys show the list itself.
    selector->showPopup();
  }
}

}  // namespace pg
