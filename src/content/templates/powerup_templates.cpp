/*
 * Builds the list of power-up templates, each a name, the "powerups" group and a function that
 * equips a given object. Those functions run later than this code and follow one order: AddChip
 * first, then the clips, then the component with the power-up's behaviour. The animation clips are
 * shared by all objects made from the templates, while components are added to each object
 * separately.
 */
#include "content/templates/powerup_templates.h"

#include <memory>
#include <string>

#include "chips/chip.h"
#include "content/templates/board_layers.h"
#include "content/templates/board_templates.h"
#include "content/templates/effect_spawner.h"
#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "powerups/color_bomb.h"
#include "powerups/cross_bomb.h"
#include "powerups/ladybird.h"
#include "powerups/rainbow_heart.h"
#include "powerups/simple_bomb.h"

namespace {

// Drawing order on the board: with the chips.
constexpr int kChipOrder = 10;

using Clip = std::shared_ptr<const AnimationClip>;

// Swells, then bursts into `sparks` and shrinks away.
Clip Burst(const std::string& name, float swell, float length, const std::string& sparks) {
  // The peak and the sparks share one moment, 40% of the way through: with a length of 0.35 the
  // scale peaks at 0.14 s, the event fires there, and the scale reaches 0 at 0.35 s.
  return ClipBuilder(name)
      .Scale({{0, 1}, {length * 0.4f, swell}, {length, 0}}, Interpolation::Smooth)
      .Event(length * 0.4f, "SpawnEffect", sparks)
      .Build();
}

// The ladybird's picture, on the child that turns with its heading.
void AddHeading(GameObject& ladybird, Color tint = Color::White()) {
  GameObject* direction = ladybird.scene().CreateGameObject("Direction", &ladybird);
  auto* renderer = direction->AddComponent<SpriteRenderer>();
  renderer->sprite = "ladybird";
  renderer->size = {0.63f, 0.63f};
  renderer->sortingOrder = kChipOrder;
  renderer->sortingLayerName = kChipLayer;
  renderer->SetColor(tint);
}

// The object must already have an Animation component, which is why the templates call AddChip
// before this.
void AddClips(GameObject& object, std::initializer_list<Clip> clips) {
  auto* anim = object.GetComponent<Animation>();
  for (const Clip& clip : clips) anim->AddClip(clip);
  object.AddComponent<EffectSpawner>();
}

}  // namespace

std::vector<ContentAssistantItem> PowerupTemplates() {
  // Built once, on the first call. Being static, the clips outlive this function, so the template
  // functions below can use them without capturing them.
  static const Clip simpleBump = Burst("SimpleBump", 1.4f, 0.35f, "BombSparks");
  static const Clip crossBump = Burst("CrossBump", 1.25f, 0.3f, "BombSparks");
  // Written out because Burst would put the peak of a 0.5 s clip at 0.2 s; here the swell and the
  // sparks come at 0.3 s, during one full turn.
  static const Clip colorBump = ClipBuilder("ColorBump")
                                    .Curve(AnimatedProperty::Rotation, {{0, 0}, {0.5f, 360}})
                                    .Scale({{0, 1}, {0.3f, 1.3f}, {0.5f, 0}}, Interpolation::Smooth)
                                    .Event(0.3f, "SpawnEffect", "RainbowSparks")
                                    .Build();
  // Ends at 1.1 instead of 0, so the heart stays visible when the clip is over; the destroy clip
  // below is the one that shrinks it away.
  static const Clip heartCrush =
      ClipBuilder("RainbowHeartCrush")
          .Scale({{0, 1}, {0.2f, 1.25f}, {0.4f, 1.1f}}, Interpolation::Smooth)
          .Build();
  static const Clip heartDestroy = Burst("RainbowHeartDestroy", 1.3f, 0.3f, "RainbowSparks");
  // Returns to its normal size and fires no event, unlike the crush clip, which ends at 0.
  static const Clip ladybirdBump =
      ClipBuilder("LadybirdBump").Scale({{0, 1}, {0.15f, 1.3f}, {0.3f, 1}}).Build();
  static const Clip ladybirdCrush = Burst("LadybirdCrush", 1.5f, 0.3f, "BombSparks");

  std::vector<ContentAssistantItem> items;
  // `kind` and `sprite` are prefixes completed by a colour name; `powerId` goes to AddChip and
  // also selects the clips and the behaviour.
  struct Bomb {
    const char* kind;
    const char* sprite;
    int powerId;
  };
  for (const Bomb& bomb : {Bomb{"SimpleBomb", "bomb_", 1}, Bomb{"CrossBomb", "crossbomb_", 2},
                           Bomb{"ColorBomb", "colorbomb_", 3}}) {
    for (int id = 0; id < static_cast<int>(Chip::chipTypes.size()); ++id) {
      const std::string colour(Chip::chipTypes[id]);
      // Everything is captured by value, because the function runs after the loop variables are
      // gone.
      items.push_back({bomb.kind + colour, "powerups", [bomb, id, colour](GameObject& o) {
                         AddChip(o, bomb.sprite + colour, id, bomb.powerId);
                         // The last branch takes every id other than 1 and 2, so a new row in the
                         // bomb table needs its own branch here or it becomes a ColorBomb.
                         if (bomb.powerId == 1) {
                           AddClips(o, {simpleBump});
                           o.AddComponent<SimpleBomb>();
                         } else if (bomb.powerId == 2) {
                           AddClips(o, {crossBump});
                           o.AddComponent<CrossBomb>();
                         } else {
                           AddClips(o, {colorBump});
                           // The same id indexes Chip::chipTypes and Chip::colors, so the two
                           // tables must keep the same order.
                           o.AddComponent<ColorBomb>()->color = Chip::colors[id];
                         }
                       }});
    }
  }
  // The heart and the ladybird match every colour: a line through them sets them off.
  items.push_back({"RainbowHeart", "powerups", [](GameObject& o) {
                     AddChip(o, "rainbowheart", 10, 4);
                     AddClips(o, {heartCrush, heartDestroy});
                     o.AddComponent<RainbowHeart>();
                   }});
  items.push_back({"Ladybird", "powerups", [](GameObject& o) {
                     AddChip(o, "", 10, 5);
                     AddHeading(o);
                     AddClips(o, {ladybirdBump, ladybirdCrush});
                     o.AddComponent<Ladybird>();
                   }});
  // The start-up booster's ladybirds, one per colour: the same flight in a tinted coat.
  for (int id = 0; id < static_cast<int>(Chip::chipTypes.size()); ++id)
    items.push_back(
        {"Ladybird" + std::string(Chip::chipTypes[id]), "powerups", [id](GameObject& o) {
           AddChip(o, "", 10, 5);
           // Moves 45% of the way from white to the chip's colour: a channel that is 0 in the
           // chip's colour becomes 0.55, which keeps the coat pale.
           AddHeading(o, Color::Lerp(Color::White(), Chip::colors[id], 0.45f));
           AddClips(o, {ladybirdBump, ladybirdCrush});
           o.AddComponent<Ladybird>();
         }});
  return items;
}
