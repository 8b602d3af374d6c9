/*
 * Builds the level map's scenery pieces, its end signs and its level buttons, and lays out the
 * sequence of pieces for a number of levels. For each theme there is a plain piece, an entry piece
 * and an end piece, all assembled by one function from a picture, two connectors and a group of
 * button slots. The layout refers to those templates only by name, so both sides have to spell the
 * names alike. Theme numbers index the art's name table and serve for pictures and templates.
 */
#include "content/templates/map_templates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "art/map_art.h"
#include "art/map_road.h"
#include "map/level_button.h"
#include "map/map_location.h"
#include "map/score_star_from_memory.h"
#include "platform/animation.h"
#include "platform/box_collider_2d.h"
#include "platform/clip_builder.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text_mesh.h"

namespace {

// Drawing order on the map: the scenery, the glow of the current level, the buttons, their text.
constexpr int kSceneryOrder = 0;
constexpr int kMarkerOrder = 5;
constexpr int kButtonOrder = 10;
constexpr int kButtonTextOrder = 12;
constexpr float kButtonSize = 1.3f;
// A stretch of scenery lasts this many pieces.
constexpr int kPiecesPerTheme = 2;

SpriteRenderer* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite,
                          Vector2 at, Vector2 size, int order) {
  GameObject* object = parent.scene().CreateGameObject(name, &parent);
  object->transform().localPosition = {at.x, at.y, 0};
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

TextMesh* AddText(GameObject& parent, const std::string& name, const std::string& text, Vector2 at,
                  float height, int order) {
  GameObject* object = parent.scene().CreateGameObject(name, &parent);
  object->transform().localPosition = {at.x, at.y, 0};
  auto* mesh = object->AddComponent<TextMesh>();
  mesh->text = text;
  mesh->fontSize = 10;
  mesh->characterSize = height;
  mesh->sortingOrder = order;
  return mesh;
}

std::string ThemeName(int theme) {
  // No range check here: `theme` has to be from 0 to kThemeCount - 1, which both callers' loops
  // and the modulo in MapLocations ensure.
  return std::string(MapArt::kThemeNames[theme]);
}

// The template of a piece of `theme`; the entry piece opens its stretch.
std::string ThemeTemplate(int theme, bool entry) {
  return "MapLocation_" + ThemeName(theme) + (entry ? "_entry" : "");
}

// A stretch of road `length` high with its picture, joints and `slots` button slots.
void BuildPiece(GameObject& o, int theme, bool entry, float length, int slots) {
  auto* piece = o.AddComponent<MapLocation>();
  const std::string picture = "map_piece_" + ThemeName(theme) + (entry ? "_entry" : "");
  // An entry piece also gets its theme's plain picture name here; only the scenery sprite uses the
  // "_entry" one.
  piece->background = "map_piece_" + ThemeName(theme);
  AddSprite(o, "Scenery", picture, {0, MapRoad::kPieceHeight * 0.5f},
            {MapRoad::kPieceWidth, MapRoad::kPieceHeight}, kSceneryOrder);
  GameObject* previous = o.scene().CreateGameObject("PreviousConnector", &o);
  GameObject* next = o.scene().CreateGameObject("NextConnector", &o);
  // `length` moves only this connector, while the picture keeps its full height. An end piece of
  // half length therefore still shows a whole picture, reaching beyond its connector.
  next->transform().localPosition = {0, length, 0};
  piece->previousLocationConnector = previous;
  piece->nextLocationConnector = next;
  GameObject* buttons = o.scene().CreateGameObject("Buttons", &o);
  for (int j = 0; j < slots; ++j) {
    GameObject* slot = o.scene().CreateGameObject("Slot_" + std::to_string(j), buttons);
    const Vector2 at = MapRoad::SlotPosition(j);
    slot->transform().localPosition = {at.x, at.y, 0};
  }
}

void AddEndSign(GameObject& o) {
  SpriteRenderer* sign = AddSprite(o, "Sign", "map_sign", {0, 4.2f}, {3.6f, 1.92f}, kButtonOrder);
  const Color ink{0.36f, 0.2f, 0.12f, 1};
  // Both lines are children of the sign, so their positions are relative to it: this one lies at
  // 4.2 + 0.42 = 4.62 above the piece's origin.
  AddText(*sign->gameObject(), "SignText", "More levels", {0, 0.42f}, 0.4f, kButtonTextOrder)
      ->SetColor(ink);
  AddText(*sign->gameObject(), "SignText2", "coming soon", {0, -0.05f}, 0.4f, kButtonTextOrder)
      ->SetColor(ink);
}

void BuildLevelButton(GameObject& o) {
  // The glow turns 90 degrees and then starts again from 0, which goes unnoticed only if its
  // picture looks the same after a quarter turn.
  static const auto current =
      ClipBuilder("LevelButtonCurrent")
          .Scale("BG", {{0, 1}, {0.5f, 1.12f}, {1, 1}}, Interpolation::Smooth)
          .Curve("Current", AnimatedProperty::Rotation, {{0, 0}, {1, 90}})
          .Wrap(WrapMode::Loop)
          .Build();
  // A refusal: the padlock shakes its head.
  static const auto locked = ClipBuilder("LevelButtonLocked")
                                 .Curve("BG", AnimatedProperty::Rotation,
                                        {{0, 0}, {0.06f, 14}, {0.18f, -12}, {0.3f, 7}, {0.4f, 0}})
                                 .Build();
  o.AddComponent<BoxCollider2D>()->size = {kButtonSize, kButtonSize};
  SpriteRenderer* marker = AddSprite(o, "Current", "map_current", {0, 0},
                                     {kButtonSize * 1.7f, kButtonSize * 1.7f}, kMarkerOrder);
  // The glow starts hidden; its clip only turns it and does not switch it on.
  marker->gameObject()->SetActive(false);
  SpriteRenderer* face =
      AddSprite(o, "BG", "map_button_locked", {0, 0}, {kButtonSize, kButtonSize}, kButtonOrder);
  // As a child of the face, the number swells and shakes with it, while the stars below hang on
  // the button itself and keep still.
  TextMesh* number = AddText(*face->gameObject(), "Number", "", {0, 0.04f}, 0.5f, kButtonTextOrder);
  SpriteRenderer* stars =
      AddSprite(o, "Stars", "", {0, -kButtonSize * 0.52f}, {1.2f, 0.45f}, kButtonTextOrder);
  auto* memory = stars->gameObject()->AddComponent<ScoreStarFromMemory>();
  auto* anim = o.AddComponent<Animation>();
  anim->updateMode = Animation::UpdateMode::RealTime;
  anim->AddClip(current);
  anim->AddClip(locked);
  auto* button = o.AddComponent<LevelButton>();
  button->stars = memory;
  button->level_number = number;
  button->background = face;
  button->locked_sprite = "map_button_locked";
  for (int f = 0; f < MapArt::kButtonFaceCount; ++f) {
    // The two lists are read as pairs by index, so the art's face names have to follow the numeric
    // order of FieldTarget.
    button->targets.push_back(static_cast<FieldTarget>(f));
    button->sprites.push_back("map_button_" + std::string(MapArt::kButtonFaceNames[f]));
  }
}

}  // namespace

