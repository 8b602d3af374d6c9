/*
 * Hits a round patch of cells at once, then waits for the clips before hitting the block under the
 * centre and finishing.
 */
#include "powerups/simple_simple_mix_effect.h"

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "chips/chip_clip.h"
#include "core/session_state.h"
#include "platform/animation.h"
#include "powerups/blast.h"

Routine SimpleSimpleMixEffect::Play(int cellX, int cellY) {
  SessionState& session = *SessionState::main;
  SetMatching(true);
  session.eventCount += 1;
  if (Animation* player = GetComponent<Animation>()) player->Play();
  AudioAssistant::Shot("BombCrush");
  session.eventCount += 1;
  sx = cellX;
  sy = cellY;
  session.eventCount += 1;
  for (int x = 0; x < FieldAssistant::width(); ++x)
    for (int y = 0; y < FieldAssistant::height(); ++y) {
      const int dx = x - sx;
      const int dy = y - sy;
      // Compares squared distances: (2, 2) gives 8 and is hit, (3, 1) gives 10 and is not, while
      // the centre gives 0 and is hit too.
      if (dx * dx + dy * dy <= 9) Blast::HitCell(x, y, false);
    }
  Blast::Push(transform().position(), 5, 30);
  co_await WaitForSeconds{0.6f};
  SetMatching(false);
  co_await WaitForClips(*gameObject());
  if (FieldAssistant::main) FieldAssistant::main->BlockCrush(sx, sy, false, false);
  Finish();
}
