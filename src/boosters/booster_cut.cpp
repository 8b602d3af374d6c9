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
  co_await BoosterSupport::WaitForStillBoard(0.1f);
  Ref<Slot> target;
  for (;;) {
    if (!Waiting()) co_return;
    if (BoosterSupport::Tapped()) target = BoosterSupport::TappedSlot();
    // A sugar drop cannot be cut; the cell stays chosen until the next tap.
    const Chip* chip = target ? target->GetChip() : nullptr;
    if (target && (!chip || chip->chipType != "SugarChip")) break;
    co_await NextFrame{};
  }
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

void BoosterCut::Strike(Slot& target) {
  BoosterSupport::Spend(kItem);
  if (FieldAssistant* field = FieldAssistant::main) {
    field->BlockCrush(target.x, target.y, false, false);
    field->JellyCrush(target.x, target.y);
  }
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  // A chip under a block or branch is protected by it.
  if (Chip* chip = target.GetChip()) chip->DestroyChip();
}
