/*
 * Indexes the templates by name, then builds each requested object by running its factory. Awake
 * has to come before GetItem, which searches the index that Awake fills. The overloads with a
 * position or rotation build on the plain one, so they move an object that is already active.
 */
#include "board/content_assistant.h"

#include "platform/log.h"
#include "platform/scene.h"

void ContentAssistant::Awake() {
  main = this;
  content.clear();
  for (const auto& item : cItems) {
    // The index points into cItems, so that vector must not change after Awake: growing it could
    // move the elements away from these pointers.
    if (!content.emplace(item.name, &item).second)
      throw std::invalid_argument("template \"" + item.name + "\" is registered twice");
  }
  stack = gameObject()->scene().CreateGameObject("Stack", gameObject());
}

void ContentAssistant::OnDestroy() {
  if (main == this) main = nullptr;
}

GameObject* ContentAssistant::GetItem(std::string_view key) {
  auto it = content.find(key);
  if (it == content.end()) {
    Log::Error("ContentAssistant: unknown template \"" + std::string(key) + "\"");
    throw UnknownTemplate(std::string(key));
  }
  // Built inactive so every component exists before any Awake runs.
  GameObject* object = gameObject()->scene().CreateGameObject(std::string(key), nullptr, false);
  it->second->item(*object);
  object->SetActive(true);
  zObj = object;
  return object;
}

GameObject* ContentAssistant::GetItem(std::string_view key, Vector3 position) {
  GameObject* object = GetItem(key);
  object->transform().SetPosition(position);
  return object;
}

GameObject* ContentAssistant::GetItem(std::string_view key, Vector3 position, float rotation) {
  GameObject* object = GetItem(key, position);
  object->transform().SetRotation(rotation);
  return object;
}
