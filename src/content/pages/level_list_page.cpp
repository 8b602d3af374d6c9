#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/pages/shows_with_panel.h"
#include "platform/game_object.h"
#include "screens/c_panel.h"
#include "sound/procedural_music.h"

CPanel* BuildLevelListPage(PageBuilder& b, GameObject* levelMap) {
  // Clear, so the map drawn by its own camera shows through and takes the pointer.
  CPanel* levelList = b.Panel("LevelListPanel", Color{0, 0, 0, 0});
  levelList->gameObject()->AddComponent<ShowsWithPanel>(levelMap);
  // The top of the panel is kept for the header of lives and seeds.
  // The map has a tune of its own; the pages without one keep what plays.
  b.AddPage("LevelList", {levelList}, true, ProceduralMusic::kMapTheme);
  return levelList;
}
