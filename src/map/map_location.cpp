/*
 * Keeps the chain of road pieces going around the view. On start a piece registers with the map,
 * tests its two joints against the screen band and fills its slots with buttons. The same joint
 * test, run again after a move, either removes the piece or asks the map for a neighbour that is
 * not linked yet.
 */
#include "map/map_location.h"

#include "board/content_assistant.h"
#include "board/level.h"
#include "map/field_background.h"
#include "map/level_button.h"
#include "map/level_map.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "screens/ui_assistant.h"

void MapLocation::Start() {
  LevelMap* map = LevelMap::main;
  if (!map || gameObject()->destroyRequested()) return;
  map->AddLocation(this);
  OnPositionChanged();
  CreateButtons();
}

int MapLocation::GetLevelCount() const {
  Transform* buttons = transform().Find("Buttons");
  return buttons ? buttons->childCount() : 0;
}

void MapLocation::ApplyBackground() {
  // The name goes in before the resize event fires, so its listeners already find the new
  // background.
  FieldBackground::background = background;
  UIAssistant::onScreenResize.Invoke();
}

void MapLocation::OnPositionChanged() {
  LevelMap* map = LevelMap::main;
  if (!map || gameObject()->destroyRequested()) return;
  const int a = map->IsVisible(previousLocationConnector.get());
  const int b = map->IsVisible(nextLocationConnector.get());
  // Both joints must lie off the same side. Results 1 and -1 mean the piece spans the whole band,
  // so it stays.
  if (a == b && a != 0) {
    map->RemoveLocation(this);
    gameObject()->scene().Destroy(gameObject());
    return;
  }
  // The link check keeps later moves from asking for the same neighbour again.
  if (b == 0 && !nextLocation) nextLocation = map->ShowNextLocation(this);
  if (a == 0 && !previousLocation) previousLocation = map->ShowPreviuosLocation(this);
}

void MapLocation::CreateButtons() {
  Transform* buttons = transform().Find("Buttons");
  if (!buttons) {
    Log::Info("I can't find Buttons folder");
    return;
  }
  // With 20 levels on the pieces below, the first slot gets level 21 and slot j = 2 gets level 23.
  const int first = LevelMap::main->locationLevelNumber[static_cast<size_t>(number)] + 1;
  for (int j = 0; j < GetLevelCount(); ++j) {
    Transform* slot = buttons->GetChild(j);
    if (!slot) break;
    const int level = first + j;
    // The first number without a level ends the row, leaving the remaining slots empty.
    if (!Level::all.count(level) || !ContentAssistant::main) break;
    GameObject* object = ContentAssistant::main->GetItem("LevelButton");
    object->SetParent(slot->gameObject(), false);
    object->transform().localPosition = {0, 0, 0};
    auto* button = object->GetComponent<LevelButton>();
    if (!button) continue;
    button->level = level;
    button->Initialize();
  }
}
