#include "chips/simple_chip.h"

#include "audio/audio_assistant.h"
#include "board/content_assistant.h"
#include "board/util.h"
#include "chips/chip.h"
#include "core/session_state.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

void SimpleChip::Awake() {
  ChipLogic::Awake();
  chip->chipType = "SimpleChip";
  anim = GetComponent<Animation>();
  sprite = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

void SimpleChip::OnDisable() {
  ChipLogic::OnDisable();
  // A plain chip counts as collected for its colour when it disappears.
  if (counted_ || !chip || chip->id < 0 || chip->id > 5 || !SessionState::main) return;
  counted_ = true;
  SessionState::main->countOfEachTargetCount[chip->id] -= 1;
}

void SimpleChip::Burst() const {
  if (!ContentAssistant::main || !chip || chip->id < 0 || chip->id > 5) return;
  GameObject* burst = ContentAssistant::main->GetItem("ChipBurst", transform().position());
  const Color colour = Chip::colors[chip->id];
  if (auto* crumbs = burst->GetComponent<ParticleSystem>()) {
    crumbs->startColorA = colour;
    crumbs->startColorB = Color::Lerp(colour, Color::White(), 0.5f);
  }
  if (Transform* flash = burst->transform().Find("Flash"))
    if (auto* glow = flash->gameObject()->GetComponent<SpriteRenderer>())
      glow->SetColor(Color::Lerp(colour, Color::White(), 0.6f));
}

Routine SimpleChip::DestroyChipFunction() {
  SetMatching(true);
  AudioAssistant::Shot("ChipCrush");
  // The match shows at once; the chip itself goes a moment later.
  Burst();
  co_await WaitForSeconds{0.1f};
  chip->ParentRemove();
  SetMatching(false);
  const int id = chip->id;
  if (id >= 0 && id <= 5 && SessionState::main &&
      SessionState::main->countOfEachTargetCount[id] > 0) {
    const std::string name = "ColorTargetItem" + std::string(Chip::chipTypes[id]);
    if (GameObject* target = gameObject()->scene().Find(name)) co_await FlyToTarget(*target);
  }
  // The player found when the chip was made: no search of its components each time.
  if (Animation* player = anim.get()) {
    player->Play("Minimizing");
    if (player->isPlaying()) co_await player->WhilePlaying();
  }
  gameObject()->scene().Destroy(gameObject());
}

namespace {
// Where the goal element shows: an interface element is laid out on the screen, so its
// place in the world is the point under its centre, at the chip's own depth.
Vector3 FlightEnd(const GameObject& target, float depth) {
  const auto* rect = target.GetComponent<RectTransform>();
  const Camera* camera = Camera::main();
  if (!rect || !camera) return target.transform().position();
  const Vector2 centre = rect->screenCenter();
  Vector3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
  world.z = depth;
  return world;
}
}  // namespace

Routine SimpleChip::FlyToTarget(GameObject& target) {
  Ref<GameObject> goal = &target;
  // Above the board and the panels.
  if (sprite) {
    sprite->sortingLayerName = "UI";
    sprite->sortingOrder = 10;
  }
  const float speed = Random::Range(1.f, 1.8f);
  const Vector3 start = transform().position();
  Vector3 end = FlightEnd(target, start.z);
  for (float t = 0; t < 1;) {
    // The element may move under the chip (a resized window): aim at where it is now.
    if (goal) end = FlightEnd(*goal, start.z);
    transform().SetPosition(start + (end - start) * EasingFunctions::easeInOutQuad(t));
    t += Time::unscaledDeltaTime() * speed;
    co_await NextFrame{};
  }
  if (goal) transform().SetPosition(FlightEnd(*goal, start.z));
}
