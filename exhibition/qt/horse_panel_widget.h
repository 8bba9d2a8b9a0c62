#pragma once
// The figures of one horse, top to bottom: name, SP and ST stars, total prize, record line
// and G1 wins. Shown in the exhibition window and in the horse career dialog.

#include <QLabel>
#include <QWidget>
#include <array>

#include "exhibition/horse_panel.h"

namespace pg {

class HorsePanelWidget : public QWidget {
 public:
  explicit HorsePanelWidget(QWidget* parent);
  void Show(const HorsePanelView& view);

 private:
  QLabel *name_{}, *sp_{}, *st_{}, *price_{}, *races_{};
  std::array<QLabel*, 4> wins_{};
};

}  // namespace pg
