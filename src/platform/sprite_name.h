#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/same_text.h"

// A picture's content name as a draw item carries it: a pointer into one table
// of names kept for the whole run, so a handle costs no allocation to copy and
// two handles are equal exactly when their names are. Making one from a string
// looks the table up: a renderer keeps its handle and makes it again only when
// its name changed (Follow). The table is never cleared, so handles outlive
// any scene.
class SpriteName {
 public:
  SpriteName() = default;  // ""
  explicit SpriteName(std::string_view name);

  const std::string& str() const { return name_ ? *name_ : Empty(); }
  std::string_view view() const { return str(); }
  operator std::string_view() const { return view(); }
  operator const std::string&() const { return str(); }
  bool empty() const { return name_ == nullptr; }
  size_t size() const { return str().size(); }
  bool starts_with(std::string_view prefix) const { return view().starts_with(prefix); }

  // Makes this the handle of `name`, looking the table up only when `name`
  // differs from the name held (one compare of equal strings otherwise).
  void Follow(std::string_view name) {
    if (!SameText(view(), name)) *this = SpriteName(name);
  }

  friend bool operator==(SpriteName a, SpriteName b) { return a.name_ == b.name_; }
  friend bool operator==(SpriteName a, std::string_view b) { return a.view() == b; }
  friend bool operator==(SpriteName a, const char* b) { return a.view() == b; }
  friend bool operator==(SpriteName a, const std::string& b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, SpriteName name);

  // Names in the table (for tests of the table itself).
  static size_t TableSize();

 private:
  static const std::string& Empty();
  const std::string* name_ = nullptr;  // nullptr for ""
};
