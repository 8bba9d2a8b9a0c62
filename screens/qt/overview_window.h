#pragma once
// The stable overview frmOverview: a table of every horse (sortable by any column, read as a
// table by a screen reader) whose command cells hold the stable's selector.

#include <QAbstractTableModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

#include "platform/qt/game_window.h"
#include "screens/overview_form.h"
#include "screens/play_until.h"

namespace pg {

// The form's rows as a table. A command set in a cell goes to `setCommand`.
class OverviewModel : public QAbstractTableModel {
 public:
  enum Column {
    Row,
    Name,
    Sex,
    Age,
    Command,
    SP,
    ST,
    Weight,
    Races,
    Wins,
    Entries,
    Trainer,
    Count
  };
  // The role the proxy sorts by: figures as numbers, the rest as text.
  static constexpr int kSortRole = Qt::UserRole;

  OverviewModel(const OverviewView& view, QObject* parent)
      : QAbstractTableModel(parent), view_(view) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Takes in what the form's view holds now.
  void Update();

  std::function<void(std::int16_t row, std::int16_t command)> setCommand;

 private:
  const OverviewView& view_;
  int shownRows_ = 0;
};

// The command cell's editor: the stable's selector, which sets the command as soon as an
// item is picked (by the mouse, the arrows or a typed first letter), as the stable's does.
// A cell whose command can be changed is drawn as a closed selector, so that it looks like
// one before it is pressed.
class CommandDelegate : public QStyledItemDelegate {
 public:
  CommandDelegate(const OverviewView& view, QObject* parent)
      : QStyledItemDelegate(parent), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  const OverviewView& view_;
};

class OverviewWindow : public GameWindow {
 public:
  OverviewWindow(OverviewForm& form, PlayUntil& playUntil, QWidget* owner);
  void Refresh() override;

 protected:
  void CloseRequested() override { overview_.ClickBack(); }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Retranslate() override;

 private:
  // Opens the current row's selector; `key`, when given, goes on to it as typed there.
  void OpenSelector(QKeyEvent* key);
  // A press on a command cell opens its selector at once, as a press on the stable's does, so
  // that a drag to a command and a release there picks it in one stroke.
  bool PressSelector(const QMouseEvent& press);

  // The stable's 次の出来事まで進む, from here: the table stays open over the weeks played.
  void PlayUntilSomething();

  OverviewForm& overview_;
  PlayUntil& playUntil_;
  OverviewModel* model_{};
  QSortFilterProxyModel* sorted_{};
  QTableView* table_{};
  QLabel *date_{}, *funds_{};
  QPushButton *week_{}, *until_{}, *back_{};
};

}  // namespace pg
