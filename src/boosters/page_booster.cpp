/*
 * Carries a page booster from activation to its end: enabling takes the input, watches for a page
 * change and starts the derived routine, which can use the helpers here to choose a target, show
 * its tool and finish. Leaving is reached from a page change or from disabling, and `left_` is the
 * state that ties these paths together.
 */
#include "boosters/page_booster.h"

#include "board/slot.h"
#include "boosters/booster_support.h"
#include "platform/animation.h"
#include "platform/game_object.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"
#include "session/control_assistant.h"

void PageBooster::OnEnable() {
  // Cleared before Run starts, since ChooseTarget gives up as soon as Waiting() is false.
  left_ = false;
  if (BlocksInput()) TurnController(false);
  // The page that shows the booster is announced after the booster wakes.
  const std::string own = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : "";
  pageChange_ = UIAssistant::onShowPage.Add([this, own](const std::string& page) {
    if (page != own) Leave();
  });
  StartRoutine(Run());
}

void PageBooster::OnDisable() {
  Leave();
}

void PageBooster::Leave() {
  // A page change is normally followed by OnDisable; the second call must not switch the
  // controller on again.
  if (left_) return;
  left_ = true;
  pageChange_.Reset();
  if (BlocksInput()) TurnController(true);
  HideTool(Tool());
}

void PageBooster::TurnController(bool on) {
  if (ControlAssistant::main) ControlAssistant::main->SetEnabled(on);
}

void PageBooster::HideTool(Animation* tool) {
  if (tool) tool->gameObject()->SetActive(false);
}

void PageBooster::ShowTool(Animation* tool, Vector3 at, float degrees) {
  if (!tool) return;
  Transform& t = tool->transform();
  t.SetPosition(at);
  t.SetRotation(degrees);
  tool->gameObject()->SetActive(true);
  // Stopping first makes a clip that is already playing start over.
  tool->Stop();
  tool->Play();
}

Routine PageBooster::ChooseTarget(std::function<bool(const Slot&)> fits) {
  target = nullptr;
  co_await BoosterSupport::WaitForStillBoard(0.1f);
  Ref<Slot> tapped;
  for (;;) {
    if (!Waiting()) co_return;
    if (BoosterSupport::Tapped()) tapped = BoosterSupport::TappedSlot();
    // Tested every frame, not just at the tap: a cell that does not fit yet is taken once its
    // contents do.
    if (tapped && fits(*tapped)) break;
    co_await NextFrame{};
  }
  target = tapped;
}

Routine PageBooster::Finish(Ref<Animation> tool) {
  while (tool && tool->isPlaying()) co_await NextFrame{};
  HideTool(tool.get());
  // A page change asked for while a panel moves would be dropped.
  while (CPanel::uiAnimation > 0) co_await NextFrame{};
  UIAssistant::Show("Field");
}
