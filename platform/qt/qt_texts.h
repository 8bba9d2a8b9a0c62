#pragma once
// Window texts through Qt's translation system, as QStrings: the Japanese source text or the
// running language's translation. lupdate reads QtTr(context, text) and QtText(context, text)
// as QCoreApplication::translate.

#include <QCoreApplication>
#include <QString>

class QObject;
class QWidget;

namespace pg {

inline QString QtTr(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

// A text to show in whichever language runs, now and after the player changes it.
struct TextSource {
  const char* context;
  const char* source;
};

constexpr TextSource QtText(const char* context, const char* source) {
  return {context, source};
}

// Shows `text` on `control` (a label, a button, a menu, a menu item, or else the window's
// title) in the running language, and keeps its source on the control for Reword.
void SetWorded(QObject& control, TextSource text);

template <typename Control>
Control* Worded(Control* control, TextSource text) {
  SetWorded(*control, text);
  return control;
}

// Gives `control` the name a screen reader reads for it, in the running language, and keeps
// its source for Reword. For controls whose shown text alone would read as a fragment.
void SetSpoken(QWidget& control, TextSource name);

template <typename Control>
Control* Spoken(Control* control, TextSource name) {
  SetSpoken(*control, name);
  return control;
}

// Shows every kept text within `root`, `root` included, in the language now running.
void Reword(QWidget& root);

}  // namespace pg
