/*
 * Describes how each combination effect, the lightning bolt and the particle bursts are put
 * together. The clips are built once, on the first call, and shared by the objects made later,
 * while each template's function assembles a single object when it is run. A mix effect gets its
 * pictures as named children, then a colourless chip with the clip that moves them, then the
 * component that runs it. Names link the parts: clips reach children by name, and their events
 * request other templates, such as "BombSparks", by name.
 */
#include "content/templates/effect_templates.h"

#include <memory>
#include <string>

#include "chips/chip.h"
#include "content/templates/board_layers.h"
#include "content/templates/board_templates.h"
#include "content/templates/effect_spawner.h"
#include "content/templates/particle_burst.h"
#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "powerups/color_mix_effect.h"
#include "powerups/cross_cross_mix_effect.h"
#include "powerups/lightning.h"
#include "powerups/simple_cross_mix_effect.h"
#include "powerups/simple_simple_mix_effect.h"

namespace {

// Drawing order on the board: effects over the chips (10), bolts over the effects, both
// under the score bubbles (30).
constexpr int kEffectOrder = 20;
constexpr int kBoltOrder = 21;

using Clip = std::shared_ptr<const AnimationClip>;

// A glowing picture on the effects layer, as a child so clips can stretch it.
void AddRay(GameObject& effect, const std::string& name, const std::string& sprite, float rotation,
            Color color) {
  // The picture is one 0.7 cell in size, so a clip's scale counts in cells: a scale of 12 gives
  // 8.4 world units.
  GameObject* ray = effect.scene().CreateGameObject(name, &effect);
  ray->transform().localRotation = rotation;
  auto* renderer = ray->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = {0.7f, 0.7f};
  renderer->SetColor(color);
  renderer->sortingOrder = kEffectOrder;
  renderer->sortingLayerName = kEffectLayer;
}

// The effect's own chip: colourless, so it never matches, and a clip to play.
void AddEffectChip(GameObject& o, const Clip& clip) {
  // AddChip has to come first, because it creates the Animation fetched next. With an empty sprite
  // name it adds no renderer, but it still adds the shrinking and pulsing clips, so the effect's
  // own clip has to be named as the default explicitly. The spawner goes on the same object to
  // answer that clip's events.
  AddChip(o, "", -1, 0);
  auto* anim = o.GetComponent<Animation>();
  anim->AddClip(clip);
  anim->defaultClip = clip->name;
  o.AddComponent<EffectSpawner>();
}

// Rays that grow from the centre along the given directions.
Clip RaysClip(const std::string& name, std::initializer_list<const char*> rays, float reach,
              float length) {
  // Each ray stretches along its own X axis to `reach` by half the time, holds, and fades over the
  // last 40 percent. With a length of 0.5 s it is fully out at 0.25 s, starts fading at 0.3 s and
  // is gone at 0.5 s.
  ClipBuilder builder(name);
  for (const char* ray : rays) {
    builder.Curve(ray, AnimatedProperty::ScaleX,
                  {{0, 0.2f}, {length * 0.5f, reach}, {length, reach}});
    builder.Curve(ray, AnimatedProperty::ColorA, {{0, 1}, {length * 0.6f, 1}, {length, 0}});
  }
  return builder.Event(0, "SpawnEffect", "BombSparks").Length(length).Build();
}

}  // namespace

