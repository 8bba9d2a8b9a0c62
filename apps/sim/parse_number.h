#pragma once
// Numbers on paddock-sim's command lines.

#include <charconv>
#include <string_view>
#include <system_error>

namespace pg::sim {

// True when the whole of `text` is one number that fits `Number`; it is stored in `value`.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

}  // namespace pg::sim
