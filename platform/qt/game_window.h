#pragma once
// The base of every Qt window of the game: a thin view over one form. A window paints its
// form's view state in Refresh and forwards the player's actions to the form's handlers
// through Forward, after which every visible window catches up with what the handler changed.

#include <QAbstractButton>
#include <QWidget>
#include <functional>

#include "core/form.h"

namespace pg {

class GameWindow : public QWidget {
 public:
  explicit GameWindow(Form& form, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

  Form& form() const { return form_; }

  // Copies the form's view state into the controls. Cheap when nothing changed, since it runs
  // at every round of event processing.
  virtual void Refresh() = 0;

  // Whether the window comes up in the middle of the screen each time it shows, rather than
  // over its owner the first time and where the player left it afterwards.
  virtual bool CentredOnScreenAtEveryShow() const { return false; }

  // Whether the window may be given the keyboard: not while it refuses it.
  bool TakesKeyboard() const;
  // While refused, the window system gives the window no keyboard and a screen reader never
  // hears of it becoming active.
  void RefuseKeyboard(bool refused);

  // Called with the refresh of all windows once the window is registered.
  void SetRefreshAll(std::function<void()> refreshAll) { refreshAll_ = std::move(refreshAll); }
  // Called with the platform's way of ending after a failure once the window is registered.
  void SetEndAfterFailure(std::function<void()> end) { endAfterFailure_ = std::move(end); }

 protected:
  // Runs a handler of the form, then refreshes every visible window.
  void Forward(const std::function<void()>& handler);

  // The button that leaves the window: Escape presses it, as in any desktop dialog, wherever
  // the keyboard is within the window (a text box keeps Escape to itself otherwise), and when
  // a control passes the key on to the window.
  void SetEscapeButton(QAbstractButton* button);
  void keyPressEvent(QKeyEvent* event) override;
  // Return presses the focused button, in every window as in a dialog.
  void showEvent(QShowEvent* event) override;

  // The window system's close box. The game's windows close only through their own
  // controls unless a window says otherwise.
  void closeEvent(QCloseEvent* event) override;
  virtual void CloseRequested() {}

  // The player changed the language (Qt sends this to every window): the kept texts, the
  // form's view and the window's own texts read in the new language at once.
  void changeEvent(QEvent* event) override;
  // What the window shows other than through kept texts and its form's view.
  virtual void Retranslate() {}

 private:
  Form& form_;
  // Presses the escape button if there is one to press.
  bool Leave();

  std::function<void()> refreshAll_;
  std::function<void()> endAfterFailure_;
  QAbstractButton* escapeButton_ = nullptr;
};

}  // namespace pg
