/*
 * Plays the double cross by reusing CrossBomb's hold and sweep over eight rays, then ends through
 * Finish.
 */
#include "powerups/cross_cross_mix_effect.h"

#include "audio/audio_assistant.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "powerups/blast.h"
#include "powerups/cross_bomb.h"

Routine CrossCrossMixEffect::Play(int sx, int sy) {
  SetMatching(true);
  PlayClip(*gameObject(), "CrossCrossBump");
  AudioAssistant::Shot("CrossBombCrush");
  chip->ParentRemove();
  // The rays begin one step out, so the centre gets its floor hit here.
  Blast::HitFloor(sx, sy, false);
  co_await CrossBomb::SweepRays(sx, sy, Util::allSides,
                                CrossBomb::FreezRays(sx, sy, Util::allSides));
  co_await WaitForSeconds{0.1f};
  SetMatching(false);
  co_await WaitForClips(*gameObject());
  Finish();
}
