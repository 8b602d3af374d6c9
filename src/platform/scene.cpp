#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

Scene::~Scene() {
  TearDown();
}

void Scene::TearDown() {
  if (tornDown_) return;
  tornDown_ = true;
  // Roots go last-created first, so managers made first outlive the rest.
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o && !o->parent_) roots.push_back(o.get());
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) Tear(*it);
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  onTearDown.Invoke();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent, bool active) {
  auto object = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* raw = object.get();
  raw->sceneSlot_ = objects_.size();
  ++liveObjects_;
  raw->activeSelf_ = active;
  raw->parent_ = parent;
  raw->activeInHierarchy_ = active && (!parent || parent->activeInHierarchy_);
  if (parent) {
    parent->children_.push_back(raw);
    ++parent->structureVersion_;
  }
  objects_.push_back(std::move(object));
  return raw;
}

bool Scene::IsOfKind(Component* c, const KindIndex& kind) const {
  std::vector<signed char>& of = c->kinds_->of;
  if (of.size() <= kind.number) of.resize(kindOrder_.size(), -1);
  if (of[kind.number] < 0) of[kind.number] = kind.isOfKind(c) ? 1 : 0;
  return of[kind.number] != 0;
}

std::unordered_map<std::type_index, Scene::KindIndex>::iterator Scene::AddKind(
    std::type_index kind, bool (*isOfKind)(Component*)) const {
  auto it = kinds_.emplace(kind, KindIndex{isOfKind, kindOrder_.size(), {}}).first;
  KindIndex& index = it->second;
  kindOrder_.push_back(&index);
  for (Component* c : components_)
    if (c && IsOfKind(c, index)) index.items.push_back(c);
  return it;
}

void Scene::Register(Component* component) {
  component->sceneSlot_ = components_.size();
  components_.push_back(component);
  auto& kinds = classes_[typeid(*component)];
  if (!kinds) kinds = std::make_unique<ComponentKinds>();
  component->kinds_ = kinds.get();
  for (KindIndex* index : kindOrder_)
    if (IsOfKind(component, *index)) index->items.push_back(component);
  if (component->wantsUpdate_) {
    component->updateSlot_ = updaters_.size();
    updaters_.push_back(component);
  }
  if (component->wantsLateUpdate_) {
    component->lateUpdateSlot_ = lateUpdaters_.size();
    lateUpdaters_.push_back(component);
  }
  pendingStart_.emplace_back(component);
}

void Scene::ApplyActivation(const std::vector<GameObject*>& enabled,
                            const std::vector<GameObject*>& disabled) {
  if (!enabled.empty()) activated_ = true;
  for (GameObject* o : disabled) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->CallOnDisable();
    }
    engine_->routines().StopAllOn(o);
  }
  for (GameObject* o : enabled) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!o->activeInHierarchy_) break;  // a hook deactivated it again
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->destroyRequested_) c->CallOnEnable();
    }
  }
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  pendingDestroy_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  ++component->gameObject_->structureVersion_;
  pendingComponentDestroy_.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  Tear(object);
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy_ && o->name == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (const auto& o : objects_)
    if (o) all.push_back(o.get());
  return all;
}

void Scene::RunStarts() {
  // Start may create components; they wait for the next frame's phase.
  // The dormant come first, as they were added first.
  std::vector<Ref<Component>> pending;
  if (activated_) {
    activated_ = false;
    pending.swap(dormant_);
    pending.insert(pending.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.clear();
  } else {
    pending.swap(pendingStart_);
  }
  std::vector<Component*> later;
  for (const Ref<Component>& ref : pending) {
    Component* c = ref.get();
    if (!c || c->started_) continue;
    if (c->isActiveAndEnabled() && c->awoken_) {
      c->started_ = true;
      c->Start();
    } else {
      later.push_back(c);
    }
  }
  for (Component* c : later)
    if (c->IsAlive()) dormant_.emplace_back(c);
}

void Scene::RunUpdates() {
  RunFrameHook(updaters_, &Component::Update);
}

void Scene::RunLateUpdates() {
  RunFrameHook(lateUpdaters_, &Component::LateUpdate);
}

void Scene::RunFrameHook(const std::vector<Component*>& list, void (Component::*hook)()) {
  // Components added by a hook wait for the next frame; `list` may grow meanwhile.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) (c->*hook)();
  }
}

void Scene::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const {
  out.push_back(object);
  for (GameObject* child : object->children_) CollectSubtree(child, out);
}

void Scene::Tear(GameObject* object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->destroyRequested_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->destroyRequested_ = true;
      c->CallOnDisable();
    }
  }
  for (GameObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) c->OnDestroy();
    }
    engine_->routines().StopAllOn(o);
  }
  if (object->parent_) {
    auto& siblings = object->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    ++object->parent_->structureVersion_;
    object->parent_ = nullptr;
  }
  // Move the objects out of the scene; their memory goes at the end of the frame.
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) Unregister(c.get());
    o->MarkDead();
    graveyard_.push_back(std::move(objects_[o->sceneSlot_]));
    --liveObjects_;
    ++holes_;
  }
}

void Scene::FlushDestroyed() {
  // OnDestroy may ask for more destructions; carry them out in the same frame.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(pendingComponentDestroy_);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      c->CallOnDisable();
      if (c->awoken_) c->OnDestroy();
      engine_->routines().StopAllOf(c);
      GameObject* o = c->gameObject_;
      Unregister(c);
      auto it = std::find_if(o->components_.begin(), o->components_.end(),
                             [c](const auto& owned) { return owned.get() == c; });
      if (it != o->components_.end()) {
        componentGraveyard_.push_back(std::move(*it));
        o->components_.erase(it);
        ++o->structureVersion_;
      }
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(pendingDestroy_);
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) Tear(o);
  }
  Compact();
  ReleaseGraveyard();
}

void Scene::Unregister(Component* component) {
  // Kind lists are in creation order, as scene slots are.
  for (KindIndex* index : kindOrder_) {
    if (!IsOfKind(component, *index)) continue;
    auto it =
        std::lower_bound(index->items.begin(), index->items.end(), component->sceneSlot_,
                         [](const Component* c, size_t slot) { return c->sceneSlot_ < slot; });
    if (it != index->items.end() && *it == component) index->items.erase(it);
  }
  components_[component->sceneSlot_] = nullptr;
  if (component->wantsUpdate_) updaters_[component->updateSlot_] = nullptr;
  if (component->wantsLateUpdate_) lateUpdaters_[component->lateUpdateSlot_] = nullptr;
  component->MarkDead();
  ++holes_;
}

void Scene::Compact() {
  constexpr size_t kFewHoles = 256;
  if (holes_ < kFewHoles || holes_ * 4 < components_.size() + objects_.size()) return;
  holes_ = 0;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneSlot_ = i;
  std::erase(updaters_, nullptr);
  for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateSlot_ = i;
  std::erase(lateUpdaters_, nullptr);
  for (size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdateSlot_ = i;
  std::erase(objects_, nullptr);
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
}

void Scene::ReleaseGraveyard() {
  graveyard_.clear();
  componentGraveyard_.clear();
}

void Scene::BroadcastPause(bool paused) {
  ForEachAwake([&](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::BroadcastFocus(bool focused) {
  ForEachAwake([&](Component* c) { c->OnApplicationFocus(focused); });
}

void Scene::BroadcastQuit() {
  ForEachAwake([&](Component* c) { c->OnApplicationQuit(); });
}
