/*
 * Keeps each control's tip as dynamic properties (context, source text, manual topic and an
 * optional detail) and rebuilds the tooltip from them, so RewordTips can show every tip again in a
 * new language without the callers setting it twice. SetTip and its variants store the properties
 * and show the tip at once. TipCaptionsLikeTheirFigures copies the stored source of a figure onto
 * the caption beside it. SetTipDetail adds a line of live text under the translated tip.
 */
#include "platform/qt/tool_tips.h"

#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace pg {
namespace {

constexpr const char* kContext = "pgTipContext";
constexpr const char* kSource = "pgTipSource";
constexpr const char* kTopic = "pgTipTopic";
constexpr const char* kDetail = "pgTipDetail";

void ShowKeptTip(QWidget& control) {
  const QByteArray source = control.property(kSource).toByteArray();
  // An untipped control has no stored source and keeps whatever tooltip it has; its detail alone
  // is never shown.
  if (source.isNull()) return;
  // The tip is translated at each call, so it follows whichever language is running now.
  QString tip = QtTr(control.property(kContext).toByteArray().constData(), source.constData());
  // The detail is shown as given, untranslated, on a line of its own.
  if (const QString detail = control.property(kDetail).toString(); !detail.isEmpty())
    tip += QLatin1Char('\n') + detail;
  control.setToolTip(tip);
}

// A caption that took a figure's tip also counts as tipped from then on, so a later pass leaves it
// alone.
bool Tipped(const QWidget& control) {
  return control.property(kSource).isValid();
}

// Where a control stands within `window`.
QRect AreaIn(const QWidget& control, const QWidget& window) {
  // Both areas are in the window's coordinates, so controls in different containers can be
  // compared.
  return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

}  // namespace

void SetTip(QWidget& control, Tip tip) {
  control.setProperty(kContext, QByteArray(tip.text.context));
  control.setProperty(kSource, QByteArray(tip.text.source));
  control.setProperty(kTopic, QByteArray(tip.topic));
  ShowKeptTip(control);
}

void SetTip(QWidget& window, const char* name, Tip tip) {
  // The search goes through every descendant by object name; a name that matches no control stops
  // the program.
  QWidget* control = window.findChild<QWidget*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s to tip", name);
  SetTip(*control, tip);
}

void SetTips(std::initializer_list<QWidget*> controls, Tip tip) {
  for (QWidget* control : controls) SetTip(*control, tip);
}

void SetTips(const QLayout& line, Tip tip) {
  for (int i = 0; i < line.count(); ++i) {
    // Spacers and nested layouts have no widget and are skipped, so widgets inside a nested layout
    // get no tip from here.
    if (QWidget* control = line.itemAt(i)->widget()) SetTip(*control, tip);
  }
}

void TipCaptionsLikeTheirFigures(QWidget& window) {
  // Lines laid out by a layout have their places once it has run.
  for (QLayout* layout : window.findChildren<QLayout*>()) layout->activate();
  // The candidates are fixed before any caption takes a tip, so a caption tipped in this pass
  // never becomes another caption's figure.
  QList<QWidget*> figures = window.findChildren<QWidget*>();
  figures.removeIf([](const QWidget* control) { return !Tipped(*control); });
  for (QLabel* caption : window.findChildren<QLabel*>()) {
    if (Tipped(*caption)) continue;
    const QRect area = AreaIn(*caption, window);
    // A caption that ends in a colon names the figure after it; a unit, the one before it.
    const QString text = caption->text().trimmed();
    const bool namesNext = text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(':'));
    const QWidget* nearest = nullptr;
    int nearestGap = std::numeric_limits<int>::max();
    for (const QWidget* figure : figures) {
      const QRect other = AreaIn(*figure, window);
      // On the same line: the figure's height takes in the caption's middle.
      if (other.top() > area.center().y() || other.bottom() < area.center().y()) continue;
      const bool after = other.center().x() > area.center().x();
      // QRect::right() is left + width - 1, hence the - 1: a caption ending at x 99 and a figure
      // starting at x 104 are 4 pixels apart; overlapping areas give 0.
      const int gap =
          std::max({0, other.left() - area.right() - 1, area.left() - other.right() - 1});
      // Between equally near figures, the one on the side the caption names wins: after it for a
      // colon, before it for a unit.
      if (gap < nearestGap || (gap == nearestGap && after == namesNext)) {
        nearestGap = gap;
        nearest = figure;
      }
    }
    if (nearest == nullptr) continue;
    // The detail is not copied: a caption shows only the figure's translated tip.
    for (const char* property : {kContext, kSource, kTopic})
      caption->setProperty(property, nearest->property(property));
    ShowKeptTip(*caption);
  }
}

void SetTipDetail(QWidget& control, const QString& detail) {
  // An unchanged detail leaves the tooltip alone, so a window that sets it on every refresh does
  // not rebuild it each time.
  if (control.property(kDetail).toString() == detail) return;
  control.setProperty(kDetail, detail);
  ShowKeptTip(control);
}

QString TipTopic(const QWidget& control) {
  return QString::fromLatin1(control.property(kTopic).toByteArray());
}

void RewordTips(QWidget& root) {
  // findChildren leaves out the object it is called on, so the root is reworded first on its own.
  ShowKeptTip(root);
  for (QWidget* control : root.findChildren<QWidget*>()) ShowKeptTip(*control);
}

}  // namespace pg
