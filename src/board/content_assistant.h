#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

// Builds a fresh object from a template: adds its components, children and settings.
using TemplateFactory = std::function<void(GameObject& object)>;

// One registered template.
struct ContentAssistantItem {
  std::string name;
  std::string category;  // a grouping label for the people preparing content
  TemplateFactory item;
};

// Asking for a template that was never registered.
class UnknownTemplate : public std::runtime_error {
 public:
  explicit UnknownTemplate(const std::string& name)
      : std::runtime_error("unknown template \"" + name + "\""), name(name) {}
  std::string name;
};

// The registry of templates: everything the game makes while running is a
// fresh copy of a named template.
class ContentAssistant : public Component {
 public:
  static inline ContentAssistant* main = nullptr;

  explicit ContentAssistant(std::vector<ContentAssistantItem> items = {})
      : cItems(std::move(items)) {}

  std::vector<ContentAssistantItem> cItems;
  std::map<std::string, const ContentAssistantItem*> content;
  Ref<GameObject> zObj;   // the instance made last
  Ref<GameObject> stack;  // the container "Stack"

  void Awake() override;
  void OnDestroy() override;

  // A new instance of template `key`, at the template's own position and rotation.
  GameObject* GetItem(const std::string& key);
  GameObject* GetItem(const std::string& key, Vector3 position);
  GameObject* GetItem(const std::string& key, Vector3 position, float rotation);
  // The new instance's component T (nullptr when it has none).
  template <class T>
  T* GetItem(const std::string& key) {
    return GetItem(key)->GetComponent<T>();
  }
  template <class T>
  T* GetItem(const std::string& key, Vector3 position) {
    return GetItem(key, position)->GetComponent<T>();
  }
  bool Has(const std::string& key) const { return content.count(key) > 0; }
};
