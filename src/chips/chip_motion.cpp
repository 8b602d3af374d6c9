#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "core/session_state.h"
#include "platform/time.h"

// Motion works in the chip's own cell: the cell's position is the chip's local
// origin, so arrival is an exact comparison with zero.

void Chip::Update() {
  Motion();
}

void Chip::Motion() {
  if (!parentSlot) {
    // Out of every cell (going, or flying off): nothing here moves it until a cell takes it,
    // and the cell wakes it (SlotForChip::SetChip).
    SleepUpdates();
    return;
  }
  SessionState* session = SessionState::main;
  if (!session || !session->isPlaying) return;
  const float dt = Time::deltaTime();
  if (!(impulse == Vector3{})) {
    Push(dt);
    return;
  }
  // A chip hit on its way, or handed on by its cell but not yet set off, still goes to its
  // cell: it never holds the gravity count for good, and a power-up that waits to rest
  // before it goes off does come to rest.
  if (!session->CanIGravity() || !can_move) return;
  // A resting chip does not set off while destruction is in progress.
  if (session->matching >= 1 && !move) return;
  Fall(dt);
}

void Chip::Push(float dt) {
  Transform& t = transform();
  if (impulsParent.z == -1) {
    if (!move) SetGravity(true);
    move = true;
    impulsParent = {0, 0, 0};
  }
  if (impulse.x * impulse.x + impulse.y * impulse.y + impulse.z * impulse.z > 36)
    impulse = impulse.normalized() * 6;
  Vector3 position = t.localPosition;
  position += impulse * dt;
  position += (impulsParent - position) * dt;
  impulse -= impulse * dt;
  impulse -= (position - impulsParent) * 3;
  impulse = impulse * (1 - 6 * dt);
  t.localPosition = position;
  if ((position - impulsParent).magnitude() < 2 * dt && impulse.magnitude() < 2) {
    impulse = {};
    t.localPosition = impulsParent;
    impulsParent.z = -1;
    if (move) {
      SendMessage("OnHit");
      SetGravity(false);
    }
    move = false;
  }
  if (t.localPosition == Vector3{}) TellCellCentred();
}

void Chip::Fall(float dt) {
  Transform& t = transform();
  moveVector.x = 0;
  moveVector.y = 0;
  if (t.localPosition == Vector3{}) {
    // At rest in its cell: nothing to do until it is handed to another cell, pushed or
    // moved by a swap, and each of those wakes it.
    if (!move) {
      SleepUpdates();
      return;
    }
    move = false;
    velocity = 0;
    movementID = SessionState::main->GetMovementID();
    SendMessage("OnHit");
    SetGravity(false);
    return;
  }
  if (!move) {
    move = true;
    SetGravity(true);
    velocity = 3;
  }
  velocity = std::min(velocity + acceleration * dt, velocityLimit);
  Vector3 position = t.localPosition;
  if (std::fabs(position.x) < velocity * dt) position.x = 0;
  if (std::fabs(position.y) < velocity * dt) position.y = 0;
  if (position == Vector3{}) {
    // Where it was before it reached the centre: handed on, it goes on from there.
    const Vector3 lastPosition = t.position();
    t.localPosition = position;
    SlotForChip* holder = parentSlot.get();
    // Straight to the cell's gravity: it is the only one that reacts, and a message by name
    // would be offered to every component of the cell on every arrival.
    if (SlotGravity* gravity = holder->slot ? holder->slot->slotGravity : nullptr)
      gravity->GravityReaction();
    // Handed on at once: the chip flies on without stopping or losing speed.
    if (parentSlot.get() != holder) t.SetPosition(lastPosition);
    position = t.localPosition;
  }
  moveVector.x = position.x < 0 ? 10.f : (position.x > 0 ? -10.f : 0.f);
  moveVector.y = position.y < 0 ? 10.f : (position.y > 0 ? -10.f : 0.f);
  moveVector = moveVector.normalized() * velocity;
  t.localPosition = position + moveVector * dt;
  // A step that ends right on the centre is a landing the next frame finds.
  if (t.localPosition == Vector3{}) TellCellCentred();
}

void Chip::TellCellCentred() const {
  // Pushed back or stepped onto the centre without the landing's call: a cell asleep
  // until its chip lands looks again.
  if (SlotForChip* holder = parentSlot.get(); holder && holder->slot && holder->slot->slotGravity)
    holder->slot->slotGravity->ChipCentred();
}
