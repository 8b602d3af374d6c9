/*
 * Turns text drawings into playable boards and back for the board tests. Board runs the whole
 * path: LevelDrawing makes the level, Build creates its cells through the game's own routine,
 * Place puts in the exact chips and Play starts the session. Drawing, ChipsAtRest, ExpectChipsHeld
 * and Settle then look at the result. Drawings and level rows count from the top while board cells
 * count y from the bottom, so rows are flipped between them. State is shared through statics such
 * as LevelProfile::main, which Build replaces.
 */
#include "support/board_fixture.h"

#include <sstream>
#include <stdexcept>

#include "board/field_assistant.h"
#include "board/level.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "chips/sugar_chip.h"
#include "core/cell_codes.h"
#include "session/session_assistant.h"

namespace {

// Splits on any run of blanks, so columns may be padded; a blank row gives no words.
std::vector<std::string> Words(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The numbers are chip ids and must keep the order of the letters "RGBYPO" that Drawing indexes.
// Other characters give -1, meaning no plain chip.
int ColourOf(char c) {
  switch (c) {
    case 'R':
      return 0;
    case 'G':
      return 1;
    case 'B':
      return 2;
    case 'Y':
      return 3;
    case 'P':
      return 4;
    case 'O':
      return 5;
    default:
      return -1;
  }
}

// A plain chip that matches every colour.
ContentAssistantItem WildcardTemplate() {
  // Place asks for this template by its name, and Drawing knows the chip by its id 10, so both
  // must match there.
  return {"Wildcard", "tests", [](GameObject& o) {
            o.AddComponent<Chip>()->id = 10;
            o.AddComponent<SimpleChip>();
          }};
}

}  // namespace

BoardTest::BoardTest(uint64_t seed) : EngineTest(seed) {}

void BoardTest::SetUp() {
  std::vector<ContentAssistantItem> extra = ExtraTemplates();
  extra.push_back(WildcardTemplate());
  managers = BuildBoardManagers(scene(), std::move(extra));
}

LevelProfile LevelDrawing(const std::vector<std::string>& rows) {
  LevelProfile level;
  level.height = static_cast<int32_t>(rows.size());
  // The first row sets the width that the other rows are held to; an empty drawing gives a level
  // of 0 by 0.
  level.width = rows.empty() ? 0 : static_cast<int32_t>(Words(rows[0]).size());
  // Clears the level's own defaults, so that generators, sugar drops and chips come from the
  // drawing alone.
  level.generator.fill(false);
  level.sugarDrop.fill(false);
  level.chip.fill(cell_code::kNoChip);
  for (int32_t r = 0; r < level.height; ++r) {
    const auto words = Words(rows[r]);
    if (static_cast<int32_t>(words.size()) != level.width)
      throw std::invalid_argument("row " + std::to_string(r) + " of the drawing is not " +
                                  std::to_string(level.width) + " cells wide");
    for (int32_t x = 0; x < level.width; ++x) {
      const std::string& w = words[x];
      level.SetSlot(x, r, w[0] != '#');
      level.SetGenerator(x, r, w.size() > 1 && w[1] == 'g');
      if (w[0] == '?') level.SetChip(x, r, cell_code::kRandomChip);
      // The letters count up from the first level colour, so 'c' gives kFirstLevelColour + 2.
      // Exact chips such as R, S or * leave the cell at kNoChip here and are put in later by
      // Place.
      if (w[0] >= 'a' && w[0] <= 'f')
        level.SetChip(x, r, cell_code::kFirstLevelColour + (w[0] - 'a'));
    }
  }
  return level;
}

void BoardTest::Build(const LevelProfile& level) {
  LevelProfile::main = std::make_shared<LevelProfile>(level);
  SessionAssistant::Reset();
  // The session stays off while the field is built over many frames, so that it does not act on a
  // half-made board.
  session()->SetEnabled(false);
  RoutineHandle building = fields()->StartRoutine(fields()->CreateField());
  // The frame limit turns a routine that never ends into an error instead of a hanging test.
  if (!driver.StepUntil([&] { return !building.IsRunning(); }, 10000))
    throw std::runtime_error("the board was not built in 10000 frames");
  session()->SetEnabled(true);
}

void BoardTest::Place(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  for (int r = 0; r < height; ++r) {
    const auto words = Words(rows[r]);
    for (int x = 0; x < static_cast<int>(words.size()); ++x) {
      // In a drawing three rows high, the first row lands at y 2 and the last at y 0.
      const int y = FlipRow(height, r);
      const char c = words[x][0];
      Slot* slot = SlotAt(x, y);
      if (!slot) continue;
      const Vector3 at = slot->transform().position();
      // A chip the builder put there (a branch always wraps one) gives way to the drawn one.
      if (Chip* built = slot->GetChip(); built && c != '.') {
        // The old chip lets go of the cell before it is destroyed and before the drawn one moves
        // in, as a cell holds one chip.
        built->ParentRemove();
        built->SetGravity(false);
        scene().Destroy(built->gameObject());
      }
      Chip* chip = nullptr;
      if (ColourOf(c) >= 0) chip = fields()->GetNewSimpleChip(x, y, at, ColourOf(c));
      if (c == 'S') chip = fields()->GetNewStone(x, y, at);
      if (c == '*') {
        // The field's own makers are given the cell, but GetItem gets only a position, so the
        // wildcard has to be put into the slot by hand.
        chip = managers.content->GetItem<Chip>("Wildcard", at);
        slot->SetChip(chip);
      }
      if (chip) Rest(chip);
    }
  }
}

void BoardTest::Rest(Chip* chip) {
  chip->move = false;
  chip->velocity = 0;
  chip->SetGravity(false);
}

void BoardTest::Play(bool routines) {
  if (routines)
    session()->StartSession(LevelProfile::main->target, LevelProfile::main->limitation);
  else
    session()->isPlaying = true;
}

void BoardTest::Board(const std::vector<std::string>& rows, bool routines) {
  // Place needs the cells that Build makes, and play starts last so that the session first sees
  // the finished drawing.
  Build(Layout(rows));
  Place(rows);
  Play(routines);
}

std::vector<std::string> BoardTest::Drawing() const {
  std::vector<std::string> rows;
  const int width = FieldAssistant::width();
  const int height = FieldAssistant::height();
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      if (x > 0) row += ' ';
      const Slot* slot = SlotAt(x, y);
      // Ids 0 to 5 and 10 have letters of their own. A chip with another id becomes D if its type
      // is SugarChip and S otherwise, so S can stand for more than a stone.
      const Chip* chip = slot ? slot->GetChip() : nullptr;
      if (!slot)
        row += '#';
      else if (!chip)
        row += '.';
      else if (chip->id >= 0 && chip->id <= 5)
        row += "RGBYPO"[chip->id];
      else if (chip->id == 10)
        row += '*';
      else
        row += chip->chipType == "SugarChip" ? 'D' : 'S';
    }
    rows.push_back(row);
  }
  return rows;
}

