#pragma once

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Walks a program's arguments one flag at a time, taking both "--seed 7" and
// "--seed=7", and words the mistakes both programs share the same way.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  // Moves to the next argument; false after the last.
  bool Next();
  // The argument, without its "=value" when it had one.
  const std::string& flag() const { return flag_; }
  // The value given after "=", once Value() has run the one that followed.
  const std::string& value() const { return value_; }
  bool inlineValue() const { return inlineValue_; }
  bool IsHelp() const { return flag_ == "--help" || flag_ == "-h"; }

  // Why the argument is none the program knows.
  std::string Unknown() const;
  // Notes the flag as given; why it is wrong when it was already.
  std::optional<std::string> Once();
  // Takes the flag's value (after "=", else the next argument); why it is
  // wrong when there is none.
  std::optional<std::string> Value();

 private:
  const std::vector<std::string>& args_;
  size_t next_ = 0;
  std::string flag_, value_;
  bool inlineValue_ = false;
  std::set<std::string> given_;
};

// A whole decimal number within [lo, hi], without a sign; false otherwise.
template <class T>
bool ReadWholeNumber(std::string_view text, T lo, T hi, T& out) {
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    return false;
  out = value;
  return true;
}
