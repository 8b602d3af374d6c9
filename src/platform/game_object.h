#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/transform.h"

class Component;
class Scene;

// A named object of the scene with a transform, children and an ordered list
// of components. Made by the scene (or a template factory), never by new.
class GameObject : public Object {
 public:
  // std::string name: declared last, behind what the draw walk reads.

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  // The object's own switch.
  bool activeSelf() const { return activeSelf_; }
  // Active itself and all its parents.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake/OnEnable below it; deactivating runs OnDisable and ends its routines.
  void SetActive(bool active);
  // True once Destroy was asked for (the object still works until the frame ends).
  bool destroyRequested() const { return destroyRequested_; }

  // Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // A class that does not override a per-frame hook names the base's own.
    raw->wantsUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    raw->wantsLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    Attach(std::move(component), ClassNumber<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T* t) { found.push_back(t); });
    return found;
  }
  // Calls `visit` with each component of type T not being destroyed, in order,
  // without making a list (a fade does this every frame).
  template <class T, class Visit>
  void ForEachComponent(Visit visit) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) visit(t);
  }
  // Components of this object and its descendants, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component not being destroyed with one of the UIKind `kinds`, or nullptr.
  Component* FirstOfUIKind(unsigned char kinds) const {
    for (const auto& c : components_)
      if ((c->uiKind_ & kinds) && !c->destroyRequested_) return c.get();
    return nullptr;
  }
  bool HasUIKind(unsigned char kinds) const { return FirstOfUIKind(kinds) != nullptr; }
  // Changes whenever a component is added, switched on or off, leaves or is
  // going to, or a child is added, leaves or is switched on or off: what the
  // interface layout would otherwise have to look at again every frame.
  unsigned structureVersion() const { return structureVersion_; }

  // Offers `name` to every component in order; returns true when one answered.
  bool SendMessage(std::string_view name) const;

  // The first active object of the current scene with this name.
  static GameObject* Find(std::string_view name);
  // A new active object in the current scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

 private:
  friend class Scene;
  friend class Component;
  GameObject(Scene* scene, std::string name);

  // A number for each component class, handed out on its first AddComponent:
  // the scene finds what it knows of the class by it, with no type name hashed.
  static size_t NextClassNumber();
  template <class T>
  static size_t ClassNumber() {
    static const size_t number = NextClassNumber();
    return number;
  }
  void Attach(std::unique_ptr<Component> component, size_t classNumber);
  void RemoveChild(GameObject* child);
  void RefreshHierarchy(bool parentActive, std::vector<GameObject*>& enabled,
                        std::vector<GameObject*>& disabled);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) found.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren<T>(found, includeInactive);
  }

  // First, in the base's spare bytes beside the transform: the layout reads
  // both of every object it checks.
  unsigned structureVersion_ = 0;
  // The parent link, then the transform's kept world map with what it was
  // made from: what the draw walk reads of every drawn object, in two lines.
  GameObject* parent_ = nullptr;
  Transform transform_;
  Scene* scene_;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  size_t sceneSlot_ = 0;  // index in the scene's object list

 public:
  std::string name;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
