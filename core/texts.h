#pragma once
// The texts a player sees, through Qt's translation system. The Japanese texts are the source
// texts; the running language's translation replaces them, and a text without one stays
// Japanese. lupdate reads Tr(context, text) as it reads QCoreApplication::translate.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pg {

// The running language's form of the Japanese text `source`, in UTF-8.
std::string Tr(const char* context, const char* source);

// The same for a text about a count of `n` things: a language may word it for the count, as
// English does ("1 week", "2 weeks"); `disambiguation` tells apart two texts of one source.
// The Japanese text stays the source, with any "%n" in it replaced by n.
std::string TrN(const char* context, const char* source, const char* disambiguation, int n);

// An amount in 万円 as the player reads it: "12345" in Japanese, beside its 万円; in English
// the same amount in millions of yen, "¥123.45", beside its "M". Without thousands
// separators: the labels were drawn for the Japanese figures' width.
std::string MoneyText(std::int64_t man);

// An amount in a box drawn for the Japanese figure alone, beside its 万円 or "M": the figure in
// Japanese; in English the millions rounded to whole ones, "¥1235", since "¥1234.56" is wider.
std::string WholeMoneyText(std::int64_t man);

// An amount in 万円 on a chart's money axis: 万円 in Japanese; in English millions of yen, the
// unit the rest of the English game shows. The format is printf's, for the axis labels.
double ChartMoney(std::int64_t man);
const char* ChartMoneyFormat();

// A lot's price inside its list line, where no unit label stands beside it: the bare figure in
// Japanese, as the lists always showed it; "¥49.60M" in English, which would otherwise read
// as 49 yen.
std::string ListedMoneyText(std::int64_t man);

// A stud fee inside its stallion list line: the bare figure in Japanese; in English the
// millions with only the decimals the figure needs, "¥1M", "¥2.5M", "¥1.25M", since
// "¥1.00M" beside the longest names is wider than the list.
std::string FeeText(std::int64_t man);

// `pattern` with %1 … %9 replaced by values[0] … values[8]; a translation may put them in
// another order than the Japanese text.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace pg
