#include "content/templates/obstacle_templates.h"

#include <string>

#include "content/templates/particle_burst.h"
#include "obstacles/block.h"
#include "obstacles/branch.h"
#include "obstacles/jelly.h"
#include "obstacles/weed.h"
#include "platform/clip_builder.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "screens/animation_speed.h"

namespace {

// Drawing order on the board: jelly under the chips, obstacles over them,
// the branch over the chip it wraps, effects on top.
constexpr int kJellyOrder = -1;
constexpr int kBlockOrder = 3;
constexpr int kBranchOrder = 4;
constexpr int kEffectOrder = 6;
// One cell of the board, in world units.
constexpr float kCell = 0.7f;

SpriteRenderer* AddSprite(GameObject& o, const std::string& sprite, int order) {
  auto* sr = o.AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = {kCell, kCell};
  sr->sortingOrder = order;
  return sr;
}

// A hit: the obstacle squashes and springs back.
std::shared_ptr<const AnimationClip> HitClip(const std::string& name) {
  return ClipBuilder(name)
      .Scale({{0, 1}, {0.08f, 0.82f}, {0.25f, 1}}, Interpolation::Smooth)
      .Build();
}

// Breaking: a short swell, then it shrinks and fades out.
std::shared_ptr<const AnimationClip> BreakClip(const std::string& name, const std::string& path) {
  return ClipBuilder(name)
      .Scale({{0, 1}, {0.1f, 1.15f}, {0.35f, 0}}, Interpolation::Smooth)
      .Curve(path, AnimatedProperty::ColorA, {{0.1f, 1}, {0.35f, 0}})
      .Build();
}

// A burst of pieces flying off and falling, gone once they are spent.
void AddBurst(GameObject& o, Color a, Color b, int count) {
  AddParticleBurst(o, a, b, count, kEffectOrder);
}

void MakeBlock(GameObject& o) {
  static const auto hit = HitClip("BlockCrush");
  static const auto broken = BreakClip("BlockDestroy", "");
  AddSprite(o, "block_1", kBlockOrder);
  auto* anim = o.AddComponent<Animation>();
  anim->AddClip(hit);
  anim->AddClip(broken);
  auto* block = o.AddComponent<Block>();
  block->sprites = {"block_1", "block_2", "block_3"};
  block->crush_effect = "BlockCrushEffect";
}

void MakeBranch(GameObject& o) {
  AddSprite(o, "branch", kBranchOrder);
  o.AddComponent<Branch>();
}

void MakeWeed(GameObject& o) {
  static const auto withering = BreakClip("JellyDestroy", "");
  AddSprite(o, "weed", kBlockOrder);
  o.AddComponent<Animation>()->AddClip(withering);
  o.AddComponent<Weed>()->crush_effect = "WeedCrushEffect";
}

// The jelly's picture sits on a child that wobbles idly; the jelly's own
// clips squash and fade the whole of it.
void MakeJelly(GameObject& o, int layers) {
  static const auto wobble =
      ClipBuilder("Wobble")
          .Curve(AnimatedProperty::ScaleX, {{0, 1}, {0.5f, 1.04f}, {1, 1}}, Interpolation::Smooth)
          .Curve(AnimatedProperty::ScaleY, {{0, 1}, {0.5f, 0.96f}, {1, 1}}, Interpolation::Smooth)
          .Wrap(WrapMode::Loop)
          .Build();
  static const auto hit = HitClip("JellyCrush");
  static const auto gone = BreakClip("BlockDestroy", "Body");
  GameObject* body = o.scene().CreateGameObject("Body", &o);
  AddSprite(*body, "", kJellyOrder);
  auto* idle = body->AddComponent<Animation>();
  idle->AddClip(wobble);
  idle->defaultClip = "Wobble";
  idle->playAutomatically = true;
  body->AddComponent<AnimationSpeed>();
  auto* anim = o.AddComponent<Animation>();
  anim->AddClip(hit);
  anim->AddClip(gone);
  auto* jelly = o.AddComponent<Jelly>();
  jelly->level = layers;
  jelly->sprites = {"jelly_1", "jelly_2"};
  jelly->crush_effect = "JellyCrushEffect";
}

}  // namespace

std::vector<ContentAssistantItem> ObstacleTemplates() {
  return {
      {"Block", "obstacles", MakeBlock},
      {"Branch", "obstacles", MakeBranch},
      {"Weed", "obstacles", MakeWeed},
      {"SingleLayerJelly", "obstacles", [](GameObject& o) { MakeJelly(o, 1); }},
      {"Jelly", "obstacles", [](GameObject& o) { MakeJelly(o, 2); }},
      {"BlockCrushEffect", "effects",
       [](GameObject& o) {
         AddBurst(o, {0.62f, 0.45f, 0.3f, 1}, {0.85f, 0.7f, 0.5f, 1}, 14);
       }},
      {"BranchCrush", "effects",
       [](GameObject& o) {
         AddBurst(o, {0.45f, 0.3f, 0.15f, 1}, {0.4f, 0.65f, 0.25f, 1}, 10);
       }},
      {"WeedCrushEffect", "effects",
       [](GameObject& o) {
         AddBurst(o, {0.25f, 0.6f, 0.2f, 1}, {0.55f, 0.8f, 0.3f, 1}, 12);
       }},
      {"JellyCrushEffect", "effects",
       [](GameObject& o) {
         AddBurst(o, {0.95f, 0.5f, 0.75f, 0.9f}, {1, 0.75f, 0.9f, 0.9f}, 12);
       }},
  };
}
