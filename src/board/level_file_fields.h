#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/level_profile.h"

// The fields of a level file, shared by the reader and the writer so that both
// always agree on names and valid values.
namespace level_file_fields {

struct IntField {
  std::string_view name;
  int32_t LevelProfile::*member;
  int32_t min;
  int32_t max;
};

using BoolGrid = LevelProfile::Grid<bool> LevelProfile::*;
using IntGrid = LevelProfile::Grid<int32_t> LevelProfile::*;

struct GridField {
  std::string_view name;
  std::variant<BoolGrid, IntGrid> member;
  bool (*valid)(int64_t code);
  std::string_view codes;  // the valid codes, as a designer reads them
};

// Whole-number fields, in the record's order.
std::span<const IntField> IntFields();
// Cell grids, in the record's order.
std::span<const GridField> GridFields();

// Every field name of a level file, in the record's order.
std::span<const std::string_view> FieldNames();

// Names of the goal and limit kinds; empty for a value that has no name.
std::string_view TargetName(FieldTarget target);
std::string_view LimitationName(Limitation limitation);
// Every goal and limit kind in value order, for reading names back.
std::span<const FieldTarget> Targets();
std::span<const Limitation> Limitations();

// `text` as a JSON string, quotes included.
std::string Quoted(std::string_view text);

// A cell code of `grid` in `profile`, as an integer (bool grids give 0 or 1).
int32_t GetCode(const LevelProfile& profile, const GridField& grid, std::size_t index);
void SetCode(LevelProfile& profile, const GridField& grid, std::size_t index, int32_t code);

}  // namespace level_file_fields
