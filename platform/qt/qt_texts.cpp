/*
 * Keeps each control's text as a translation context and source stored in dynamic properties, so
 * its shown and spoken text can be read again in the current language at any time. SetWorded and
 * SetSpoken store a text and apply it at once. Reword walks a window and all its children to apply
 * every kept text again, then rewords the tool tips.
 */
#include "platform/qt/qt_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVariant>

#include "platform/qt/tool_tips.h"

namespace pg {
namespace {

// The source stays on the control as two properties: its context and its Japanese text.
constexpr const char* kContext = "pgTextContext";
constexpr const char* kSource = "pgTextSource";
constexpr const char* kSpokenContext = "pgSpokenContext";
constexpr const char* kSpokenSource = "pgSpokenSource";

void SpeakKept(QObject& control) {
  auto* widget = qobject_cast<QWidget*>(&control);
  const QByteArray source = control.property(kSpokenSource).toByteArray();
  // A control that is not a widget, or has no spoken source kept, keeps its accessible name as it
  // is.
  if (widget == nullptr || source.isNull()) return;
  const QByteArray context = control.property(kSpokenContext).toByteArray();
  widget->setAccessibleName(QtTr(context.constData(), source.constData()));
}

void ShowKept(QObject& control) {
  const QByteArray context = control.property(kContext).toByteArray();
  const QByteArray source = control.property(kSource).toByteArray();
  // A null source means no text was kept on this control, so it is left alone.
  if (source.isNull()) return;
  const QString text = QtTr(context.constData(), source.constData());
  // Menus, labels and buttons are also widgets, so the general window-title case has to be tested
  // last.
  if (auto* menu = qobject_cast<QMenu*>(&control)) {
    menu->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(text);
  } else if (auto* action = qobject_cast<QAction*>(&control)) {
    action->setText(text);
  } else if (auto* window = qobject_cast<QWidget*>(&control)) {
    window->setWindowTitle(text);
  }
}

}  // namespace

void SetWorded(QObject& control, TextSource text) {
  // QByteArray copies the C strings into the property, so the TextSource need not outlive the
  // call.
  control.setProperty(kContext, QByteArray(text.context));
  control.setProperty(kSource, QByteArray(text.source));
  ShowKept(control);
}

void SetSpoken(QWidget& control, TextSource name) {
  control.setProperty(kSpokenContext, QByteArray(name.context));
  control.setProperty(kSpokenSource, QByteArray(name.source));
  SpeakKept(control);
}

void Reword(QWidget& root) {
  ShowKept(root);
  SpeakKept(root);
  // findChildren searches recursively but leaves out the root, which is why the root is handled
  // separately above.
  for (QObject* control : root.findChildren<QObject*>()) {
    ShowKept(*control);
    SpeakKept(*control);
  }
  RewordTips(root);
}

}  // namespace pg
