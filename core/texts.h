#pragma once
// The texts a player sees, through Qt's translation system. The Japanese texts are the source
// texts; the running language's translation replaces them, and a text without one stays
// Japanese. lupdate reads Tr(context, text) as it reads QCoreApplication::translate.

#include <initializer_list>
#include <string>
#include <string_view>

namespace pg {

// The running language's form of the Japanese text `source`, in UTF-8.
std::string Tr(const char* context, const char* source);

// `pattern` with %1 … %9 replaced by values[0] … values[8]; a translation may put them in
// another order than the Japanese text.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace pg
