/*
 * Wears a block down one level per hit that counts. Initialize closes the cell through the base
 * class and shows the starting picture. A hit then either shows the next lower picture or, at the
 * last level, frees the cell and starts the coroutine that destroys the object after its clips.
 */
#include "obstacles/block.h"

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip_clip.h"
#include "chips/slot_gravity.h"
#include "obstacles/obstacle_look.h"
#include "platform/scene.h"

void Block::Initialize() {
  BlockInterface::Initialize();
  sr = GetComponent<SpriteRenderer>();
  ShowLayer(sr.get(), sprites, level);
  anim = GetComponent<Animation>();
}

void Block::BlockCrush(bool force) {
  if (destroying || !TakeHit(force)) return;
  level -= 1;
  // The field's record of this cell follows the level down to 0.
  if (FieldAssistant::main && FieldAssistant::main->field && slot &&
      FieldAssistant::main->field->Inside(slot->x, slot->y))
    FieldAssistant::main->field->blocks(slot->x, slot->y) = level;
  if (level > 0) {
    PlayClip(*gameObject(), "BlockCrush");
    AudioAssistant::Shot("BlockHit");
    ShowLayer(sr.get(), sprites, level);
    return;
  }
  // The cell is free at once: chips may fall in while the block still breaks.
  if (slot) {
    slot->gravity = true;
    slot->SetScore(1);
    slot->SetBlock(nullptr);
  }
  // Runs after the slot has opened, so the shading is worked out with this cell free.
  SlotGravity::Reshading();
  StartRoutine(DestroyingRoutine());
}

Routine Block::DestroyingRoutine() {
  destroying = true;
  ShowCrushEffect(crush_effect, transform().position());
  PlayClip(*gameObject(), "BlockDestroy");
  AudioAssistant::Shot("BlockCrush");
  co_await WaitForClips(*gameObject());
  gameObject()->scene().Destroy(gameObject());
}
