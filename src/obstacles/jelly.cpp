/*
 * Wears a jelly down one layer per "JellyCrush" message and destroys the object once the clips of
 * the last layer end. Separately, the jelly held in the static main runs an endless loop that
 * watches need_to_update_potentials. When main is empty, the next jelly to update takes the loop
 * over.
 */
#include "obstacles/jelly.h"

#include "audio/audio_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip_clip.h"
#include "core/session_state.h"
#include "obstacles/obstacle_look.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "screens/animation_speed.h"

void Jelly::Awake() {
  // The picture may sit on a child that wobbles.
  sr = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
  ShowLayer(sr.get(), sprites, level);
  anim = GetComponent<Animation>();
  if (auto* idle = gameObject()->GetComponentInChildren<AnimationSpeed>(true)) {
    idle->speed = Random::Range(0.4f, 0.8f);
    idle->offset = Random::Range(0.f, 1.f);
  }
}

void Jelly::Update() {
  if (main) return;
  main = this;
  StartRoutine(UpdatePotentialsRoutine());
}

bool Jelly::OnMessage(std::string_view name) {
  if (name != "JellyCrush") return false;
  JellyCrush();
  return true;
}

void Jelly::JellyCrush() {
  if (destroying) return;
  // The last layer keeps its picture while it disappears. From level 2, the first hit shows the
  // lowest picture and the second starts the destruction.
  if (level <= 1) {
    AudioAssistant::Shot("JellyCrush");
    StartRoutine(DestroyingRoutine());
    return;
  }
  level -= 1;
  PlayClip(*gameObject(), "JellyCrush");
  AudioAssistant::Shot("JellyrHit");
  ShowLayer(sr.get(), sprites, level);
}

int32_t Jelly::GetPotention(Slot* slot) {
  // A jelly still disappearing counts: it is there until its clip ends.
  return slot && slot->GetJelly() ? 100 : 0;
}

void Jelly::UpdatePotentials() {}

Routine Jelly::UpdatePotentialsRoutine() {
  for (;;) {
    if (need_to_update_potentials && SessionState::main) {
      SessionState* session = SessionState::main;
      co_await Util::WaitFor([session] { return session->CanIWait(); }, 0.1f);
      UpdatePotentials();
    } else {
      // Yielding a frame while there is nothing to do keeps this endless loop from blocking the
      // game.
      co_await NextFrame{};
    }
  }
}

Routine Jelly::DestroyingRoutine() {
  // From here on JellyCrush returns at once, so a hit during the clip cannot start a second
  // destruction.
  destroying = true;
  need_to_update_potentials = true;
  ShowCrushEffect(crush_effect, transform().position());
  PlayClip(*gameObject(), "BlockDestroy");
  co_await WaitForClips(*gameObject());
  gameObject()->scene().Destroy(gameObject());
}
