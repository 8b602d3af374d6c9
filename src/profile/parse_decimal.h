#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

// The integer written in `text`: ASCII digits with an optional leading sign,
// white space around allowed. Empty when it is anything else or does not fit T.
template <typename T>
requires std::is_integral_v<T> std::optional<T> ParseDecimal(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // from_chars takes "-" but not "+"; "+-1" must not slip through.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
