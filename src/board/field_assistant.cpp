/*
 * Builds the playable board from the current LevelProfile in a chain of coroutines spread over
 * many frames. StartLevelRoutine shows the loading page, keeps the session disabled and awaits
 * CreateField, which fills the Field grids and makes slots, blocks, walls, jellies, chips and
 * power-ups in that order; the later steps look up the slots made by the first. Chips made here,
 * at the start or during play, go through PutChip, which hands them to their slot. The lookups and
 * crush calls at the end reach jellies, blocks and stones by cell.
 */
#include "board/field_assistant.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <utility>

#include "board/board_hooks.h"
#include "board/content_assistant.h"
#include "board/level.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "chips/slot_generator.h"
#include "chips/slot_gravity.h"
#include "chips/slot_teleport.h"
#include "chips/stone_chip.h"
#include "core/level_profile.h"
#include "core/session_state.h"
#include "obstacles/block_interface.h"
#include "obstacles/jelly.h"
#include "platform/random.h"
#include "platform/rect.h"
#include "platform/scene.h"
#include "platform/sorting_layers.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_hooks.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"

namespace {

std::string CellName(const std::string& prefix, int x, int y) {
  return prefix + std::to_string(x) + "x" + std::to_string(y);
}

// Throws for an id outside chipTypes, so a bad colour stops here instead of reading past the end
// of the array.
size_t ColourIndex(int id) {
  if (id < 0 || id >= static_cast<int>(Chip::chipTypes.size()))
    throw std::out_of_range("no chip colour " + std::to_string(id));
  return static_cast<size_t>(id);
}

std::string ColourName(int id) {
  return std::string(Chip::chipTypes[ColourIndex(id)]);
}

std::string_view SideName(Side side) {
  switch (side) {
    case Side::Top:
      return "Top";
    case Side::Bottom:
      return "Bottom";
    case Side::Right:
      return "Right";
    case Side::Left:
      return "Left";
    default:
      return "Null";
  }
}

// Null means that the code names no direction; GenerateSlots then keeps the gravityDirection the
// slot already has.
Side GravitySide(int32_t code) {
  switch (code) {
    case cell_code::kFallDown:
      return Side::Bottom;
    case cell_code::kFallLeft:
      return Side::Left;
    case cell_code::kFallUp:
      return Side::Top;
    case cell_code::kFallRight:
      return Side::Right;
    default:
      return Side::Null;
  }
}

// Degrees relative to a marker drawn for falling down, which is also the answer for codes without
// a direction.
float MarkerRotation(int32_t gravityCode) {
  switch (gravityCode) {
    case cell_code::kFallLeft:
      return -90;
    case cell_code::kFallUp:
      return 180;
    case cell_code::kFallRight:
      return 90;
    default:
      return 0;
  }
}

// Throws instead of returning null, so callers use the reference without a test.
const LevelProfile& Profile() {
  if (!LevelProfile::main) throw std::logic_error("no level is chosen");
  return *LevelProfile::main;
}

ContentAssistant& Content() {
  if (!ContentAssistant::main) throw std::logic_error("no content registry in the scene");
  return *ContentAssistant::main;
}

}  // namespace

void FieldAssistant::Awake() {
  main = this;
  // The hook captures nothing and reads main when it is called. An unknown level is ignored and
  // leaves the current profile in place. LevelProfile::main has to be set before StartLevel,
  // because the build reads the level through Profile().
  ProfileHooks::startLevel = [](int level) {
    auto found = Level::all.find(level);
    if (found == Level::all.end() || !main) return;
    LevelProfile::main = found->second;
    main->StartLevel();
  };
}

void FieldAssistant::OnDestroy() {
  // Only the instance that main still names removes the hook; one that was replaced must not take
  // away its successor's.
  if (main != this) return;
  main = nullptr;
  ProfileHooks::startLevel = nullptr;
}

// Measures from the middle of the grid, so the board is centred on the origin. With 9 columns, x =
// 0 lies at -4 slotoffset and x = 4 at 0; with 8 columns, x = 3 and x = 4 lie half a slotoffset to
// either side.
Vector3 FieldAssistant::SlotPosition(int x, int y) const {
  const int w = field ? field->width : 0;
  const int h = field ? field->height : 0;
  return {slotoffset * (static_cast<float>(x) - static_cast<float>(w - 1) / 2),
          slotoffset * (static_cast<float>(y) - static_cast<float>(h - 1) / 2), 0};
}

