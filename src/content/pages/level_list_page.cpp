#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/pages/shows_with_panel.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "screens/c_panel.h"
#include "sound/procedural_music.h"

CPanel* BuildLevelListPage(PageBuilder& b, GameObject* levelMap) {
  // Clear, so the map drawn by its own camera shows through and takes the pointer.
  CPanel* levelList = b.Panel("LevelListPanel", Color{0, 0, 0, 0});
  levelList->gameObject()->AddComponent<ShowsWithPanel>(levelMap);
  // Over the map, so it stays readable on any screen shape.
  BuildLivesAndSeedsHeader(b, levelList->gameObject());
  PageBuilder::Pin(b.MuteButton(levelList->gameObject(), {-30, 30})->gameObject(), {1, 0});
  // The store, in the corner opposite the music button, so the map's middle stays free
  // for dragging; the header above shows the balance.
  GameObject* store = b.Button("StoreButton", levelList->gameObject(), {30, 30}, "Store", [] {
                         ShowPage("Store");
                       })->gameObject();
  PageBuilder::Pin(store, {0, 0});
  store->GetComponent<RectTransform>()->sizeDelta = {400, 150};
  b.Picture("StoreSeed", store, {-150, 0}, 90, "seed");
  // The map has a tune of its own; the pages without one keep what plays.
  b.AddPage("LevelList", {levelList}, true, ProceduralMusic::kMapTheme);
  return levelList;
}
