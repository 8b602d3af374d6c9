/*
 * Sets up a particle effect's drawing order and parent, then destroys it on a timer.
 */
#include "powerups/particle_effect.h"

#include "board/slot.h"
#include "platform/particle_system.h"
#include "platform/scene.h"

void ParticleEffect::Start() {
  ps = GetComponent<ParticleSystem>();
  if (ParticleSystem* system = ps.get()) {
    system->sortingLayerName = sortingLayer;
    system->sortingOrder = sortingOrder;
    // A particle born at the very end of duration may live startLifetime.max longer: 1 s plus 0.5
    // s waits 1.5 s.
    if (killAfterLifetime)
      StartRoutine(KillAfterLifetime(system->duration + system->startLifetime.max));
  }
  if (!gameObject()->parent())
    if (GameObject* board = Slot::folder.get()) gameObject()->SetParent(board);
}

Routine ParticleEffect::KillAfterLifetime(float seconds) {
  co_await WaitForSeconds{seconds};
  gameObject()->scene().Destroy(gameObject());
}
