#pragma once
// The calendar by month frmMonth: a table of the month's twelve races (read as a table by a
// screen reader), and under it the entry of a farm's horse in the chosen race of this week.

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "platform/qt/game_window.h"
#include "screens/month_form.h"

namespace pg {

// The form's races as a table.
class MonthModel : public QAbstractTableModel {
 public:
  enum Column { Week, Name, Class, Distance, Prize, Conditions, Horses, Count };

  MonthModel(const MonthView& view, QObject* parent) : QAbstractTableModel(parent), view_(view) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Takes in what the form's view holds now.
  void Update();

 private:
  const MonthView& view_;
  int shownRows_ = 0;
};

class MonthWindow : public GameWindow {
 public:
  MonthWindow(MonthForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  void CloseRequested() override { month_.ClickBack(); }

 private:
  MonthForm& month_;
  MonthModel* model_{};
  QTableView* table_{};
  QLabel *title_{}, *note_{};
  QComboBox* horse_{};
  QPushButton *enter_{}, *prev_{}, *next_{}, *back_{};
};

}  // namespace pg