void FieldAssistant::StartLevel() {
  StartRoutine(StartLevelRoutine());
}

Routine FieldAssistant::StartLevelRoutine() {
  UIAssistant::Show("Loading");
  while (CPanel::uiAnimation > 0) co_await NextFrame{};
  if (LiveSystemAssistant::main) LiveSystemAssistant::BurnLive();
  SessionState* session = SessionState::main;
  // The session stays disabled over the frames the build takes, while slots and chips exist only
  // in part.
  session->SetEnabled(false);
  BoardHooks::ResetSession();
  co_await CreateField();
  session->SetEnabled(true);
  session->eventCount += 1;
  BoardHooks::StartSession(Profile().target, Profile().limitation);
  // CreateField has replaced field by now, so the camera gets the size of the new board.
  if (GameCamera::main) GameCamera::main->ShowField(field->width, field->height);
  UIAssistant::Show("Field");
}

// The rectangle reaches half a cell beyond the centres of the outer slots: 9 columns give a width
// of 9 slotoffset, starting at -4.5 slotoffset.
void FieldAssistant::ClipChipsToBoard() const {
  if (!field) return;
  const float w = slotoffset * static_cast<float>(field->width);
  const float h = slotoffset * static_cast<float>(field->height);
  SortingLayers::SetClip(chipLayer, Rect{-w / 2, -h / 2, w, h});
}

void FieldAssistant::RemoveField() {
  SortingLayers::ClearClip(chipLayer);
  // Slots are children of this folder, and blocks, walls and jellies are children of slots, so the
  // whole tree hangs on this one object. Clearing the pointer afterwards lets a second call find
  // nothing to destroy.
  if (GameObject* board = Slot::folder.get()) gameObject()->scene().Destroy(board);
  Slot::folder = nullptr;
}

Routine FieldAssistant::CreateField() {
  RemoveField();
  const LevelProfile& profile = Profile();
  // A new Field starts with zero or false in its grids, so cells that a later step leaves
  // unwritten, such as the jellies of a level with another target, read as empty.
  field = std::make_unique<Field>(profile.width, profile.height);
  field->chipCount = profile.chipCount;
  co_await GenerateSlots();
  ClipChipsToBoard();
  co_await GenerateBlocks();
  // The slots are complete here, and the next two steps read teleport targets and neighbours from
  // them.
  Slot::Initialize();
  MarkTeleports();
  co_await GenerateWalls();
  SlotGravity::Reshading();
  co_await GenerateJelly();
  // Chips need the blocks grid, which decides the cells that may hold one. Power-ups follow
  // because AddPowerup takes its colour from the chip already in the slot and then replaces it.
  co_await GenerateChips();
  co_await GeneratePowerups();
  BoardHooks::StartUpBoosters(Slot::folder.get());
}

void FieldAssistant::AddMarker(GameObject& slot, const std::string& name, float rotation) {
  // Markers are decorations: a content without them shows none.
  if (!Content().Has(name)) return;
  GameObject* marker = Content().GetItem(name);
  marker->name = name;
  marker->SetParent(&slot, false);
  // Set after parenting and as local values, so the marker sits on the centre of its slot.
  marker->transform().localPosition = {0, 0, 0};
  marker->transform().localRotation = rotation;
}

void FieldAssistant::MarkTeleports() {
  for (Slot* slot : Slot::all.ordered()) {
    const SlotTeleport* teleport = slot->slotTeleport;
    Slot* exit = teleport ? teleport->target.get() : nullptr;
    // Both ends are marked from the entrance, so a teleport without a target gets no marker at
    // all.
    if (!exit) continue;
    AddMarker(*slot->gameObject(), "TeleportIn", 0);
    AddMarker(*exit->gameObject(), "TeleportOut", 0);
  }
}

