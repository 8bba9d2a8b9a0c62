/*
 * Shows the game's notices and questions as modal QMessageBox dialogs. Each public method picks
 * the buttons and the default, then compares the button that closed the box with the one that
 * means yes.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/twips.h"

namespace pg {
namespace {

QMessageBox::StandardButton Ask(const std::function<void()>& beforeShow, const std::string& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
  // The windows are brought up to date first, since exec runs its own event loop and the box would
  // otherwise sit over stale contents.
  if (beforeShow) beforeShow();
  // The box belongs to the active modal dialog if there is one, else to the active window, so it
  // stacks above what the player sees. With neither, it has no parent.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::NoIcon, kGameCaption, QString::fromStdString(text), buttons, owner);
  box.setFont(GameFont(9));
  box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtDialogs::Notify(const std::string& text) {
  Ask(beforeShow, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::AskOkCancel(const std::string& text) {
  return Ask(beforeShow, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
         QMessageBox::Ok;
}

bool QtDialogs::AskYesNo(const std::string& text) {
  return Ask(beforeShow, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

}  // namespace pg
