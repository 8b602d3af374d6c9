/*
 * Gives a stone its chip type and its destruction routine, which plays the crush, scores and
 * detaches the chip, and destroys the object once its clips are over.
 */
#include "chips/stone_chip.h"

#include "audio/audio_assistant.h"
#include "board/content_assistant.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "platform/scene.h"

void StoneChip::Awake() {
  ChipLogic::Awake();
  chip->chipType = "SimpleChip";
}

Routine StoneChip::DestroyChipFunction() {
  SetMatching(true);
  AudioAssistant::Shot("StoneCrush");
  PlayClip(*gameObject(), "Minimizing");
  co_await WaitForSeconds{0.1f};
  // Matching is held for 0.1 s, not for the whole clip.
  SetMatching(false);
  chip->SetScore(1);
  chip->ParentRemove();
  if (ContentAssistant::main) ContentAssistant::main->GetItem("StoneCrush", transform().position());
  co_await WaitForClips(*gameObject());
  gameObject()->scene().Destroy(gameObject());
}