Routine FieldAssistant::GenerateSlots() {
  const LevelProfile& profile = Profile();
  Slot::folder = gameObject()->scene().CreateGameObject("Slots");
  // The list is static and may still name the slots of the previous board, so it is emptied before
  // new ones are added.
  Slot::all.Clear();
  for (int x = 0; x < field->width; ++x) {
    // One column is built per frame: a board 9 cells wide spreads its slots over nine frames.
    co_await NextFrame{};
    for (int y = 0; y < field->height; ++y) {
      // The profile numbers its rows differently from the board: read it with r, but write grids
      // and slots with y.
      const int r = FlipRow(field->height, y);
      field->slots(x, y) = profile.GetSlot(x, r);
      field->generator(x, y) = profile.GetGenerator(x, r);
      field->sugarDrop(x, y) = profile.GetSugarDrop(x, r);
      field->teleport(x, y) = profile.GetTeleport(x, r);
      // A hole keeps its flags in the grids but gets no object, which is why later steps test the
      // slot pointer as well as the grid.
      if (!field->slots(x, y)) continue;
      GameObject* object = Content().GetItem("SlotEmpty", SlotPosition(x, y));
      object->name = CellName("Slot_", x, y);
      object->SetParent(Slot::folder.get());
      Slot* slot = object->GetComponent<Slot>();
      if (!slot) throw std::logic_error("template \"SlotEmpty\" has no Slot");
      slot->x = x;
      slot->y = y;
      // Add receives nothing but the slot, so x and y must be set by now.
      Slot::all.Add(slot);
      if (field->generator(x, y)) {
        object->AddComponent<SlotGenerator>();
        AddMarker(*object, "GeneratorMark", MarkerRotation(profile.GetGravity(x, r)));
      }
      // Only the number of the target is stored, since the exit slot may belong to a column that
      // is not built yet.
      if (field->teleport(x, y) > cell_code::kNoTeleport && slot->slotTeleport)
        slot->slotTeleport->targetID = field->teleport(x, y);
      // In levels with another target the flag stays in the grid and the slot remains an ordinary
      // one. Unlike the markers of AddMarker, this template has to be registered, or GetItem
      // throws.
      if (profile.target == FieldTarget::SugarDrop && field->sugarDrop(x, y)) {
        slot->sugarDropSlot = true;
        GameObject* marker = Content().GetItem("SugarDrop");
        marker->name = "SugarDrop";
        marker->SetParent(object, false);
        marker->transform().localPosition = {0, 0, 0};
        marker->transform().localRotation = MarkerRotation(profile.GetGravity(x, r));
      }
      if (Side g = GravitySide(profile.GetGravity(x, r)); g != Side::Null && slot->slotGravity)
        slot->slotGravity->gravityDirection = g;
    }
  }
}

Routine FieldAssistant::GenerateBlocks() {
  const LevelProfile& profile = Profile();
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const int32_t b = profile.GetBlock(x, FlipRow(field->height, y));
      field->blocks(x, y) = b;
      if (b <= cell_code::kNoBlock) continue;
      // A code above kBranch is kept in the grid but makes no obstacle.
      if (Slot* slot = Slot::GetSlot(x, y); field->slots(x, y) && slot && b <= cell_code::kBranch) {
        const char* kind = b <= cell_code::kMostBlockLayers
                               ? "Block"
                               : (b == cell_code::kWeed ? "Weed" : "Branch");
        GameObject* object = Content().GetItem(kind, slot->transform().position());
        object->name = CellName(std::string(kind) + "_", x, y);
        object->SetParent(slot->gameObject());
        auto* obstacle = object->GetComponent<BlockInterface>();
        if (!obstacle)
          throw std::logic_error("template \"" + std::string(kind) + "\" has no obstacle");
        // Slot and obstacle are linked both ways, and the layers are set, before Initialize runs,
        // so it can rely on all of them.
        slot->SetBlock(obstacle);
        obstacle->slot = slot;
        // For plain blocks the code is itself the number of layers; weeds and branches keep the
        // level their template gives them.
        if (b <= cell_code::kMostBlockLayers) obstacle->SetLevel(b);
        obstacle->Initialize();
      }
      co_await NextFrame{};
    }
}

