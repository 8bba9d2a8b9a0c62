#pragma once
// What the fuzz targets share: the input as a file's bytes, and a check that stops the run
// with a message (libFuzzer then saves the input that broke it).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pg::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline bool HasQuote(std::string_view text) {
  return text.find('"') != std::string_view::npos;
}

inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace pg::fuzz