std::vector<ContentAssistantItem> EffectTemplates() {
  static const Clip crossCross =
      RaysClip("CrossCrossBump", {"Ray0", "Ray45", "Ray90", "Ray135"}, 12, 0.5f);
  static const Clip simpleCross = RaysClip("SimpleCrossBump", {"Ray0", "Ray90"}, 12, 0.8f);
  // The ring grows to 9 cells, 6.3 world units, in 0.3 s; its fade starts at 0.2 s, before the
  // growth ends, and finishes at 0.5 s.
  static const Clip simpleSimple =
      ClipBuilder("SimpleSimpleBump")
          .Scale("Ring", {{0, 0.5f}, {0.3f, 9}}, Interpolation::Smooth)
          .Curve("Ring", AnimatedProperty::ColorA, {{0, 1}, {0.2f, 1}, {0.5f, 0}})
          .Event(0, "SpawnEffect", "BombSparks")
          .Build();
  // A full turn ends where it began, so the loop shows no jump.
  static const Clip colorMix = ClipBuilder("ColorMixSpin")
                                   .Curve(AnimatedProperty::Rotation, {{0, 0}, {1, 360}})
                                   .Wrap(WrapMode::Loop)
                                   .Build();
  static const Clip lightningAppear =
      ClipBuilder("LightningAppear").Curve(AnimatedProperty::ColorA, {{0, 0}, {0.06f, 1}}).Build();
  static const Clip lightningFade =
      ClipBuilder("LightningFadeOut").Curve(AnimatedProperty::ColorA, {{0, 1}, {0.2f, 0}}).Build();
  // The builders run after this function has returned, so they keep copies of these colours; the
  // clips are statics and need no capture.
  const Color white = Color::White();
  const Color warm{1, 0.8f, 0.4f, 1};

  std::vector<ContentAssistantItem> items;
  items.push_back({"CrossCrossMixEffect", "effects", [=](GameObject& o) {
                     // The names made here have to equal those given to RaysClip above, or the
                     // clip would not find its rays.
                     for (int angle : {0, 45, 90, 135})
                       AddRay(o, "Ray" + std::to_string(angle), "lightning",
                              static_cast<float>(angle), white);
                     AddEffectChip(o, crossCross);
                     o.AddComponent<CrossCrossMixEffect>();
                   }});
  items.push_back({"SimpleCrossMixEffect", "effects", [=](GameObject& o) {
                     // Three cells wide: the ray pictures are stretched across.
                     AddRay(o, "Ray0", "lightning", 0, warm);
                     AddRay(o, "Ray90", "lightning", 90, warm);
                     // The clip drives only the X scale, so this Y scale of 3 lasts through the
                     // whole animation. The rays are the only children added so far, so nothing
                     // else is stretched.
                     for (GameObject* ray : o.children()) ray->transform().localScale = {1, 3, 1};
                     AddEffectChip(o, simpleCross);
                     o.AddComponent<SimpleCrossMixEffect>();
                   }});
  items.push_back({"SimpleSimpleMixEffect", "effects", [=](GameObject& o) {
                     AddRay(o, "Ring", "particle", 0, warm);
                     AddEffectChip(o, simpleSimple);
                     o.AddComponent<SimpleSimpleMixEffect>();
                   }});
  struct ColorMix {
    const char* name;
    const char* targetBomb;
  };
  for (const ColorMix& mix :
       {ColorMix{"ColorColorMixEffect", "ColorBomb"}, ColorMix{"CrossColorMixEffect", "CrossBomb"},
        ColorMix{"SimpleColorMixEffect", "SimpleBomb"}}) {
    // The capture copies the whole ColorMix, since the list being looped over is gone by the time
    // the builder runs; the strings it points to are literals and stay valid.
    items.push_back({mix.name, "effects", [=](GameObject& o) {
                       AddRay(o, "Ball", "colorbomb", 0, white);
                       AddEffectChip(o, colorMix);
                       // Starts the spin without a call, using the default clip that AddEffectChip
                       // has just set.
                       o.GetComponent<Animation>()->playAutomatically = true;
                       o.AddComponent<ColorMixEffect>(mix.targetBomb);
                     }});
  }
  items.push_back({"Lightning", "effects", [](GameObject& o) {
                     auto* line = o.AddComponent<LineRenderer>();
                     line->startWidth = 0.22f;
                     line->endWidth = 0.14f;
                     auto* anim = o.AddComponent<Animation>();
                     anim->AddClip(lightningAppear);
                     // Nothing in this template starts the fade; it has to be played by name.
                     anim->AddClip(lightningFade);
                     anim->playAutomatically = true;  // the appearing clip, added first
                     auto* lightning = o.AddComponent<Lightning>();
                     lightning->sortingOrder = kBoltOrder;
                     lightning->sortingLayer = kEffectLayer;
                   }});
  // A destroyed chip's flash and crumbs; the chip tints both with its own colour.
  items.push_back({"ChipBurst", "effects", [](GameObject& o) {
                     static const auto flash =
                         ClipBuilder("ChipFlash")
                             .Scale("Flash", {{0, 0.5f}, {0.22f, 1.5f}}, Interpolation::Smooth)
                             .Curve("Flash", AnimatedProperty::ColorA, {{0, 0.9f}, {0.22f, 0}})
                             .Build();
                     // The burst's general settings are replaced below with shorter, smaller ones.
                     // The fastest crumb, at 2.8 units a second for 0.45 s, covers about 1.26
                     // units before gravity, just under two cells.
                     ParticleSystem* crumbs =
                         AddParticleBurst(o, Color::White(), Color::White(), 16, kEffectOrder);
                     crumbs->startLifetime = {0.25f, 0.45f};
                     crumbs->startSpeed = {1.4f, 2.8f};
                     crumbs->startSize = {0.09f, 0.18f};
                     crumbs->gravity = {0, -3};
                     AddRay(o, "Flash", "particle", 0, Color::White());
                     auto* anim = o.AddComponent<Animation>();
                     anim->AddClip(flash);
                     anim->playAutomatically = true;
                   }});
  // The clips above and the spoon's strike request this template by its name, so renaming it means
  // changing their events too.
  items.push_back({"BombSparks", "effects", [=](GameObject& o) {
                     AddParticleBurst(o, warm, Color{1, 0.4f, 0.2f, 1}, 24, kEffectOrder);
                   }});
  items.push_back({"RainbowSparks", "effects", [](GameObject& o) {
                     // Reads the chip palette when the effect is built; the palette needs at least
                     // three entries.
                     AddParticleBurst(o, Chip::colors[0], Chip::colors[2], 32, kEffectOrder);
                   }});
  return items;
}
