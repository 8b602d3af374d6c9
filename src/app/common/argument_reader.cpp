/*
 * Cuts arguments into flag and value. Next must succeed before the other methods are used, and
 * Value may move the position past one more argument.
 */
#include "app/common/argument_reader.h"

bool ArgumentReader::Next() {
  if (next_ >= args_.size()) return false;
  flag_ = args_[next_++];
  value_.clear();
  inlineValue_ = false;
  // Only the first "=" splits, so "--a=b=c" gives "b=c"; an argument with a single dash stays
  // whole.
  if (flag_.rfind("--", 0) == 0)
    if (size_t eq = flag_.find('='); eq != std::string::npos) {
      value_ = flag_.substr(eq + 1);
      flag_ = flag_.substr(0, eq);
      inlineValue_ = true;
    }
  return true;
}

std::string ArgumentReader::Unknown() const {
  return flag_.rfind("-", 0) == 0 ? "unknown option " + flag_
                                  : "unexpected argument \"" + flag_ + "\"";
}

std::optional<std::string> ArgumentReader::Once() {
  if (!given_.insert(flag_).second) return flag_ + " is given twice";
  return std::nullopt;
}

std::optional<std::string> ArgumentReader::Value() {
  if (inlineValue_) return std::nullopt;
  if (next_ >= args_.size()) return flag_ + " needs a value";
  // Taken as it is, even when it begins with a dash.
  value_ = args_[next_++];
  return std::nullopt;
}
