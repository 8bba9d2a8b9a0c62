#pragma once
// Showing a form's lines in a list widget.

#include <QListWidget>
#include <QSignalBlocker>
#include <string>
#include <vector>

namespace pg {

// Makes the list hold exactly these lines, touching only what changed. The list's signals are
// blocked meanwhile: lines put there by the program are no choice of the player's.
inline void SetListLines(QListWidget* list, const std::vector<std::string>& lines) {
  const QSignalBlocker quiet(list);
  while (list->count() > static_cast<int>(lines.size())) delete list->takeItem(list->count() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString text = QString::fromStdString(lines[i]);
    const int row = static_cast<int>(i);
    if (row >= list->count()) {
      list->addItem(text);
    } else if (list->item(row)->text() != text) {
      list->item(row)->setText(text);
    }
  }
}

}  // namespace pg
