/*
 * Picks one random cell per colour present, plants a power-up in each and then destroys them one
 * after another. The targets are kept as slots rather than chips, because planting and waiting can
 * change what a cell holds.
 */
#include "powerups/color_mix_effect.h"

#include <array>
#include <vector>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "core/session_state.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "powerups/lightning.h"

Routine ColorMixEffect::Play(int sx, int sy) {
  SessionState& session = *SessionState::main;
  SetMatching(true);
  session.EventCounter();
  AudioAssistant::Shot("ColorBombCrush");
  session.EventCounter();
  std::array<std::vector<Slot*>, 6> byColour;
  for (SimpleChip* plain : gameObject()->scene().FindObjectsOfType<SimpleChip>()) {
    Chip* c = plain->chip;
    // The id range keeps the index inside the six lists; chips that are being destroyed or have no
    // slot are left out.
    if (c && !c->destroying && c->slot() && c->id >= 0 && c->id <= 5)
      byColour[c->id].push_back(c->slot());
  }
  std::vector<Ref<Slot>> targets;
  // Colours without chips are skipped, so Random::Range never gets an empty range and there are at
  // most six targets.
  for (const auto& cells : byColour)
    if (!cells.empty()) targets.push_back(cells[Random::Range(0, static_cast<int>(cells.size()))]);
  for (size_t i = 0; i < targets.size(); ++i) {
    Slot* cell = targets[i].get();
    if (!cell || !FieldAssistant::main) continue;
    FieldAssistant::main->AddPowerup(cell->x, cell->y, targetBomb);
    // The bolts take the palette in list order, whatever the targets' colours.
    Lightning::CreateLightning(3, gameObject(), cell->gameObject(), Chip::colors[i]);
    co_await WaitForSeconds{0.1f};
  }
  co_await WaitForSeconds{0.3f};
  session.EventCounter();  // the planted power-ups now belong to an older event
  for (const Ref<Slot>& target : targets) {
    // The chip is read only now, so whatever stands in the cell is set off. An empty cell still
    // costs its 0.2 s.
    if (Slot* cell = target.get(); cell && cell->GetChip()) cell->GetChip()->DestroyChip();
    co_await WaitForSeconds{0.2f};
  }
  co_await WaitForSeconds{0.4f};
  SetMatching(false);
  // The effect's own cell is hit last, after the planted power-ups.
  if (FieldAssistant::main) {
    FieldAssistant::main->BlockCrush(sx, sy, false, false);
    FieldAssistant::main->JellyCrush(sx, sy);
  }
  Finish();
}
