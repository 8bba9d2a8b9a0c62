#pragma once
// What the auction and stud-service windows share: a list of lots or stallions, an action
// button that is the default for Enter, and a cancel button that Escape presses. Neither
// window has a close box.

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "market/grade_panel.h"
#include "platform/qt/game_window.h"
#include "platform/qt/pick_list.h"
#include "platform/qt/qt_texts.h"

namespace pg {

class MarketWindow : public GameWindow {
 public:
  MarketWindow(Form& form, QWidget* owner);

  QPushButton* actionButton() const { return action_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  // The controls, placed in twips. `onSelect` runs for the line the player picked (by click
  // or by the keyboard), `onAction` and `onCancel` for the buttons.
  void BuildList(const QString& name, TextSource spoken, int x, int y, int width, int height,
                 std::function<void(int)> onSelect);
  void BuildMoney(int x, int y);
  void BuildButtons(const QString& actionName, TextSource action, std::function<void()> onAction,
                    std::function<void()> onCancel, int x, int y);

  // Brings the list up to date with the form's lines and selection; that is no pick.
  void ShowLines(const std::vector<std::string>& lines, int selected,
                 const std::vector<SpokenLine>& spoken);
  void ShowMoney(const std::string& money);

  void keyPressEvent(QKeyEvent* event) override;

 private:
  PickList* list_{};
  QPushButton* action_{};
  QPushButton* cancel_{};
  QLabel* money_{};
};

}  // namespace pg
