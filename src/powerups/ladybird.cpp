/*
 * Sends a bomb flying from its cell to a target that it chooses and revises on the way.
 * DestroyChipFunction takes it off the board and moves it with Fly each frame, while Targeting
 * runs alongside and keeps `target` up to date. The targetStack list is shared by all ladybirds,
 * so that one can avoid cells another is heading for; DropTarget takes a cell off it again.
 * Landing strikes the cell through Crush.
 */
#include "powerups/ladybird.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "core/counter_hold.h"
#include "core/level_profile.h"
#include "core/session_state.h"
#include "obstacles/block.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "powerups/blast.h"

namespace {

// Rotation 0 gives (0, 1) and 90 degrees gives (-1, 0).
Vector2 Up(const Transform& t) {
  const float r = t.rotation() * Mathf::Deg2Rad;
  return {-std::sin(r), std::cos(r)};
}

Vector2 Right(const Transform& t) {
  const float r = t.rotation() * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

// The unsigned angle between two directions, in degrees.
float AngleBetween(Vector2 u, Vector2 v) {
  const float m = u.magnitude() * v.magnitude();
  if (m < 1e-9f) return 0;
  // Rounding can push the cosine just past 1, where acos would return NaN; hence the clamp.
  return std::acos(Mathf::Clamp((u.x * v.x + u.y * v.y) / m, -1, 1)) * Mathf::Rad2Deg;
}

template <class T>
T* Pick(const std::vector<T*>& list) {
  return list.empty() ? nullptr : list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void Ladybird::Awake() {
  PowerupLogic::Awake();
  if (Transform* direction = transform().Find("Direction"))
    directionSprite = direction->gameObject();
}

void Ladybird::OnDestroy() {
  PowerupLogic::OnDestroy();
  // The list outlives this object, so a ladybird removed in mid-flight must give its cell back.
  DropTarget();
}

Routine Ladybird::DestroyChipFunction() {
  if (BornNow()) co_return;
  SetMatching(true);
  ::PlayClip(*gameObject(), "LadybirdBump");
  AudioAssistant::Shot("LadybirdCreate");
  for (SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
    sprite->sortingLayerName = "Foreground";
  // The floor hit needs the cell, so it comes before the chip leaves its slot.
  if (const Slot* cell = chip->slot()) Blast::HitFloor(cell->x, cell->y, false);
  chip->ParentRemove();
  speed = 1;
  angular_speed = 5;
  SetMatching(false);
  chip->SetGravity(false);
  StartRoutine(Targeting());
  angle = 0;
  // From here on the ladybird holds no matching count: play goes on while it
  // flies, but a shuffle or the end of the level waits for it to land.
  {
    CounterHold inFlight(&SessionState::flying);
    inFlight.Set(true);
    while (!Fly(Time::deltaTime())) co_await NextFrame{};
  }
  SessionState* session = SessionState::main;
  if (session) session->EventCounter();
  // Fly returns true only with a live target, and nothing suspends in between, so this pointer is
  // not null.
  const Slot* hit = target.get();
  Crush(hit->x, hit->y);
  AudioAssistant::Shot("LadybirdCrush");
  if (session) session->EventCounter();
  // Cleared before the target is dropped; otherwise Targeting would see an empty target and choose
  // a new one.
  targeting = false;
  DropTarget();
  co_await WaitForSeconds{0.1f};
  ::PlayClip(*gameObject(), "LadybirdCrush");
  Blast::Push(transform().position(), 5, 7);
  co_await WaitForClips(*gameObject());
  DestroySelf();
}

bool Ladybird::Fly(float dt) {
  Transform& heading = directionSprite ? directionSprite->transform() : transform();
  const Vector2 at = transform().position().xy();
  const Slot* goal = target.get();
  const Vector2 toGoal = goal ? goal->transform().position().xy() - at : Vector2{};
  // Distance up to 10 units scales both limits: at 5 units closeness is 0.5, so speed is capped at
  // 3.5 and turning at 16. Nearer the goal both sink towards 2. Without a goal speed is capped at
  // 2.6.
  const float closeness = goal ? Mathf::Clamp(toGoal.magnitude() / 10, 0, 1) : 0.2f;
  speed = std::min(speed + 2 * dt, Mathf::Lerp(2, 5, closeness));
  angular_speed += 5 * dt;
  if (goal) {
    angular_speed = std::min(angular_speed, Mathf::Lerp(2, 30, closeness));
    angle = AngleBetween(Up(heading), toGoal);
    // More than 90 degrees from the left-hand direction means the goal is on the right, and a
    // clockwise turn is negative: heading up with the goal due right gives -90.
    if (AngleBetween(Right(heading) * -1, toGoal) > 90) angle = -angle;
  } else {
    angular_speed = std::min(angular_speed, 2.f);
    angle = Mathf::MoveTowards(angle, 3, dt);
  }
  // The sine swings the aim by up to 60 degrees either way, so the path weaves.
  heading.SetRotation(heading.rotation() +
                      dt * angular_speed * (angle + std::sin(2 * Time::time()) * 60));
  transform().SetPosition(transform().position() + Vector3(Up(heading) * (speed * dt)));
  if (!goal) return false;
  const Vector2 left = goal->transform().position().xy() - transform().position().xy();
  // Compares squared distance, so it lands within about 0.32 units of the cell.
  return left.x * left.x + left.y * left.y <= 0.1f;
}

Routine Ladybird::Targeting() {
  targeting = true;
  co_await WaitForSeconds{0.3f};
  int seen = 0;
  while (targeting) {
    SessionState* session = SessionState::main;
    if (session && (!target || session->eventCount > seen)) {
      // Released before the search, so its own claim does not rule out the same cell. While the
      // board is still falling the target stays empty, which brings the loop back here every
      // frame.
      DropTarget();
      // Only a settled board is worth aiming at; until then the ladybird circles.
      if (session->gravity == 0) {
        target = FindTarget();
        if (target) targetStack.push_back(target);
        seen = session->eventCount;
      }
    }
    co_await NextFrame{};
  }
}

void Ladybird::DropTarget() {
  // Entries whose slots no longer exist are swept out along with the old target.
  if (Slot* old = target.get())
    std::erase_if(targetStack, [old](const Ref<Slot>& s) { return s.get() == old || !s; });
  target = nullptr;
}

Slot* Ladybird::FindTarget() const {
  const FieldTarget goal = LevelProfile::main ? LevelProfile::main->target : FieldTarget::None;
  if (goal == FieldTarget::Block) {
    // Blocks only: branches and weeds do not count, nor blocks already breaking.
    std::vector<Slot*> blocks;
    for (const Block* block : gameObject()->scene().FindObjectsOfType<Block>())
      if (block->slot && !block->destroying) blocks.push_back(block->slot);
    if (Slot* slot = Pick(blocks)) return slot;
  } else {
    auto aimedAt = [](const Slot* s) {
      return std::any_of(targetStack.begin(), targetStack.end(),
                         [s](const Ref<Slot>& t) { return t.get() == s; });
    };
    std::vector<Slot*> best;
    int bestValue = -1;
    for (const Chip* c : gameObject()->scene().FindObjectsOfType<Chip>()) {
      if (c->chipType == "Ladybird" || c->chipType == "SugarChip" || c->destroying) continue;
      Slot* s = c->slot();
      if (!s || aimedAt(s)) continue;
      const int value = c->GetPotencial();
      // A better value empties the list and an equal one joins it: values 1, 3, 3, 2 leave the two
      // chips worth 3, and one is picked at random. Starting from -1 lets a value of 0 qualify.
      if (value > bestValue) best.clear(), bestValue = value;
      if (value == bestValue) best.push_back(s);
    }
    if (Slot* s = Pick(best)) return s;
  }
  // Any cell with a chip will do; a board without chips gives no target yet.
  std::vector<Slot*> withChip;
  // Claims by other ladybirds are not checked here, so several may share a cell.
  for (Slot* s : Slot::all.ordered())
    if (s->GetChip()) withChip.push_back(s);
  return Pick(withChip);
}

bool Ladybird::Crush(int x, int y) {
  Blast::HitFloor(x, y, false);
  if (Chip* c = Blast::ChipAt(x, y)) {
    Blast::Strike(*c, 10);
    Blast::PushAtSlot(x, y, 3, 7);
  }
  return Blast::OnBoard(x, y);
}

std::vector<Chip*>& Ladybird::GetDangeredChips(std::vector<Chip*>& stack) {
  // Only the bomb itself is listed, as its target is chosen in flight.
  if (std::find(stack.begin(), stack.end(), chip) == stack.end()) stack.push_back(chip);
  return stack;
}
