/*
 * Fills the translated date and funds templates of the MainWindow context with figures the caller
 * has already formatted.
 */
#include "screens/qt/stable_phrases.h"

#include "platform/qt/qt_texts.h"

namespace pg {

QString DatePhrase(const QString& year, const QString& month, const QString& week) {
  return QtTr("MainWindow", "%1年%2月%3週").arg(year, month, week);
}

QString FundsPhrase(const QString& money) {
  return QtTr("MainWindow", "資産：%1万円").arg(money);
}

}  // namespace pg
