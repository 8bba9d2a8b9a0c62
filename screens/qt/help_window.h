#pragma once
// ヘルプ: the game's own manual, kept as HTML in the program's resources in each language and
// shown at one of its sections. The stable's help menu and the title's button open it; F1
// opens it from any window at that window's section.

#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include "core/form.h"
#include "core/language.h"

namespace pg {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the manual of the running language at the section `topic` (the contents when empty).
  void ShowTopic(const QString& topic);
  QString Topic() const { return topic_; }

 protected:
  // The player changed the language: the same section in the other manual.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetToolTips();

  QTextBrowser* text_{};
  QString topic_;
};

// The manual of `language` in the resources.
QString ManualPath(Language language);

// The manual's section for a window of the game, and for the window in use: the one that
// holds the keyboard, or the owner it was opened over.
QString HelpTopic(FormId form);
QString HelpTopicOf(const QWidget* window);

// Shows the manual at `topic`, above any window that now waits for the player, and returns it.
HelpWindow& OpenHelp(const QString& topic);

// The manual window, if it has been opened and is not gone with the window it was opened over.
HelpWindow* ShownHelp();

// F1 in any window of the program opens the manual at that window's section.
void InstallHelpKey();

}  // namespace pg
