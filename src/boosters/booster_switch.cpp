#include "boosters/booster_switch.h"

#include "board/slot.h"
#include "boosters/booster_support.h"
#include "chips/chip.h"
#include "platform/animation.h"
#include "platform/scope_exit.h"
#include "screens/c_panel.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"

float BoosterSwitch::HandAngle(Side s) {
  switch (s) {
    case Side::Top:
      return 180;
    case Side::Right:
      return 90;
    case Side::Left:
      return -90;
    default:
      return 0;
  }
}

void BoosterSwitch::Leave() {
  PageBooster::Leave();
  redirect_.reset();
}

Routine BoosterSwitch::Switch() {
  chipA = nullptr;
  chipB = nullptr;
  side = Side::Null;
  HideTool(hand.get());
  co_await BoosterSupport::WaitForStillBoard(0.1f);
  if (!Waiting()) co_return;
  redirect_.emplace([this](Chip* c, Side s) {
    Slot* slot = c ? c->slot() : nullptr;
    Slot* next = slot ? (*slot)[s] : nullptr;
    if (!next) return;
    chipA = c;
    chipB = next->GetChip();
    side = s;
  });
  // A swipe towards a cell without a chip chooses nothing.
  while (!chipA || !chipB) {
    if (!Waiting()) co_return;
    co_await NextFrame{};
  }
  BoosterSupport::Spend(kItem);
  redirect_.reset();
  Slot* from = chipA->slot();
  ShowTool(hand.get(), from ? from->transform().position() : chipA->transform().position(),
           HandAngle(side));
  {
    // No page change may stop the swap half-way.
    CPanel::uiAnimation += 1;
    const ScopeExit release{[] { CPanel::uiAnimation -= 1; }};
    co_await WaitForSeconds{0.5f};
    co_await FreeSwap(chipA, chipB);
    while (hand && hand->isPlaying()) co_await NextFrame{};
  }
  co_await Finish(hand);
}

Routine BoosterSwitch::FreeSwap(Ref<Chip> a, Ref<Chip> b) {
  SessionAssistant* session = SessionAssistant::main;
  AnimationAssistant* animation = AnimationAssistant::main;
  if (!session || !animation || !session->isPlaying || !a || !b) co_return;
  const int moves = session->movesCount;
  const int swaps = session->swapEvent;
  // Run inside this routine, so the counts are put back in the very step the swap ends,
  // before the limit or the weeds can see them.
  co_await animation->SwapTwoItemRoutine(a, b, true);
  session->movesCount = moves;
  session->swapEvent = swaps;
}
