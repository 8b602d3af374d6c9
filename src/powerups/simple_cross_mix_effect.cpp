/*
 * Sweeps a cross three cells wide outward from the mixing point, one ring per step. Each step
 * raises eventCount, hits the band positions, pushes at the four arm centres and waits, so the
 * eleven steps take about 0.55 s. The mixing cell itself lies outside the bands and gets its jelly
 * hit before the sweep and its block hit after it.
 */
#include "powerups/simple_cross_mix_effect.h"

#include <array>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "chips/chip_clip.h"
#include "core/session_state.h"
#include "platform/animation.h"
#include "powerups/blast.h"

Routine SimpleCrossMixEffect::Play(int sx, int sy) {
  anim = GetComponent<Animation>();
  SessionState& session = *SessionState::main;
  SetMatching(true);
  session.eventCount += 1;
  if (anim) anim->Play();
  AudioAssistant::Shot("CrossBombCrush");
  co_await WaitForSeconds{0.1f};
  if (FieldAssistant::main) FieldAssistant::main->JellyCrush(sx, sy);
  for (int i = 1; i <= 11; ++i) {
    // A power-up created by an earlier ring has an older birth count by now, so BornNow no longer
    // spares it.
    session.eventCount += 1;
    // Around (5, 5) with i = 2, the right arm covers (7, 6), (7, 5) and (7, 4).
    const std::array<std::array<int, 2>, 12> band{{{sx + i, sy + 1},
                                                   {sx + i, sy},
                                                   {sx + i, sy - 1},
                                                   {sx - i, sy + 1},
                                                   {sx - i, sy},
                                                   {sx - i, sy - 1},
                                                   {sx - 1, sy + i},
                                                   {sx, sy + i},
                                                   {sx + 1, sy + i},
                                                   {sx - 1, sy - i},
                                                   {sx, sy - i},
                                                   {sx + 1, sy - i}}};
    for (const auto& [x, y] : band) Blast::HitCell(x, y, true);
    Blast::PushAtSlot(sx + i, sy, 3, 10);
    Blast::PushAtSlot(sx - i, sy, 3, 10);
    Blast::PushAtSlot(sx, sy + i, 3, 10);
    Blast::PushAtSlot(sx, sy - i, 3, 10);
    co_await WaitForSeconds{0.05f};
  }
  co_await WaitForSeconds{0.1f};
  SetMatching(false);
  co_await WaitForClips(*gameObject());
  if (FieldAssistant::main) FieldAssistant::main->BlockCrush(sx, sy, false, false);
  Finish();
}
