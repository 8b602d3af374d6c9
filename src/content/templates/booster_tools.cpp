/*
 * Builds the animated spoon, finger and hand. Each builder makes its keyframe clip once, in a
 * function static that later calls share, and hands it to one helper that assembles a new inactive
 * object and returns its Animation. The clip and the effect spawner sit on the root and the sprite
 * on a child, which the curves find by the name "Picture"; the clip's timed events are meant for
 * the spawner beside the Animation.
 */
#include "content/templates/booster_tools.h"

#include <memory>
#include <string>

#include "boosters/booster_cut.h"
#include "content/templates/effect_spawner.h"
#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace {

// Above the chips and their effects.
constexpr int kToolOrder = 40;

Animation* Tool(Scene& scene, const std::string& name, const std::string& sprite,
                std::shared_ptr<const AnimationClip> clip) {
  GameObject* tool = scene.CreateGameObject(name);
  GameObject* picture = scene.CreateGameObject("Picture", tool);
  auto* renderer = picture->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = {1.1f, 1.1f};
  renderer->sortingLayerName = "Effects";
  renderer->sortingOrder = kToolOrder;
  auto* anim = tool->AddComponent<Animation>();
  anim->AddClip(std::move(clip));
  // Sparks appear at the root's position, where this component sits, so the picture's own rise and
  // dip does not shift them.
  tool->AddComponent<EffectSpawner>();
  tool->SetActive(false);
  return anim;
}

}  // namespace

namespace BoosterTools {

Animation* Spoon(Scene& scene) {
  // Swing, drop and sparks share this time to stay in step. It has to lie between 0.75 and 1.2, or
  // the keys below would no longer run in time order.
  const float hit = BoosterCut::kStrike;
  static const auto strike =
      ClipBuilder("SpoonStrike")
          .Scale("Picture", {{0, 0}, {0.2f, 1.1f}, {0.3f, 1}}, Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::Rotation,
                 {{0, 0}, {0.3f, 0}, {0.75f, -45}, {hit, 20}, {hit + 0.1f, 10}, {1.3f, 10}},
                 Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::PositionY,
                 {{0, 0.5f}, {0.3f, 0.5f}, {0.75f, 0.8f}, {hit, 0.25f}, {hit + 0.1f, 0.35f}},
                 Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::ColorA, {{0, 1}, {1.1f, 1}, {1.3f, 0}})
          .Event(hit, "SpawnEffect", "BombSparks")
          .Build();
  return Tool(scene, "BoosterSpoon", "item_spoon", strike);
}

Animation* Finger(Scene& scene) {
  // The dips to 0.25 at 0.6 s and 1.0 s each coincide with a spark event; the third event, at 2.0
  // s, starts the closing rise and fade.
  static const auto charm =
      ClipBuilder("FingerCharm")
          .Scale("Picture", {{0, 0}, {0.25f, 1}}, Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::PositionY,
                 {{0, 0.6f},
                  {0.4f, 0.45f},
                  {0.6f, 0.25f},
                  {0.8f, 0.45f},
                  {1.0f, 0.25f},
                  {1.2f, 0.45f},
                  {2.0f, 0.45f},
                  {2.3f, 0.9f}},
                 Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::ColorA, {{0, 1}, {2.0f, 1}, {2.3f, 0}})
          .Event(0.6f, "SpawnEffect", "RainbowSparks")
          .Event(1.0f, "SpawnEffect", "RainbowSparks")
          .Event(2.0f, "SpawnEffect", "RainbowSparks")
          .Build();
  return Tool(scene, "BoosterFinger", "item_finger", charm);
}

Animation* Hand(Scene& scene) {
  // The push from 0.3 to -0.7 ends one 0.7 cell below the root, measured in the root's own axes.
  static const auto push =
      ClipBuilder("HandPush")
          .Scale("Picture", {{0, 0}, {0.2f, 1}}, Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::PositionY,
                 {{0, 0.3f}, {0.5f, 0.3f}, {0.75f, -0.7f}, {1.0f, -0.8f}}, Interpolation::Smooth)
          .Curve("Picture", AnimatedProperty::ColorA, {{0, 1}, {0.8f, 1}, {1.0f, 0}})
          .Build();
  return Tool(scene, "BoosterHand", "item_hand", push);
}

}  // namespace BoosterTools
