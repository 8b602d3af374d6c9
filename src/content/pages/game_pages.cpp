#include "content/pages/game_pages.h"

#include "content/level_map_scene.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "screens/ui_assistant.h"

UIAssistant* BuildGamePages(Scene& scene, int levelCount) {
  GameObject* root = scene.CreateGameObject("UI");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortOrder = 10;
  // Pages are made for a 1080 x 1920 portrait screen; any other shows all of it, centred.
  canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
  auto* ui = root->AddComponent<UIAssistant>();
  PageBuilder b(scene, root, *ui);
  // The order matters: it is the order of the panels on the canvas and of the pages.
  CPanel* levelList = BuildLevelListPage(b, BuildLevelMap(scene, levelCount));
  BuildLevelSelectedPopupPage(b, levelList);
  BuildNotEnoughLivesPage(b, levelList);
  BuildRateItPage(b, levelList);
  CPanel* clock = BuildGameClock(b);
  BuildLoadingPage(b, clock);
  CPanel* field = BuildFieldPage(b, clock);
  BuildPausePage(b, field);
  BuildNoMoreMovesPage(b, field);
  BuildTargetIsReachedPage(b, field, clock);
  CPanel* won = BuildYouWinPage(b);
  BuildYouWinBestScorePage(b, won);
  BuildYouLosePage(b);
  BuildBoosterCutPage(b, field, clock);
  BuildBoosterFingerPage(b, field, clock);
  BuildBoosterSwitchPage(b, field, clock);
  BuildStorePage(b);
  return ui;
}
