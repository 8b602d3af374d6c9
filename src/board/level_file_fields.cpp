/*
 * Ties the field names of a level file to members of LevelProfile and to the values they may hold.
 * A caller walks IntFields or GridFields and applies each entry's member pointer to a profile,
 * while GetCode and SetCode hide whether a grid stores bools or integers. TargetName and
 * LimitationName turn kinds into text, and walking Targets or Limitations with them turns text
 * back into a kind. The tables are constants, so the functions share no state that changes.
 */
#include "board/level_file_fields.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/cell_codes.h"

namespace level_file_fields {
namespace {

// The full int32_t range, for bounds where a field has no tighter limit than its type.
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// Write puts these fields out in this order. The entries must point to int32_t members, which is
// why buttonPortion, target, limitation and countOfEachTargetCount are handled apart. A new entry
// also needs its name in kFieldNames.
constexpr std::array kIntFields = {
    IntField{"levelID", &LevelProfile::levelID, kLowest, kHighest},
    IntField{"level", &LevelProfile::level, 0, kHighest},
    IntField{"width", &LevelProfile::width, 1, LevelProfile::maxSize},
    IntField{"height", &LevelProfile::height, 1, LevelProfile::maxSize},
    IntField{"chipCount", &LevelProfile::chipCount, 1, 6},
    IntField{"targetColorCount", &LevelProfile::targetColorCount, 0, kHighest},
    IntField{"targetSugarDropsCount", &LevelProfile::targetSugarDropsCount, 0, kHighest},
    IntField{"firstStarScore", &LevelProfile::firstStarScore, 0, kHighest},
    IntField{"secondStarScore", &LevelProfile::secondStarScore, 0, kHighest},
    IntField{"thirdStarScore", &LevelProfile::thirdStarScore, 0, kHighest},
    IntField{"moveCount", &LevelProfile::moveCount, 0, kHighest},
    IntField{"duration", &LevelProfile::duration, 0, kHighest},
};

// The checks take int64_t so that a number is judged before it is narrowed to a cell code:
// 4294967297 would narrow to 1 and pass for a flag.
bool IsFlag(int64_t c) {
  return c == 0 || c == 1;
}
// Relies on the fall codes being consecutive, with kFallDown the lowest and kFallRight the
// highest.
bool IsGravity(int64_t c) {
  return c >= cell_code::kFallDown && c <= cell_code::kFallRight;
}
// 0 is no teleport; 1..144 name every cell of the grid.
bool IsTeleport(int64_t c) {
  return c >= cell_code::kNoTeleport && c <= static_cast<int64_t>(LevelProfile::cellCount);
}
// The valid codes have a gap: 7 and 8 lie between the last level colour and the stone and are
// refused.
bool IsChip(int64_t c) {
  return (c >= cell_code::kNoChip && c <= cell_code::kLastLevelColour) || c == cell_code::kStone;
}
// Jelly has no list of codes; the value just has to fit the int32_t cell that SetCode stores it
// in.
bool IsJelly(int64_t c) {
  return c >= kLowest && c <= kHighest;
}
// A block code added after kBranch is refused until this upper bound and the "0..5" text in the
// table follow it.
bool IsBlock(int64_t c) {
  return c >= cell_code::kNoBlock && c <= cell_code::kBranch;
}
// Power-up codes are looked up in the session's table, which is not known here.
bool IsPowerup(int64_t c) {
  return c >= cell_code::kNoPowerup && c <= kHighest;
}

// The function decides whether a code is valid and the text beside it just describes that rule.
// Nothing links the two, so change them together. Bool and integer grids can share the table
// because the member pointer is a variant.
const std::array kGridFields = {
    GridField{"slot", &LevelProfile::slot, IsFlag, "0 or 1"},
    GridField{"gravity", &LevelProfile::gravity, IsGravity, "0..3"},
    GridField{"generator", &LevelProfile::generator, IsFlag, "0 or 1"},
    GridField{"teleport", &LevelProfile::teleport, IsTeleport, "0..144"},
    GridField{"sugarDrop", &LevelProfile::sugarDrop, IsFlag, "0 or 1"},
    GridField{"chip", &LevelProfile::chip, IsChip, "-1, 0..6 or 9"},
    GridField{"jelly", &LevelProfile::jelly, IsJelly, "a whole number"},
    GridField{"block", &LevelProfile::block, IsBlock, "0..5"},
    GridField{"powerup", &LevelProfile::powerup, IsPowerup, "0 or more"},
    GridField{"wallV", &LevelProfile::wallV, IsFlag, "0 or 1"},
    GridField{"wallH", &LevelProfile::wallH, IsFlag, "0 or 1"},
};

// The 27 names are the 12 whole-number fields, the 11 grids and the 4 fields with types of their
// own. The size is written out: one name too many does not compile, but one too few leaves an
// empty name at the end.
constexpr std::array<std::string_view, 27> kFieldNames = {"levelID",
                                                          "level",
                                                          "width",
                                                          "height",
                                                          "chipCount",
                                                          "targetColorCount",
                                                          "targetSugarDropsCount",
                                                          "firstStarScore",
                                                          "secondStarScore",
                                                          "thirdStarScore",
                                                          "buttonPortion",
                                                          "target",
                                                          "limitation",
                                                          "moveCount",
                                                          "duration",
                                                          "countOfEachTargetCount",
                                                          "slot",
                                                          "gravity",
                                                          "generator",
                                                          "teleport",
                                                          "sugarDrop",
                                                          "chip",
                                                          "jelly",
                                                          "block",
                                                          "powerup",
                                                          "wallV",
                                                          "wallH"};

// A kind has to be listed here as well as named in TargetName, or its name can be written but not
// found again by walking this list.
constexpr std::array kTargets = {FieldTarget::None, FieldTarget::Jelly, FieldTarget::Block,
                                 FieldTarget::Color, FieldTarget::SugarDrop};
constexpr std::array kLimitations = {Limitation::Moves, Limitation::Time};

}  // namespace

std::span<const IntField> IntFields() {
  return kIntFields;
}
std::span<const GridField> GridFields() {
  return kGridFields;
}
std::span<const std::string_view> FieldNames() {
  return kFieldNames;
}
std::span<const FieldTarget> Targets() {
  return kTargets;
}
std::span<const Limitation> Limitations() {
  return kLimitations;
}

// There is no default case, so a compiler that checks enum switches can point out a kind without a
// name. A value outside the enum's names drops through to the empty view, which makes the writer
// put out the number instead.
std::string_view TargetName(FieldTarget target) {
  switch (target) {
    case FieldTarget::None:
      return "None";
    case FieldTarget::Jelly:
      return "Jelly";
    case FieldTarget::Block:
      return "Block";
    case FieldTarget::Color:
      return "Color";
    case FieldTarget::SugarDrop:
      return "SugarDrop";
  }
  return {};
}

std::string_view LimitationName(Limitation limitation) {
  switch (limitation) {
    case Limitation::Moves:
      return "Moves";
    case Limitation::Time:
      return "Time";
  }
  return {};
}

// The JSON library does the escaping, so a quote or backslash inside the text cannot end the
// string early. Its dump throws if the text is not valid UTF-8.
std::string Quoted(std::string_view text) {
  return nlohmann::json(std::string(text)).dump();
}

// The lambda is compiled once for each grid type and visit picks the one that matches the stored
// member pointer. The index goes straight to the grid, so the caller must keep it in range.
int32_t GetCode(const LevelProfile& profile, const GridField& grid, std::size_t index) {
  return std::visit([&](auto member) { return static_cast<int32_t>((profile.*member)[index]); },
                    grid.member);
}

// Stores the code without calling grid.valid, so the caller has to check it first.
void SetCode(LevelProfile& profile, const GridField& grid, std::size_t index, int32_t code) {
  std::visit(
      [&](auto member) {
        // Must be a reference: a copy would take the new code and leave the profile as it was.
        auto& cells = profile.*member;
        using Cell = typename std::remove_reference_t<decltype(cells)>::value_type;
        // Decided at compile time for each grid type. In a bool grid each nonzero code becomes
        // true, so a 2 would read back as 1.
        if constexpr (std::is_same_v<Cell, bool>) {
          cells[index] = code != 0;
        } else {
          cells[index] = code;
        }
      },
      grid.member);
}

}  // namespace level_file_fields