// Works in two passes: the first two loops put the level's inner walls on the slots at both sides,
// and the last one draws a piece on each side that has no neighbour.
Routine FieldAssistant::GenerateWalls() {
  const LevelProfile& profile = Profile();
  // The last column is left out because nothing lies to its right; the outer rim is drawn by the
  // second pass.
  for (int x = 0; x + 1 < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      field->wallsV(x, y) = profile.GetWallV(x, FlipRow(field->height, y));
      Slot* slot = Slot::GetSlot(x, y);
      if (!field->wallsV(x, y) || !field->slots(x, y) || !slot) continue;
      // Fetch the neighbour before SetWall: the drawing pass takes a walled side to have no
      // neighbour, so a later lookup could give null and leave the other slot without its wall.
      Slot* right = (*slot)[Side::Right];
      slot->SetWall(Side::Right);
      if (right) right->SetWall(Side::Left);
    }
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y + 1 < field->height; ++y) {
      // The wall between rows y and y + 1 is stored as the lower side of the cell above.
      field->wallsH(x, y) = profile.GetWallH(x, FlipRow(field->height, y + 1));
      Slot* slot = Slot::GetSlot(x, y);
      if (!field->wallsH(x, y) || !field->slots(x, y) || !slot) continue;
      Slot* upper = (*slot)[Side::Top];
      slot->SetWall(Side::Top);
      if (upper) upper->SetWall(Side::Bottom);
    }
  // One piece per open edge: a wall between two slots is drawn once.
  std::set<std::pair<std::string, std::string>> drawn;
  const std::vector<Slot*> slots = Slot::all.ordered();
  for (Slot* slot : slots) {
    co_await NextFrame{};
    for (Side side : Util::straightSides) {
      // A missing neighbour stands for the rim of the board, a hole or a wall set above, and all
      // of them are drawn alike.
      if ((*slot)[side]) continue;
      const int dx = Util::SideOffsetX(side);
      const int dy = Util::SideOffsetY(side);
      std::string a = slot->key();
      std::string b = Slot::Key(slot->x + dx, slot->y + dy);
      // Sorting the two keys makes an edge look the same from both sides: the wall between cells
      // (2, 3) and (3, 3) gives one pair whichever slot comes first, and the second attempt is
      // skipped.
      if (b < a) std::swap(a, b);
      if (!drawn.emplace(a, b).second) continue;
      GameObject* wall = Content().GetItem("Wall");
      wall->name = "Wall_" + std::string(SideName(side));
      wall->SetParent(slot->gameObject(), false);
      wall->transform().localPosition = {static_cast<float>(dx) * kWallPieceOffset,
                                         static_cast<float>(dy) * kWallPieceOffset, 0};
      // The template fits left and right edges as it is; top and bottom edges need a quarter turn.
      if (dy != 0) wall->transform().localRotation = 90;
    }
  }
}

Routine FieldAssistant::GenerateJelly() {
  const LevelProfile& profile = Profile();
  if (profile.target != FieldTarget::Jelly) co_return;
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const int32_t code = profile.GetJelly(x, FlipRow(field->height, y));
      field->jellies(x, y) = code;
      Slot* slot = Slot::GetSlot(x, y);
      if (!field->slots(x, y) || !slot || code <= cell_code::kNoJelly) continue;
      // Both templates carry a Jelly component, so the slot is served in the same way by either.
      const char* kind = code == cell_code::kSingleLayerJelly ? "SingleLayerJelly" : "Jelly";
      GameObject* object = Content().GetItem(kind, slot->transform().position());
      object->name = CellName("Jelly_", x, y);
      object->SetParent(slot->gameObject());
      slot->SetJelly(object->GetComponent<Jelly>());
      co_await NextFrame{};
    }
}