std::vector<ContentAssistantItem> MapTemplates() {
  std::vector<ContentAssistantItem> items;
  items.push_back({"LevelButton", "map", BuildLevelButton});
  for (int theme = 0; theme < MapArt::kThemeCount; ++theme) {
    // Theme 0 needs an entry piece too: the road starts with its plain one, but a long road comes
    // round to that theme again.
    for (bool entry : {false, true})
      items.push_back({ThemeTemplate(theme, entry), "map", [theme, entry](GameObject& o) {
                         BuildPiece(o, theme, entry, MapRoad::kPieceHeight,
                                    MapRoad::kLevelsPerPiece);
                       }});
    // The road's end in this country: half a piece of road up to a sign, and no level slots.
    items.push_back({"MapLocation_End_" + ThemeName(theme), "map", [theme](GameObject& o) {
                       BuildPiece(o, theme, false, MapRoad::kPieceHeight * 0.5f, 0);
                       AddEndSign(o);
                     }});
  }
  return items;
}

std::vector<MapLocationEntry> MapLocations(int levelCount) {
  std::vector<MapLocationEntry> road;
  // Rounds up to whole pieces: with ten levels a piece, 25 levels give (25 + 9) / 10 = 3. Zero or
  // a negative count gives none, leaving just the end piece.
  const int pieces =
      (std::max(0, levelCount) + MapRoad::kLevelsPerPiece - 1) / MapRoad::kLevelsPerPiece;
  auto themeOf = [](int piece) { return (piece / kPiecesPerTheme) % MapArt::kThemeCount; };
  for (int i = 0; i < pieces; ++i) {
    // The first piece is never an entry. With two pieces to a theme and at least two themes,
    // pieces 0 to 2 have themes 0, 0 and 1, so piece 2 is an entry.
    const bool entry = i > 0 && themeOf(i) != themeOf(i - 1);
    road.push_back({ThemeTemplate(themeOf(i), entry), MapRoad::kLevelsPerPiece});
  }
  // The end keeps the theme of the last piece, or theme 0 when there are no pieces, and offers no
  // level slots.
  road.push_back({"MapLocation_End_" + ThemeName(themeOf(std::max(0, pieces - 1))), 0});
  return road;
}
