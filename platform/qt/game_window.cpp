#include "platform/qt/game_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/qt/qt_texts.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// A screen reader tells a window from a dialog by its role: the title, the stable and the
// exhibition window are frames, the windows opened over them dialogs.
QAccessibleInterface* WindowAccessible(const QString& /*className*/, QObject* object) {
  if (auto* window = dynamic_cast<GameWindow*>(object)) {
    return new QAccessibleWidget(
        window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

GameWindow::GameWindow(Form& form, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), form_(form) {
  static const bool rolesKnown = [] {
    QAccessible::installFactory(WindowAccessible);
    return true;
  }();
  (void)rolesKnown;
  // Every window of the game carries its caption and its usual font; a window sets its own
  // sizes where it differs.
  setWindowTitle(kGameCaption);
  setFont(GameFont(11.25));
}

void GameWindow::Forward(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // A platform failure (a full disk, say) ends the program with the platform's error box;
    // it must not unwind through the window system's event dispatch.
    QMessageBox::critical(nullptr, kGameCaption, QString::fromUtf8(error.what()));
    if (endAfterFailure_) endAfterFailure_();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  if (refreshAll_) {
    refreshAll_();
  } else {
    Refresh();
  }
}

bool GameWindow::TakesKeyboard() const {
  const QWindow* handle = windowHandle();
  return handle == nullptr || !handle->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

void GameWindow::RefuseKeyboard(bool refused) {
  // Through the native window: the widget's own flags change only by hiding the window. A
  // window never shown has none and takes no keyboard anyway.
  if (QWindow* handle = windowHandle()) handle->setFlag(Qt::WindowDoesNotAcceptFocus, refused);
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Reword(*this);
    form_.Retranslate();
    Retranslate();
    Refresh();
  }
  QWidget::changeEvent(event);
}

void GameWindow::SetEscapeButton(QAbstractButton* button) {
  escapeButton_ = button;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { Leave(); });
}

bool GameWindow::Leave() {
  if (escapeButton_ == nullptr || !escapeButton_->isVisible() || !escapeButton_->isEnabled()) {
    return false;
  }
  escapeButton_->click();
  return true;
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && Leave()) return;
  QWidget::keyPressEvent(event);
}

void GameWindow::showEvent(QShowEvent* event) {
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (!button->autoDefault()) button->setAutoDefault(true);
  }
  QWidget::showEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Forward([this] { CloseRequested(); });
}

}  // namespace pg
