/*
 * Tells obstacle kinds apart by the prefix of their object's name, with a null obstacle matching
 * none, and gathers the cells that hold a block.
 */
#include "powerups/obstacle_kind.h"

#include <string_view>

#include "board/slot.h"
#include "obstacles/block_interface.h"
#include "platform/game_object.h"

namespace {
bool Named(const BlockInterface* obstacle, std::string_view prefix) {
  return obstacle && std::string_view(obstacle->gameObject()->name).starts_with(prefix);
}
}  // namespace

namespace ObstacleKind {

bool IsBranch(const BlockInterface* obstacle) {
  return Named(obstacle, "Branch_");
}

bool IsBlock(const BlockInterface* obstacle) {
  return Named(obstacle, "Block_");
}

std::vector<Slot*> BlockSlots() {
  std::vector<Slot*> found;
  // A block whose destruction was requested can still be on its slot, so it is filtered out here.
  for (Slot* slot : Slot::all.ordered())
    if (IsBlock(slot->GetBlock()) && !slot->GetBlock()->gameObject()->destroyRequested())
      found.push_back(slot);
  return found;
}

}  // namespace ObstacleKind
