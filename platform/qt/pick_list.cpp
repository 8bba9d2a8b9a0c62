#include "platform/qt/pick_list.h"

#include <QMouseEvent>
#include <QStyle>

#include "platform/qt/text_fit.h"

namespace pg {

PickList::PickList(const QString& name, QWidget* parent, std::function<void(int)> onPick)
    : QListWidget(parent), onPick_(std::move(onPick)) {
  setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The selection, not the current row, is the player's choice: Qt moves the current row on
  // focus, and the selection only on a click or a key.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!showing_) onPick_(SelectedRow());
  });
}

void PickList::Show(const std::vector<std::string>& lines, int selected,
                    const std::vector<std::string>& names,
                    const std::vector<std::string>& descriptions) {
  showing_ = true;
  while (count() > static_cast<int>(lines.size())) delete takeItem(count() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString text = QString::fromStdString(lines[i]);
    const int row = static_cast<int>(i);
    if (row >= count()) {
      addItem(text);
    } else if (item(row)->text() != text) {
      item(row)->setText(text);
    }
    SetRole(*item(row), Qt::AccessibleTextRole, names, i);
    SetRole(*item(row), Qt::AccessibleDescriptionRole, descriptions, i);
  }
  FitLines();
  if (SelectedRow() != selected) {
    if (selected < 0 || selected >= count()) {
      clearSelection();
      setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    } else {
      setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    }
  }
  showing_ = false;
}

void PickList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Qt has just made the first line current; with nothing chosen the keys start from no line,
  // so the first arrow key chooses the first line.
  if (SelectedRow() < 0) setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void PickList::mousePressEvent(QMouseEvent* event) {
  const int before = SelectedRow();
  QListWidget::mousePressEvent(event);
  // A click on the line already chosen changes no selection but is a pick all the same.
  const QListWidgetItem* hit = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && hit != nullptr && row(hit) == before &&
      SelectedRow() == before) {
    onPick_(before);
  }
}

void PickList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  FitLines();
}

void PickList::KeepLinesWithin() {
  fitting_ = true;
  FitLines();
}

void PickList::FitLines() {
  if (!fitting_) return;
  // A line's text keeps the focus frame's margin and a pixel from each side of the list.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int room = viewport()->width() - 2 * margin;
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* line = item(row);
    const QFont fitted = FittedFont(font(), line->text(), room);
    if (fitted == font()) {
      if (line->data(Qt::FontRole).isValid()) line->setData(Qt::FontRole, QVariant());
    } else if (line->font() != fitted) {
      line->setFont(fitted);
    }
  }
}

void PickList::SetRole(QListWidgetItem& line, Qt::ItemDataRole role,
                       const std::vector<std::string>& texts, std::size_t i) {
  const QVariant wanted =
      i < texts.size() ? QVariant(QString::fromStdString(texts[i])) : QVariant();
  if (line.data(role) != wanted) line.setData(role, wanted);
}

int PickList::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

}  // namespace pg
