#include "platform/sprite_name.h"

#include <deque>
#include <ostream>
#include <unordered_map>

namespace {
struct NameTable {
  std::deque<std::string> names;  // a deque never moves what it holds
  std::unordered_map<std::string_view, const std::string*> byName;
};

NameTable& Table() {
  // Never destroyed: handles in objects torn down at exit still read their names.
  static NameTable* table = new NameTable;
  return *table;
}
}  // namespace

SpriteName::SpriteName(std::string_view name) {
  if (name.empty()) return;
  NameTable& table = Table();
  if (auto found = table.byName.find(name); found != table.byName.end()) {
    name_ = found->second;
    return;
  }
  const std::string& kept = table.names.emplace_back(name);
  table.byName.emplace(kept, &kept);
  name_ = &kept;
}

const std::string& SpriteName::Empty() {
  static const std::string* empty = new std::string;
  return *empty;
}

size_t SpriteName::TableSize() {
  return Table().names.size();
}

std::ostream& operator<<(std::ostream& out, SpriteName name) {
  return out << name.view();
}
