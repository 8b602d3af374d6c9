#include "session/animation_assistant.h"

#include <cmath>

#include "board/board_hooks.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "platform/scene.h"
#include "platform/scope_exit.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "powerups/bomb_mix_effect.h"
#include "session/session_assistant.h"

void AnimationAssistant::Awake() {
  main = this;
  BoardHooks::swapTwoItem = [](Chip* a, Chip* b, bool force) {
    if (main) main->SwapTwoItem(a, b, force);
  };
  BoardHooks::teleportChip = [](Chip* chip, Slot* target) {
    if (main) main->TeleportChip(chip, target);
  };
  BoardHooks::explode = [](Vector3 center, float radius, float force) {
    if (main) main->Explode(center, radius, force);
  };
}

void AnimationAssistant::Start() {
  BombMixEffect::Initialize();
}

void AnimationAssistant::OnDestroy() {
  if (main != this) return;
  main = nullptr;
  BoardHooks::swapTwoItem = nullptr;
  BoardHooks::teleportChip = nullptr;
  BoardHooks::explode = nullptr;
}

void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
  StartRoutine(TeleportChipRoutine(chip, target));
}

namespace {
Vector3 StepScale(Vector3 scale, Vector3 goal, float step) {
  return {Mathf::MoveTowards(scale.x, goal.x, step), Mathf::MoveTowards(scale.y, goal.y, step),
          Mathf::MoveTowards(scale.z, goal.z, step)};
}
}  // namespace

Routine AnimationAssistant::TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target) {
  if (!chip || !target || !chip->slot() || chip->destroying || target->GetChip() ||
      !target->gravity)
    co_return;
  chip->can_move = false;
  target->SetChip(chip.get());
  do {
    Transform& t = chip->transform();
    t.localScale = StepScale(t.localScale, {0, 0, 1}, 8 * Time::deltaTime());
    co_await NextFrame{};
    if (!chip) co_return;
  } while (chip->transform().localScale.x > 0);
  chip->transform().localPosition = {0, 0, 0};
  chip->can_move = true;
  if (target && target->slotGravity) target->slotGravity->ChipCentred();
  while (chip->transform().localScale.x < 1) {
    Transform& t = chip->transform();
    t.localScale = StepScale(t.localScale, {1, 1, 1}, 12 * Time::deltaTime());
    co_await NextFrame{};
    if (!chip) co_return;
  }
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
  if (!a || !b || a == b) return;
  SlotForChip* holderA = a->parentSlot.get();
  SlotForChip* holderB = b->parentSlot.get();
  if (!holderA || !holderB) return;
  if (holderA->slot && holderA->slot->GetBlock()) return;
  if (holderB->slot && holderB->slot->GetBlock()) return;
  SessionAssistant* session = SessionAssistant::main;
  if (session) {
    a->movementID = session->GetMovementID();
    b->movementID = session->GetMovementID();
  }
  holderB->SetChip(a);
  holderA->SetChip(b);
}

namespace {
// A chip's place in the world, as Transform::position gives it, with the depth of its
// cell's parent (the board, the same for every cell) worked out once for the whole push
// instead of again up the whole chain for every chip.
class PushPlaces {
 public:
  Vector3 Of(const Transform& t) {
    const Transform* cell = t.parent();
    if (!cell) return t.localPosition;
    const Vector2 xy = cell->LocalToWorld().Apply(t.localPosition.xy());
    return {xy.x, xy.y, DepthOf(*cell) + t.localPosition.z};
  }

 private:
  float DepthOf(const Transform& cell) {
    const Transform* above = cell.parent();
    if (!above) return cell.localPosition.z;
    if (above != above_) {
      above_ = above;
      aboveDepth_ = above->position().z;
    }
    return aboveDepth_ + cell.localPosition.z;
  }
  const Transform* above_ = nullptr;
  float aboveDepth_ = 0;
};
}  // namespace

void AnimationAssistant::Explode(Vector3 center, float radius, float force) {
  // Nothing moves during the push: the maps of the cells and of the board above them are
  // worked out once for the whole push, not again for every chip.
  Transform::BeginCachePass();
  const ScopeExit endPass{[] { Transform::EndCachePass(); }};
  PushPlaces places;
  // Squares clearly past the radius need no root to be left out; the rest are decided
  // by the distance itself, as ever.
  const float beyond = radius * radius * 1.001f;
  for (Chip* chip : gameObject()->scene().FindObjectsOfType<Chip>()) {
    const Vector3 d = places.Of(chip->transform()) - center;
    if (d.x * d.x + d.y * d.y + d.z * d.z > beyond) continue;
    const float distance = d.magnitude();
    if (distance > radius) continue;
    // The offset is not normalised: chips further out get a longer push but a smaller falloff.
    const float falloff = (radius - distance) / radius;
    chip->impulse += d * (force * falloff * falloff);
    chip->WakeUpdates();
  }
}
