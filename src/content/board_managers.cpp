/*
 * Joins the template lists and creates the managers of the board, returning plain pointers to
 * them. The list must be complete before ContentAssistant is added, because it is moved in there
 * as a whole. The session is filled while switched off, and the camera is made before the control
 * manager that is given it.
 */
#include "content/board_managers.h"

#include "board/field_assistant.h"
#include "content/tables/session_configuration.h"
#include "content/templates/board_templates.h"
#include "content/templates/booster_templates.h"
#include "content/templates/effect_templates.h"
#include "content/templates/map_templates.h"
#include "content/templates/obstacle_templates.h"
#include "content/templates/powerup_templates.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "screens/camera_backdrop.h"
#include "screens/game_camera.h"
#include "session/animation_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"

BoardManagers BuildBoardManagers(Scene& scene, std::vector<ContentAssistantItem> templates) {
  BoardManagers managers;
  std::vector<ContentAssistantItem> items = BoardTemplates();
  for (auto& item : PowerupTemplates()) items.push_back(std::move(item));
  for (auto& item : EffectTemplates()) items.push_back(std::move(item));
  for (auto& item : ObstacleTemplates()) items.push_back(std::move(item));
  for (auto& item : MapTemplates()) items.push_back(std::move(item));
  for (auto& item : BoosterTemplates()) items.push_back(std::move(item));
  // A template given here replaces the game's own of the same name.
  for (auto& item : templates) {
    // Erasing before the push means the last template of a name wins, even when two in `templates`
    // share it. The name has to be compared before the item is moved from. The game's own lists
    // above are joined without such a check.
    std::erase_if(items, [&](const ContentAssistantItem& own) { return own.name == item.name; });
    items.push_back(std::move(item));
  }
  managers.content =
      scene.CreateGameObject("ContentAssistant")->AddComponent<ContentAssistant>(std::move(items));
  // The session's tables are settings of its object, in place before it wakes.
  GameObject* session = scene.CreateGameObject("SessionAssistant", nullptr, false);
  managers.session = session->AddComponent<SessionAssistant>();
  ConfigureSession(*managers.session);
  session->SetActive(true);
  managers.field = scene.CreateGameObject("FieldAssistant")->AddComponent<FieldAssistant>();
  managers.animation =
      scene.CreateGameObject("AnimationAssistant")->AddComponent<AnimationAssistant>();
  GameObject* camera = scene.CreateGameObject("GameCamera");
  managers.view = camera->AddComponent<Camera>();
  managers.view->isMainCamera = true;
  managers.camera = camera->AddComponent<GameCamera>();
  // A child of the camera's object, so the backdrop moves along with the camera.
  GameObject* backdrop = scene.CreateGameObject("Backdrop", camera);
  backdrop->AddComponent<SpriteRenderer>()->sprite = "backdrop";
  backdrop->AddComponent<CameraBackdrop>();
  managers.control = scene.CreateGameObject("ControlAssistant")->AddComponent<ControlAssistant>();
  // Set after the component joins an active object, so unlike the session's tables it is not in
  // place yet when the component wakes.
  managers.control->controlCamera = managers.view;
  return managers;
}