Routine FieldAssistant::GenerateChips() {
  const LevelProfile& profile = Profile();
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y)
      field->chips(x, y) = profile.GetChip(x, FlipRow(field->height, y));
  // The pre-placed power-ups are known before the first chips are drawn around them.
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const int32_t code = profile.GetPowerup(x, FlipRow(field->height, y));
      // An entry without a colour counts as matching every colour, and NewRandomChip then looks
      // past it: with one at (3, 2), a random chip at (2, 2) avoids the colour at (4, 2).
      for (const auto& entry : SessionState::main->powerups)
        if (entry.levelEditorID == code && field->slots(x, y))
          field->matchesAny(x, y) = !entry.color;
    }
  // Needs slots, blocks and matchesAny filled in. Afterwards the grid holds final colour ids
  // instead of level codes: level colour 3 becomes index 2 and then mask[2].
  field->FirstChipGeneration();
  co_await NextFrame{};
  const Vector3 start{0, 4, 0};  // above the middle of the board; chips fly in from there
  for (int x = 0; x < field->width; ++x) {
    co_await NextFrame{};
    for (int y = 0; y < field->height; ++y) {
      const int32_t block = field->blocks(x, y);
      // Coloured chips go to open cells and under branches; a stone needs a cell with no block.
      if (block == cell_code::kWeed) continue;
      const int32_t c = field->chips(x, y);
      if (c > cell_code::kNoChip && c != cell_code::kStone &&
          (block == cell_code::kNoBlock || block == cell_code::kBranch))
        GetNewSimpleChip(x, y, start, c);
      if (c == cell_code::kStone && block == cell_code::kNoBlock) GetNewStone(x, y, start);
    }
  }
}

Routine FieldAssistant::GeneratePowerups() {
  const LevelProfile& profile = Profile();
  // Placing the first chips wrote their own (none) into the grid.
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y)
      field->powerUps(x, y) = profile.GetPowerup(x, FlipRow(field->height, y));
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const int32_t code = field->powerUps(x, y);
      if (code <= cell_code::kNoPowerup || !field->slots(x, y)) continue;
      // The first catalogue entry with this code wins; a code that no entry has leaves the chip as
      // it is.
      for (const auto& entry : SessionState::main->powerups)
        if (entry.levelEditorID == code) {
          AddPowerup(x, y, entry.name);
          break;
        }
      co_await NextFrame{};
    }
}

// Makes the chip from its template and hands it to the slot. A failure throws, so the result is
// never null.
Chip* FieldAssistant::PutChip(int x, int y, const std::string& key, const std::string& name,
                              Vector3 position) {
  Slot* slot = Slot::GetSlot(x, y);
  // Tested before GetItem, so a wrong cell does not leave a stray object in the scene.
  if (!slot) throw std::logic_error("no slot at " + Slot::Key(x, y) + " for \"" + key + "\"");
  // A chip replaced in place appears where the old one is.
  if (Chip* old = slot->GetChip()) position = old->transform().position();
  GameObject* object = Content().GetItem(key, position);
  object->name = name;
  Chip* chip = object->GetComponent<Chip>();
  if (!chip) throw std::logic_error("template \"" + key + "\" has no Chip");
  slot->SetChip(chip);
  return chip;
}

namespace {
// Each colour's plain chip: its template and the name it goes by, spelt out once.
struct SimpleChipNames {
  std::string key;
  std::string name;
};
const SimpleChipNames& SimpleChipNamesOf(int id) {
  // The table is built on the first call and only read afterwards, so the returned reference stays
  // valid. A type called "Red" would give the key "SimpleChipRed" and the name "Chip_Red".
  static const auto names = [] {
    std::array<SimpleChipNames, Chip::chipTypes.size()> all;
    for (size_t i = 0; i < all.size(); ++i) {
      const std::string colour(Chip::chipTypes[i]);
      all[i] = {"SimpleChip" + colour, "Chip_" + colour};
    }
    return all;
  }();
  return names[ColourIndex(id)];
}
}  // namespace

Chip* FieldAssistant::GetNewSimpleChip(int x, int y, Vector3 position, int id) {
  const SimpleChipNames& chip = SimpleChipNamesOf(id);
  return PutChip(x, y, chip.key, chip.name, position);
}

Chip* FieldAssistant::GetNewSimpleChip(int x, int y, Vector3 position) {
  // The upper bound is exclusive. The index goes through the same mask as the first chips, so with
  // a chipCount of 4 only mask[0] to mask[3] appear; without a field the index is 0.
  const int r = Random::Range(0, field ? field->chipCount : 1);
  return GetNewSimpleChip(x, y, position, SessionState::main->colorMask[r]);
}

Chip* FieldAssistant::GetNewStone(int x, int y, Vector3 position) {
  return PutChip(x, y, "Stone", "Stone", position);
}

Chip* FieldAssistant::GetSugarChip(int x, int y, Vector3 position) {
  return PutChip(x, y, "Sugar", "Sugar", position);
}

