#pragma once
// The list box of every window: a line is chosen only by the player, by a click on it or by
// the keys moving within the list. Qt makes a line current when a list merely takes the
// keyboard focus; that chooses nothing here, so a window opened or tabbed through never acts
// on a line the player did not pick.

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace pg {

class PickList : public QListWidget {
 public:
  // `onPick` runs with the line the player chose (from 0), and again when the player clicks
  // the line already chosen.
  PickList(const QString& name, QWidget* parent, std::function<void(int)> onPick);

  // Makes the list hold exactly these lines with `selected` chosen (-1 for none), touching
  // only what changed; lines and selections put there by the program are no pick. A line may
  // have a name and a description that a screen reader says in place of its text.
  void Show(const std::vector<std::string>& lines, int selected,
            const std::vector<std::string>& names = {},
            const std::vector<std::string>& descriptions = {});

  // For a list of horse names: each line is given the font in which it fits the list (see
  // text_fit.h). Other lists are worded to fit.
  void KeepLinesWithin();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The room of the lines changes when the scroll bar comes or goes.
  void resizeEvent(QResizeEvent* event) override;

 private:
  int SelectedRow() const;
  static void SetRole(QListWidgetItem& line, Qt::ItemDataRole role,
                      const std::vector<std::string>& texts, std::size_t i);
  void FitLines();

  std::function<void(int)> onPick_;
  bool showing_ = false;
  bool fitting_ = false;
};

}  // namespace pg
