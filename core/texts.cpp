/*
 * Forms what the player reads from Japanese source texts and from amounts in 万円, choosing by
 * CurrentLanguage. In English an amount is shown in millions of yen, 100 万円 to the million.
 */
#include "core/texts.h"

#include <QCoreApplication>
#include <vector>

#include "core/language.h"

namespace pg {

std::string Tr(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

std::string TrN(const char* context, const char* source, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// Splits the size into millions and hundredths so that the sign stands before the ¥: 12345 gives
// "¥123.45", and -5 gives "-¥0.05".
std::string MoneyText(std::int64_t man) {
  if (CurrentLanguage() == Language::Japanese) return std::to_string(man);
  const std::int64_t size = man < 0 ? -man : man;
  const std::int64_t hundredths = size % 100;
  return (man < 0 ? "-¥" : "¥") + std::to_string(size / 100) + (hundredths < 10 ? ".0" : ".") +
         std::to_string(hundredths);
}

// Rounds the size half up, then adds the sign: 123456 gives "¥1235", and -150 gives "-¥2".
std::string WholeMoneyText(std::int64_t man) {
  if (CurrentLanguage() == Language::Japanese) return std::to_string(man);
  const std::int64_t size = man < 0 ? -man : man;
  return (man < 0 ? "-¥" : "¥") + std::to_string((size + 50) / 100);
}

double ChartMoney(std::int64_t man) {
  const auto amount = static_cast<double>(man);
  return CurrentLanguage() == Language::Japanese ? amount : amount / 100;
}

const char* ChartMoneyFormat() {
  // Millions step by 0.01 on a small farm's chart, and by whole hundreds on a rich one's.
  return CurrentLanguage() == Language::Japanese ? "%.0f" : "%g";
}

// The pattern lets a translation put a unit around the figure; untranslated, it is the figure
// alone.
std::string ListedMoneyText(std::int64_t man) {
  const std::string pattern =
      QCoreApplication::translate("Money", "%1", "a price in a list line").toStdString();
  return Fill(pattern, {MoneyText(man)});
}

std::string FeeText(std::int64_t man) {
  if (CurrentLanguage() == Language::Japanese) return std::to_string(man);
  const std::int64_t size = man < 0 ? -man : man;
  const std::int64_t hundredths = size % 100;
  std::string decimals;
  // Keeps two decimals, one or none: 125 gives "¥1.25M", 250 gives "¥2.5M", 105 gives "¥1.05M" and
  // 100 gives "¥1M".
  if (hundredths % 10 != 0) {
    decimals = (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths);
  } else if (hundredths != 0) {
    decimals = "." + std::to_string(hundredths / 10);
  }
  return (man < 0 ? "-¥" : "¥") + std::to_string(size / 100) + decimals + "M";
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> numbered(values);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only a single digit naming a given value makes a marker. "%0", "%5" with four values, or a
    // lone "%" stay as written, and "%12" is values[0] followed by "2".
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                        pattern[i + 1] <= '9' &&
                        static_cast<std::size_t>(pattern[i + 1] - '1') < numbered.size();
    if (!marker) {
      text += pattern[i];
      continue;
    }
    text += numbered[static_cast<std::size_t>(pattern[i + 1] - '1')];
    ++i;
  }
  return text;
}

}  // namespace pg
