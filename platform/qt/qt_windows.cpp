#include "platform/qt/qt_windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <utility>

namespace pg {
namespace {

QRect ScreenArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The size of the window with its title bar and border. Before its first showing a window
// has no frame yet; the owner's frame, from the same window manager, tells how much it adds.
QSize FrameSize(const QWidget& window) {
  QSize size = window.frameGeometry().size();
  const QWidget* owner = window.parentWidget();
  if (size == window.size() && owner != nullptr && owner->isVisible()) {
    size += owner->window()->frameGeometry().size() - owner->window()->size();
  }
  return size;
}

// Centres the window's frame on the area.
void CentreOn(QWidget& window, const QRect& area) {
  if (area.isEmpty()) return;
  QRect frame(QPoint(), FrameSize(window));
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}

// A window opens centred on its owner when the owner is on screen, otherwise on the screen;
// afterwards it stays where the player puts it. A window that asks for it comes up in the
// middle of the screen at every showing, wherever its owner stands.
void Place(GameWindow& window) {
  const bool first = !window.property("placed").toBool();
  window.setProperty("placed", true);
  if (first) window.adjustSize();
  if (window.CentredOnScreenAtEveryShow()) {
    CentreOn(window, ScreenArea(window));
  } else if (first) {
    const QWidget* owner = window.parentWidget();
    CentreOn(window, owner != nullptr && owner->isVisible() ? owner->window()->frameGeometry()
                                                            : ScreenArea(window));
  }
}

}  // namespace

void QtWindows::ActivateNext(const GameWindow& hidden) {
  auto takes = [](QWidget* window) {
    const auto* game = dynamic_cast<const GameWindow*>(window);
    return game == nullptr || game->TakesKeyboard();
  };
  QWidget* next = QApplication::activeModalWidget();
  if (next == nullptr && hidden.parentWidget() != nullptr && hidden.parentWidget()->isVisible() &&
      takes(hidden.parentWidget()->window())) {
    next = hidden.parentWidget()->window();
  }
  for (GameWindow* window : windows_) {
    if (next == nullptr && window != nullptr && window != &hidden && window->isVisible() &&
        window->TakesKeyboard()) {
      next = window;
    }
  }
  if (next == nullptr) return;
  next->raise();
  next->activateWindow();
}

void QtWindows::Register(GameWindow& window) {
  windows_[static_cast<std::size_t>(window.form().Id())] = &window;
  window.SetRefreshAll([this] { RefreshVisible(); });
  window.SetEndAfterFailure(endAfterFailure);
}

void QtWindows::Provide(FormId id, std::function<GameWindow&()> make) {
  makers_[static_cast<std::size_t>(id)] = std::move(make);
}

GameWindow* QtWindows::Made(FormId id) {
  const auto index = static_cast<std::size_t>(id);
  if (windows_[index] == nullptr && makers_[index]) {
    GameWindow& window = makers_[index]();
    if (windows_[index] == nullptr) Register(window);
  }
  return windows_[index];
}

void QtWindows::Show(Form& form, bool modal) {
  GameWindow* window = Made(form.Id());
  if (window == nullptr) return;
  const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (window->windowModality() != modality) {
    // Modality can change only while the window is hidden.
    window->hide();
    window->setWindowModality(modality);
  }
  window->Refresh();
  Place(*window);
  window->show();
  window->raise();
  window->activateWindow();
}

void QtWindows::Hide(Form& form) {
  if (GameWindow* window = Find(form.Id())) {
    // Qt may not have heard yet of the window system's last change of the active window: it
    // may still hold a message box or the pause box that closed over this window as the active
    // one. (A menu just closed gives the keyboard back by itself.)
    const QWidget* active = QApplication::activeWindow();
    const bool hadKeyboard = active == nullptr || active == window ||
                             (!active->isVisible() && active->windowType() != Qt::Popup);
    window->hide();
    // The window system need not hand the keyboard to any window of ours when one closes
    // (after a message box over it, say); the keyboard goes to the window the player is
    // back in, where it left its focus.
    if (hadKeyboard) ActivateNext(*window);
  }
  for (auto& [id, loop] : waiting_) {
    if (id == form.Id()) loop->quit();
  }
}

void QtWindows::RunUntilHidden(Form& form) {
  if (Made(form.Id()) == nullptr) {
    // Nothing on screen could ever close it; give the caller back at once.
    std::fprintf(stderr, "%s has no window\n", FormName(form.Id()));
    form.SetVisible(false);
    return;
  }
  QEventLoop loop;
  waiting_.emplace_back(form.Id(), &loop);
  RefreshVisible();
  while (form.Visible()) loop.exec();
  std::erase_if(waiting_, [&](const auto& entry) { return entry.second == &loop; });
}

void QtWindows::RefreshVisible() {
  for (GameWindow* window : windows_) {
    if (window != nullptr && window->form().Visible()) window->Refresh();
  }
}

}  // namespace pg
