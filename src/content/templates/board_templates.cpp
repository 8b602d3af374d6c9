#include "content/templates/board_templates.h"

#include <string>

#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "chips/slot_gravity.h"
#include "chips/slot_teleport.h"
#include "chips/stone_chip.h"
#include "chips/sugar_chip.h"
#include "content/templates/board_layers.h"
#include "content/templates/timed_destroy.h"
#include "platform/animation.h"
#include "platform/box_collider_2d.h"
#include "platform/clip_builder.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text_mesh.h"
#include "session/score_bubble.h"

namespace {

// Cells are 0.7 world units apart.
constexpr float kCell = 0.7f;

SpriteRenderer* AddSprite(GameObject& object, const std::string& sprite, Vector2 size, int order) {
  auto* renderer = object.AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

// Drawing orders on the board: cells, markers, walls, chips, score bubbles.
enum Order { kSlotOrder = 0, kMarkerOrder = 1, kWallOrder = 5, kChipOrder = 10, kBubbleOrder = 30 };

// The clips every chip plays: shrinking out when destroyed, and the hint's pulse.
void AddChipClips(GameObject& object) {
  static const auto minimizing =
      ClipBuilder("Minimizing").Scale({{0, 1}, {0.25f, 0}}, Interpolation::Smooth).Build();
  static const auto flashing = ClipBuilder("Flashing")
                                   .Scale({{0, 1}, {0.3f, 1.15f}, {0.6f, 1}}, Interpolation::Smooth)
                                   .Wrap(WrapMode::Loop)
                                   .Build();
  auto* anim = object.AddComponent<Animation>();
  anim->AddClip(minimizing);
  anim->AddClip(flashing);
}

}  // namespace

Chip* AddChip(GameObject& object, const std::string& sprite, int id, int powerId) {
  if (!sprite.empty())
    AddSprite(object, sprite, {kCell * 0.9f, kCell * 0.9f}, kChipOrder)->sortingLayerName =
        kChipLayer;
  AddChipClips(object);
  auto* chip = object.AddComponent<Chip>();
  chip->id = id;
  chip->powerId = powerId;
  return chip;
}

std::vector<ContentAssistantItem> BoardTemplates() {
  std::vector<ContentAssistantItem> items;
  items.push_back({"SlotEmpty", "board", [](GameObject& o) {
                     AddSprite(o, "slot", {kCell, kCell}, kSlotOrder);
                     o.AddComponent<Slot>()->gravity = true;
                     // The cell the player presses on; as wide as the board's cell pitch.
                     o.AddComponent<BoxCollider2D>()->size = {0.7f, 0.7f};
                     o.AddComponent<SlotForChip>();
                     o.AddComponent<SlotGravity>();
                     o.AddComponent<SlotTeleport>();
                   }});
  for (int id = 0; id < static_cast<int>(Chip::chipTypes.size()); ++id) {
    // The picture's name spelt out once, not for every chip made.
    items.push_back({"SimpleChip" + std::string(Chip::chipTypes[id]), "chips",
                     [id, sprite = "chip_" + std::string(Chip::chipTypes[id])](GameObject& o) {
                       AddChip(o, sprite, id, 0);
                       o.AddComponent<SimpleChip>();
                     }});
  }
  items.push_back({"Stone", "chips", [](GameObject& o) {
                     AddChip(o, "stone", -1, 0);
                     o.AddComponent<StoneChip>();
                   }});
  items.push_back({"Sugar", "chips", [](GameObject& o) {
                     AddChip(o, "sugar_drop", -1, 0)->destroyable = false;
                     o.AddComponent<SugarChip>();
                   }});
  // Markers on the cells' edges, drawn over the chips so they are never hidden.
  for (auto [name, sprite] :
       {std::pair{"SugarDrop", "sugar_collector"}, std::pair{"GeneratorMark", "generator"},
        std::pair{"TeleportIn", "teleport_in"}, std::pair{"TeleportOut", "teleport_out"}})
    items.push_back(
        {name, "board", [sprite = std::string(sprite)](GameObject& o) {
           AddSprite(o, sprite, {kCell, kCell}, kMarkerOrder)->sortingLayerName = kEffectLayer;
         }});
  // Upright; turned a quarter for the walls above and below a cell.
  items.push_back({"Wall", "board", [](GameObject& o) {
                     AddSprite(o, "wall_v", {kCell * 0.18f, kCell}, kWallOrder);
                   }});
  items.push_back({"ScoreBubble", "effects", [](GameObject& o) {
                     // Rises and fades out, then the bubble goes.
                     static const auto rise =
                         ClipBuilder("ScoreBubble")
                             .Curve("Text", AnimatedProperty::PositionY, {{0, 0}, {1, 0.6f}})
                             .Curve("Text", AnimatedProperty::ColorA, {{0.5f, 1}, {1, 0}})
                             .Build();
                     GameObject* number = o.scene().CreateGameObject("Text", &o);
                     auto* text = number->AddComponent<TextMesh>();
                     // A line over half a cell high, readable over the chips.
                     text->characterSize = 0.42f;
                     text->sortingOrder = kBubbleOrder;
                     text->sortingLayerName = kEffectLayer;
                     // A dark outline under it: four copies a little off each way.
                     for (Vector2 off : {Vector2{0.022f, 0}, Vector2{-0.022f, 0},
                                         Vector2{0, 0.022f}, Vector2{0, -0.022f}}) {
                       GameObject* edge = o.scene().CreateGameObject("Outline", number);
                       edge->transform().localPosition = {off.x, off.y, 0};
                       auto* copy = edge->AddComponent<TextMesh>();
                       copy->characterSize = text->characterSize;
                       copy->sortingOrder = kBubbleOrder - 1;
                       copy->sortingLayerName = kEffectLayer;
                       copy->SetColor({0.12f, 0.06f, 0.16f, 1});
                     }
                     o.AddComponent<Animation>()->AddClip(rise);
                     o.AddComponent<ScoreBubble>();
                   }});
  items.push_back(
      {"StoneCrush", "effects", [](GameObject& o) { o.AddComponent<TimedDestroy>(0.5f); }});
  return items;
}
