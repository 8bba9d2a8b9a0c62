#pragma once
// Window texts through Qt's translation system, as QStrings: the Japanese source text or the
// running language's translation. lupdate reads QtTr(context, text) as
// QCoreApplication::translate.

#include <QCoreApplication>
#include <QString>

namespace pg {

inline QString QtTr(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

}  // namespace pg