Slot* BoardTest::SlotAt(int x, int y) {
  return Slot::GetSlot(x, y);
}

Chip* BoardTest::ChipAt(int x, int y) {
  Slot* slot = Slot::GetSlot(x, y);
  return slot ? slot->GetChip() : nullptr;
}

// A board without chips counts as at rest. The impulse must be exactly zero, not merely small.
bool BoardTest::ChipsAtRest() {
  for (const Chip* chip : scene().FindObjectsOfType<Chip>())
    if (chip->move || chip->destroying || !chip->can_move || !(chip->impulse == Vector3{}))
      return false;
  return true;
}

// Returns void because ASSERT_NE needs that, and a failed one leaves only this helper, not the
// calling test.
void BoardTest::ExpectChipsHeld() {
  const Field& field = *FieldAssistant::main->field;
  for (const Chip* chip : scene().FindObjectsOfType<Chip>()) {
    const SlotForChip* holder = chip->parentSlot.get();
    ASSERT_NE(holder, nullptr) << chip->gameObject()->name << " is in no cell";
    EXPECT_EQ(holder->GetChip(), chip);
    // The position is relative to the parent, so zero means the middle of the cell wherever the
    // cell lies.
    EXPECT_EQ(chip->transform().localPosition, Vector3{}) << holder->slot->key();
    EXPECT_EQ(field.chips(holder->slot->x, holder->slot->y), chip->id) << holder->slot->key();
  }
}

bool BoardTest::Settle(int quiet, int maxFrames) {
  int still = 0;
  for (int frame = 0; frame < maxFrames; ++frame) {
    Step();
    const SessionAssistant& s = *session();
    // One busy frame sets the count back to 0: with quiet at 30 and a match in frame 21, the
    // earliest return is after frame 51. The wait covers short pauses between a match, the fall
    // and the next match.
    still = s.animate == 0 && s.matching == 0 && s.gravity == 0 ? still + 1 : 0;
    if (still >= quiet) return true;
  }
  return false;
}
