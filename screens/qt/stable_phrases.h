#pragma once
// The stable's date and funds as one phrase each: what the stable's figures read as to a screen
// reader, and what the overview shows beside its week buttons.

#include <QString>

namespace pg {

// "1年2月3週" / "Year 1, month 2, week 3".
QString DatePhrase(const QString& year, const QString& month, const QString& week);
// "資産：1234万円" / "Funds: ¥12.34M".
QString FundsPhrase(const QString& money);

}  // namespace pg