Chip* FieldAssistant::GetNewBomb(int x, int y, const std::string& powerup, Vector3 position,
                                 int id) {
  for (const auto& entry : SessionState::main->powerups) {
    if (entry.name != powerup) continue;
    // A coloured entry needs one template per colour, named by appending the colour; the others
    // ignore id, even one out of range.
    const std::string key = entry.contentName + (entry.color ? ColourName(id) : "");
    return PutChip(x, y, key, key, position);
  }
  return nullptr;
}

Chip* FieldAssistant::AddPowerup(int x, int y, const std::string& powerup) {
  Slot* slot = Slot::GetSlot(x, y);
  if (!slot || !slot->slotForChip) return nullptr;
  const auto& catalogue = SessionState::main->powerups;
  // A power-up the catalogue does not know leaves the chip in place.
  if (std::none_of(catalogue.begin(), catalogue.end(),
                   [&](const PowerUps& p) { return p.name == powerup; }))
    return nullptr;
  SlotForChip* holder = slot->slotForChip;
  Chip* old = holder->GetChip();
  // The power-up inherits the colour of the chip it replaces; -1 marks an empty slot and leads to
  // the random draw below.
  int id = old ? old->id : -1;
  // A colourless chip (a stone) gives way to a power-up of a random colour.
  if (id < 0 || id > 5) id = Random::Range(0, Profile().chipCount);
  if (old) gameObject()->scene().Destroy(old->gameObject());
  return GetNewBomb(x, y, powerup, holder->transform().position(), id);
}

void FieldAssistant::AddPowerup(const std::string& powerup) {
  std::vector<SimpleChip*> candidates;
  // A chip that is being matched is passed over, since it is about to leave the board.
  for (SimpleChip* chip : gameObject()->scene().FindObjectsOfType<SimpleChip>())
    if (!chip->matching()) candidates.push_back(chip);
  // When every plain chip is being matched, nothing is placed.
  if (candidates.empty()) return;
  SimpleChip* picked = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  // The picked chip may belong to no slot; then nothing is placed.
  if (Slot* slot = picked->chip ? picked->chip->slot() : nullptr)
    AddPowerup(slot->x, slot->y, powerup);
}

Jelly* FieldAssistant::GetJelly(int x, int y) const {
  // Field::GetSlot is false outside the board, so a caller may pass any coordinates and gets null
  // for a cell that is not there.
  if (!field || !field->GetSlot(x, y)) return nullptr;
  Slot* slot = Slot::GetSlot(x, y);
  return slot ? slot->GetJelly() : nullptr;
}

BlockInterface* FieldAssistant::GetBlock(int x, int y) const {
  // BlockCrush relies on this test when it asks for neighbours such as x = -1, beside the left
  // column.
  if (!field || !field->GetSlot(x, y)) return nullptr;
  Slot* slot = Slot::GetSlot(x, y);
  return slot ? slot->GetBlock() : nullptr;
}

void FieldAssistant::JellyCrush(int x, int y) {
  // Asked of every cell a blast reaches, jelly or none: the cell knows its jelly.
  Jelly* jelly = GetJelly(x, y);
  // The jelly is reached by message name and not by a direct call, so the text has to match its
  // handler.
  if (jelly && jelly->gameObject()->activeInHierarchy())
    jelly->gameObject()->SendMessage("JellyCrush");
}

// With `radius` the straight neighbours are hit first, then the cell itself. A neighbouring block
// is asked through CanBeCrushedByNearSlot whether it gives way, while the block in the cell itself
// is crushed without asking; `force` is handed on to both.
void FieldAssistant::BlockCrush(int x, int y, bool radius, bool force) {
  if (radius) {
    for (Side side : Util::straightSides) {
      const int nx = x + Util::SideOffsetX(side);
      const int ny = y + Util::SideOffsetY(side);
      if (BlockInterface* block = GetBlock(nx, ny); block && block->CanBeCrushedByNearSlot())
        block->BlockCrush(force);
      // Stones break when something next to them is destroyed.
      if (Slot* slot = Slot::GetSlot(nx, ny))
        if (Chip* chip = slot->GetChip(); chip && chip->GetComponent<StoneChip>())
          chip->DestroyChip();
    }
  }
  if (BlockInterface* block = GetBlock(x, y)) block->BlockCrush(force);
}
