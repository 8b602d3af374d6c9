/*
 * Runs a sugar drop from its creation to its fall off the screen. Update waits until the session
 * is playing with no animation, matching or gravity under way, then collects a drop that rests on
 * a collecting cell. Collecting goes through DestroyChip, and DestroyChipFunction plays the fall.
 * SetLive keeps the shared live_count in step with each drop's own flag.
 */
#include "chips/sugar_chip.h"

#include "audio/audio_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "core/session_state.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

void SugarChip::SetLive(bool value) {
  // A repeated value changes nothing, so a drop already marked dead is not subtracted again by
  // OnDestroy.
  if (_live == value) return;
  _live = value;
  live_count += value ? 1 : -1;
}

void SugarChip::Awake() {
  ChipLogic::Awake();
  chip->chipType = "SugarChip";
  SetLive(true);
  AudioAssistant::Shot("SugarCreate");
}

void SugarChip::OnDestroy() {
  ChipLogic::OnDestroy();
  SetLive(false);
}

void SugarChip::Update() {
  if (chip->destroying || chip->move || !chip->slot()) return;
  const SessionState* session = SessionState::main;
  if (!session || !session->isPlaying || session->animate != 0 || session->matching != 0 ||
      session->gravity != 0)
    return;
  if (!chip->slot()->sugarDropSlot) return;
  // Set right before DestroyChip, because the drop is not destroyable by ordinary hits.
  chip->destroyable = true;
  SessionState::main->targetSugarDropsCount += 1;
  chip->DestroyChip();
}

Routine SugarChip::DestroyChipFunction() {
  SetMatching(true);
  AudioAssistant::Shot("SugarCrush");
  co_await WaitForSeconds{0.2f};
  SetMatching(false);
  chip->ParentRemove();
  float v = 0;
  const float px = Random::Range(-3.f, 3.f);
  const float py = Random::Range(1.f, 5.f);
  const Vector3 push = Vector3{px, py, 0} + chip->impulse;
  chip->impulse = {};
  for (SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
    sprite->sortingLayerName = "UI";
  const float spin = Random::Range(-30.f, 30.f);
  const float grow = Random::Range(0.2f, 0.8f);
  // The drop tumbles off the bottom of the screen.
  while (transform().position().y > -10) {
    const float dt = Time::deltaTime();
    const float s = transform().localScale.x;
    // The fall gains 20 units per second each second and stops gaining at 40, which it reaches
    // after 2 s.
    v = std::min(v + 20 * dt, 40.f);
    Vector3 position = transform().position();
    position += push * dt * s;
    position -= Vector3{0, 1, 0} * dt * v * s;
    transform().SetPosition(position);
    transform().localRotation += spin * dt;
    transform().localScale += Vector3{1, 1, 1} * grow * dt;
    co_await NextFrame{};
  }
  gameObject()->scene().Destroy(gameObject());
}
