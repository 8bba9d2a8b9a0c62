#pragma once
// What a control shows or does, told where it stands: its tooltip, which is also what a screen
// reader reads as the control's description. Each tip names the section of the manual that
// says more, so the manual has a section for every figure a tip explains.

#include <QString>
#include <initializer_list>

#include "platform/qt/qt_texts.h"

class QLayout;
class QWidget;

namespace pg {

struct Tip {
  TextSource text;
  const char* topic;  // an anchor of the manual
};

// Shows `tip` on each control in the running language and keeps its source for RewordTips.
void SetTip(QWidget& control, Tip tip);
void SetTips(std::initializer_list<QWidget*> controls, Tip tip);
// The control of `window` that has the object name `name`.
void SetTip(QWidget& window, const char* name, Tip tip);
// Every widget of a line laid out by `line`.
void SetTips(const QLayout& line, Tip tip);

// A caption explains the same figure as the value it names: every label within `window`
// without a tip of its own takes the tip of the nearest tipped control on its line.
void TipCaptionsLikeTheirFigures(QWidget& window);

// Adds what the control shows now under its tip, such as the terms of the race it names.
void SetTipDetail(QWidget& control, const QString& detail);

// The manual's section for a control's tip; empty for a control without one.
QString TipTopic(const QWidget& control);

// Shows every kept tip within `root`, `root` included, in the language now running.
void RewordTips(QWidget& root);

}  // namespace pg
