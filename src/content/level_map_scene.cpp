#include "content/level_map_scene.h"

#include "content/templates/map_templates.h"
#include "map/field_background.h"
#include "map/level_map.h"
#include "map/service_assistant.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "screens/game_camera.h"

namespace {
// The map's world lies far above the board's, so neither camera sees the other's.
constexpr Vector3 kMapOrigin{0, 1000, 0};
// Past the road's ends.
constexpr Color kMapSky{0.42f, 0.7f, 0.52f, 1};
// The board's background is dimmed so the chips stand out.
constexpr Color kBoardBackgroundTint{0.5f, 0.5f, 0.58f, 1};
}  // namespace

GameObject* BuildLevelMap(Scene& scene, int levelCount) {
  GameObject* object = scene.CreateGameObject("LevelMap", nullptr, false);
  auto* map = object->AddComponent<LevelMap>();
  map->locations = MapLocations(levelCount);
  GameObject* content = scene.CreateGameObject("MapContent", object);
  content->transform().localPosition = kMapOrigin;
  map->content = content;
  GameObject* eye = scene.CreateGameObject("MapCamera", object);
  eye->transform().localPosition = {kMapOrigin.x, kMapOrigin.y, -10};
  auto* camera = eye->AddComponent<Camera>();
  camera->depth = 1;  // over the board camera while the map shows
  camera->backgroundColor = kMapSky;
  map->mapCamera = camera;

  if (GameCamera* board = GameCamera::main) {
    GameObject* back = scene.CreateGameObject("FieldBackground");
    auto* picture = back->AddComponent<SpriteRenderer>();
    picture->size = {10.24f, 16};
    picture->sortingOrder = -1000;
    picture->SetColor(kBoardBackgroundTint);
    picture->SetEnabled(false);  // until a level is chosen from the map
    auto* background = back->AddComponent<FieldBackground>();
    background->view = board->cam;
  }
  scene.CreateGameObject("ServiceAssistant")->AddComponent<ServiceAssistant>();
  return object;
}
