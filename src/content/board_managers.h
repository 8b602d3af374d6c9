#pragma once

#include <vector>

#include "board/content_assistant.h"

class AnimationAssistant;
class Camera;
class ControlAssistant;
class FieldAssistant;
class GameCamera;
class Scene;
class SessionAssistant;

// The managers the board needs, each on its own object of the game scene.
struct BoardManagers {
  ContentAssistant* content = nullptr;
  SessionAssistant* session = nullptr;
  FieldAssistant* field = nullptr;
  AnimationAssistant* animation = nullptr;
  GameCamera* camera = nullptr;
  Camera* view = nullptr;  // the board camera, on the GameCamera's object
  ControlAssistant* control = nullptr;
};

// Creates the board's managers; `templates` are registered besides the game's own and
// replace those of the same name.
BoardManagers BuildBoardManagers(Scene& scene, std::vector<ContentAssistantItem> templates = {});
