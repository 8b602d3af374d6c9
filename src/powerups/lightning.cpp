/*
 * Draws a bolt as a line from one object to another, with inner points thrown off the straight
 * course at the rate frequency sets. CreateLightning fills in the fields that Start then reads,
 * and Update recomputes the points until FadeOut sets destroing, after which the ends keep their
 * last positions. Removal and a lost end both lead to FadeOut, which finally destroys the object.
 */
#include "powerups/lightning.h"

#include <algorithm>
#include <stdexcept>

#include "board/content_assistant.h"
#include "board/slot.h"
#include "platform/animation.h"
#include "platform/line_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace {
// Bolts jitter on a stream of their own, so effects never shift the game's random sequence.
uint32_t boltsMade = 0;

bool Gone(const Ref<GameObject>& object) {
  return !object || !object->activeInHierarchy();
}
}  // namespace

Lightning* Lightning::CreateLightning(int bend, GameObject* start, GameObject* end, Color color) {
  if (!ContentAssistant::main) return nullptr;
  Lightning* bolt = ContentAssistant::main->GetItem<Lightning>("Lightning");
  if (!bolt) throw std::logic_error("template \"Lightning\" has no Lightning");
  bolt->bend = bend;
  bolt->start = start;
  bolt->end = end;
  bolt->color = color;
  return bolt;
}

void Lightning::Start() {
  // The generator is copied, so drawing from probe leaves the shared one where it was; the counter
  // gives bolts made at the same state different seeds.
  RandomGenerator probe = Random::generator();
  jitter_.Seed(probe.NextU32() ^ (++boltsMade * 0x9E3779B9u));
  line = GetComponent<LineRenderer>();
  bendPoint.assign(static_cast<size_t>(std::max(bend, 0)), Vector3{});
  if (LineRenderer* l = line.get()) {
    l->startColor = l->endColor = color;
    l->SetPositionCount(static_cast<int>(bendPoint.size()) + 2);
    l->sortingLayerName = sortingLayer;
    l->sortingOrder = sortingOrder;
  }
  if (start) a = start->transform().position();
  if (end) b = end->transform().position();
  if (GameObject* board = Slot::folder.get()) gameObject()->SetParent(board);
}

void Lightning::Update() {
  // Runs each frame while an end is gone; destroing must be set before the next test, which guards
  // the dereferences of start and end.
  if (Gone(start) || Gone(end)) StartRoutine(FadeOut());
  if (!destroing) {
    a = start->transform().position();
    b = end->transform().position();
  }
  distance = (a - b).magnitude();
  if (Time::time() > lastTime + 1 / frequency) {
    lastTime = Time::time();
    // Offsets scale with the bolt's length: at distance 4 a draw of 0.75 gives 4 * 0.5 * 0.1 =
    // 0.2.
    for (Vector3& p : bendPoint)
      p = {distance * (2 * jitter_.Value() - 1) * 0.1f, distance * (2 * jitter_.Value() - 1) * 0.1f,
           0};
  }
  LineRenderer* l = line.get();
  if (!l) return;
  const int n = static_cast<int>(bendPoint.size());
  l->SetPosition(0, a);
  // With bend 2 the inner points sit at 1/3 and 2/3 of the way, before their offsets.
  for (int i = 1; i <= n; ++i)
    l->SetPosition(i, Vector3::Lerp(a, b, static_cast<float>(i) / static_cast<float>(n + 1)) +
                          bendPoint[i - 1]);
  l->SetPosition(n + 1, b);
}

Routine Lightning::FadeOut() {
  if (destroing) co_return;
  destroing = true;
  Ref<Animation> anim = GetComponent<Animation>();
  while (anim && anim->isPlaying()) co_await NextFrame{};
  if (anim && anim->Play("LightningFadeOut"))
    while (anim && anim->isPlaying()) co_await NextFrame{};
  gameObject()->scene().Destroy(gameObject());
}

void Lightning::Remove() {
  StartRoutine(FadeOut());
}
