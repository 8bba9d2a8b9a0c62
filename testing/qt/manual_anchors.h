#pragma once
// The sections of the game's manual in the resources, as a test reads them: the anchors it
// names and the links it makes. Header-only, since only the window tests link Qt Widgets.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "screens/qt/help_window.h"

namespace pg::testing {

inline QString ManualText(Language language) {
  QFile file(ManualPath(language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

inline QStringList Matches(const QString& text, const QString& pattern) {
  QStringList found;
  for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
    found << match.captured(1);
  return found;
}

inline QSet<QString> ManualAnchors(Language language) {
  const QStringList names = Matches(ManualText(language), QStringLiteral("<a name=\"([^\"]*)\""));
  return {names.begin(), names.end()};
}

// Every link of the manual, in the order it makes them: "#section" within the manual.
inline QStringList ManualLinks(Language language) {
  return Matches(ManualText(language), QStringLiteral("href=\"([^\"]*)\""));
}

}  // namespace pg::testing
