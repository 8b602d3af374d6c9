#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Template names are looked up as they are written at the call, with no string made for it.
struct TemplateNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The registry of templates: everything the game makes while running is a
// fresh copy of a named template.
class ContentAssistant : public Component {
 public:
  static inline ContentAssistant* main = nullptr;

  explicit ContentAssistant(std::vector<ContentAssistantItem> items = {})
      : cItems(std::move(items)) {}

  std::vector<ContentAssistantItem> cItems;
  std::unordered_map<std::string, const ContentAssistantItem*, TemplateNameHash, std::equal_to<>>
      content;
  Ref<GameObject> zObj;   // the instance made last
  Ref<GameObject> stack;  // the container "Stack"

  void Awake() override;
  void OnDestroy() override;

  // A new instance of template `key`, at the template's own position and rotation.
  GameObject* GetItem(std::string_view key);
  GameObject* GetItem(std::string_view key, Vector3 position);
  GameObject* GetItem(std::string_view key, Vector3 position, float rotation);
  // The new instance's component T (nullptr when it has none).
  template <class T>
  T* GetItem(std::string_view key) {
    return GetItem(key)->GetComponent<T>();
  }
  template <class T>
  T* GetItem(std::string_view key, Vector3 position) {
    return GetItem(key, position)->GetComponent<T>();
  }
  bool Has(std::string_view key) const { return content.find(key) != content.end(); }
};
