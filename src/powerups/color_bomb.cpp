/*
 * Strikes matching chips in two passes over the board, the first drawing bolts and the second
 * destroying. Both ask TargetAt afresh, because chips may change during the waits between them.
 * The bomb keeps its own cell until the end, and the matching flag stays set through both passes.
 */
#include "powerups/color_bomb.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "powerups/blast.h"
#include "powerups/lightning.h"

Chip* ColorBomb::TargetAt(int x, int y, int sx, int sy) const {
  if (x == sx && y == sy) return nullptr;
  Chip* c = Blast::ChipAt(x, y);
  return c && c->id == chip->id ? c : nullptr;
}

Routine ColorBomb::DestroyChipFunction() {
  if (BornNow()) co_return;
  SetMatching(true);
  ::PlayClip(*gameObject(), "ColorBump");
  AudioAssistant::Shot("ColorBombCrush");
  const Slot* cell = chip->slot();
  // Without a slot the cell becomes (-1, -1), which no board cell equals, so TargetAt excludes
  // nothing.
  const int sx = cell ? cell->x : -1;
  const int sy = cell ? cell->y : -1;
  if (FieldAssistant::main && cell) FieldAssistant::main->JellyCrush(sx, sy);
  for (int x = 0; x < FieldAssistant::width(); ++x)
    for (int y = 0; y < FieldAssistant::height(); ++y)
      if (Chip* target = TargetAt(x, y, sx, sy)) {
        Lightning::CreateLightning(3, gameObject(), target->gameObject(), color);
        // The waits add up per target: ten chips take 0.3 s of bolts, 0.1 s of pause, 0.2 s of
        // strikes and a last 0.1 s, so matching is released after about 0.7 s.
        co_await WaitForSeconds{0.03f};
      }
  co_await WaitForSeconds{0.1f};
  // Judged again, cell by cell: what is there at strike time counts.
  for (int x = 0; x < FieldAssistant::width(); ++x)
    for (int y = 0; y < FieldAssistant::height(); ++y)
      if (Chip* target = TargetAt(x, y, sx, sy)) {
        target->SetScore(0.3f);
        if (FieldAssistant::main) {
          FieldAssistant::main->BlockCrush(x, y, true, false);
          FieldAssistant::main->JellyCrush(x, y);
        }
        target->DestroyChip();
        co_await WaitForSeconds{0.02f};
      }
  co_await WaitForSeconds{0.1f};
  SetMatching(false);
  co_await WaitForClips(*gameObject());
  chip->ParentRemove();
  DestroySelf();
}

std::vector<Chip*>& ColorBomb::GetDangeredChips(std::vector<Chip*>& stack) {
  // The bomb adds itself before visiting others. Without this check two bombs of the same colour
  // would call each other endlessly.
  if (std::find(stack.begin(), stack.end(), chip) != stack.end()) return stack;
  stack.push_back(chip);
  const Slot* cell = chip->slot();
  const int sx = cell ? cell->x : -1;
  const int sy = cell ? cell->y : -1;
  for (int x = 0; x < FieldAssistant::width(); ++x)
    for (int y = 0; y < FieldAssistant::height(); ++y)
      if (Chip* target = TargetAt(x, y, sx, sy)) target->GetDangeredChips(stack);
  return stack;
}
