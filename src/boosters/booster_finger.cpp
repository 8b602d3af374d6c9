#include "boosters/booster_finger.h"

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "boosters/booster_support.h"
#include "chips/chip.h"
#include "platform/animation.h"
#include "platform/random.h"
#include "session/session_assistant.h"

std::string BoosterFinger::PowerupFor(float r) {
  if (r < 0.35f) return "SimpleBomb";
  if (r < 0.7f) return "CrossBomb";
  if (r < 0.9f) return "ColorBomb";
  return "RainbowHeart";
}

Routine BoosterFinger::Finger() {
  HideTool(finger.get());
  // A stone calls itself a plain chip too; its missing colour tells it apart.
  co_await ChooseTarget([](const Slot& slot) {
    const Chip* chip = slot.GetChip();
    return chip && chip->chipType == "SimpleChip" && chip->id >= 0;
  });
  if (!target) co_return;
  AudioAssistant::Shot("MagicFinger");
  ShowTool(finger.get(), target->transform().position());
  co_await WaitForSeconds{2};
  // The page left meanwhile: nothing is charmed and nothing spent.
  if (!Waiting()) co_return;
  if (target) {
    BoosterSupport::Spend(kItem);
    if (FieldAssistant::main)
      FieldAssistant::main->AddPowerup(target->x, target->y, PowerupFor(Random::Range(0.f, 1.f)));
    // The new power-up belongs to an older event and may go off at once.
    if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  }
  co_await Finish(finger);
}
