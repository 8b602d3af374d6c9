#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// A level file that cannot be used. The message names the file, the field and,
// for a grid cell, its row and column, so a designer can go straight to it.
class LevelFileError : public std::runtime_error {
 public:
  LevelFileError(std::string file, std::string field, std::optional<int> row,
                 std::optional<int> column, std::string problem);
  // A problem of the file as a whole (unreadable, not JSON, badly named).
  LevelFileError(std::string file, std::string problem)
      : LevelFileError(std::move(file), "", std::nullopt, std::nullopt, std::move(problem)) {}

  const std::string& file() const { return file_; }
  // Empty for a problem of the whole file.
  const std::string& field() const { return field_; }
  // Stored row (0 = top row) and column of a grid cell, counted from 0.
  std::optional<int> row() const { return row_; }
  std::optional<int> column() const { return column_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string field_;
  std::optional<int> row_;
  std::optional<int> column_;
  std::string problem_;
};
