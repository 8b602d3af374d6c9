#include "boosters/booster_cut.h"

#include "board/field_assistant.h"
#include "board/slot.h"
#include "boosters/booster_support.h"
#include "chips/chip.h"
#include "platform/animation.h"
#include "platform/scope_exit.h"
#include "screens/c_panel.h"
#include "session/session_assistant.h"

Routine BoosterCut::Cut() {
  HideTool(spoon.get());
  // A sugar drop cannot be cut.
  co_await ChooseTarget([](const Slot& slot) {
    const Chip* chip = slot.GetChip();
    return !chip || chip->chipType != "SugarChip";
  });
  if (!target) co_return;
  ShowTool(spoon.get(), target->transform().position());
  {
    // No page change while the spoon strikes.
    CPanel::uiAnimation += 1;
    const ScopeExit release{[] { CPanel::uiAnimation -= 1; }};
    co_await WaitForSeconds{kStrike};
    if (target) Strike(*target);
    while (spoon && spoon->isPlaying()) co_await NextFrame{};
  }
  co_await Finish(spoon);
}

void BoosterCut::Strike(Slot& cell) {
  BoosterSupport::Spend(kItem);
  if (FieldAssistant* field = FieldAssistant::main) {
    field->BlockCrush(cell.x, cell.y, false, false);
    field->JellyCrush(cell.x, cell.y);
  }
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  // A chip under a block or branch is protected by it.
  if (Chip* chip = cell.GetChip()) chip->DestroyChip();
}
