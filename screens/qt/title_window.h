#pragma once
// The title window frmTitle: the game's name and three mode labels that act as buttons.

#include <QLabel>
#include <array>
#include <functional>
#include <optional>

#include "platform/qt/game_window.h"
#include "screens/title_form.h"

namespace pg {

// A bordered label that is clicked like a button, also from the keyboard (Enter or Space
// once Tab has brought the focus to it).
class ModeLabel : public QLabel {
 public:
  explicit ModeLabel(QWidget* parent);
  std::function<void()> onClick;
  void SetColours(ModeColours colours);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<ModeColours> colours_;
};

class TitleWindow : public GameWindow {
 public:
  explicit TitleWindow(TitleForm& form);
  void Refresh() override;

  // Opens the settings window (設定) over this one.
  std::function<void()> openSettings;

 protected:
  void CloseRequested() override { title_.Close(); }

 private:
  // What each control does, on its tooltip.
  void SetToolTips();

  TitleForm& title_;
  std::array<ModeLabel*, 3> modes_{};
};

}  // namespace pg
