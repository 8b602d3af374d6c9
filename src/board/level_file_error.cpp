/*
 * Builds the one-line message of a level file error and keeps its parts for separate reading.
 */
#include "board/level_file_error.h"

#include <utility>

namespace {

// File "a.json", field "chip", row 2, column 3 and problem "bad" give "a.json: chip, row 2, column
// 3: bad"; parts that are not set drop out.
std::string Compose(const std::string& file, const std::string& field, std::optional<int> row,
                    std::optional<int> column, const std::string& problem) {
  std::string where = file;
  if (!field.empty()) where += ": " + field;
  if (row) where += ", row " + std::to_string(*row);
  if (column) where += ", column " + std::to_string(*column);
  return where + ": " + problem;
}

}  // namespace

// The base class is initialised first, so Compose reads the strings before the moves below empty
// them.
LevelFileError::LevelFileError(std::string file, std::string field, std::optional<int> row,
                               std::optional<int> column, std::string problem)
    : std::runtime_error(Compose(file, field, row, column, problem)),
      file_(std::move(file)),
      field_(std::move(field)),
      row_(row),
      column_(column),
      problem_(std::move(problem)) {}
