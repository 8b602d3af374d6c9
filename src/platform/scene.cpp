#include "platform/scene.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/close_gaps.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "platform/scope_exit.h"
#include "platform/sprite_renderer.h"

namespace {
// Only these very classes, not what derives from them: their members are
// memory and a registration the registry's readers pass over once dead. A
// class of a higher layer vouches for itself alike.
bool ReleasedLater(const Component& component, const std::type_info& type) {
  if (const std::type_info* vouched = component.releasedLaterType(); vouched && *vouched == type)
    return true;
  return type == typeid(Animation) || type == typeid(SpriteRenderer) ||
         type == typeid(ParticleSystem);
}
}  // namespace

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
  lateReleases_.clear();
  lateReleased_ = 0;
  lateObjects_.clear();
  lateObjectsReleased_ = 0;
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
    if (c && IsOfKind(c, index)) index.Add(c);
  return it;
}

const std::vector<size_t>& Scene::KindsOf(Component* c) const {
  ComponentKinds& kinds = *c->kinds_;
  for (; kinds.listed < kindOrder_.size(); ++kinds.listed)
    if (IsOfKind(c, *kindOrder_[kinds.listed])) kinds.member.push_back(kinds.listed);
  return kinds.member;
}

void Scene::KindIndex::CloseGaps(const std::vector<Component*>& registered) {
  for (size_t i = 0; i < items.size(); ++i)
    if (registered[slots[i]] != items[i]) items[i] = nullptr;
  ::CloseGaps(items, slots);
  gaps = 0;
}

void Scene::Register(Component* component, size_t classNumber) {
  component->sceneSlot_ = components_.size();
  components_.push_back(component);
  if (classNumber >= classes_.size()) classes_.resize(classNumber + 1);
  std::unique_ptr<ComponentKinds>& kinds = classes_[classNumber];
  if (!kinds) {
    kinds = std::make_unique<ComponentKinds>();
    kinds->releasedLater = ReleasedLater(*component, typeid(*component));
  }
  component->kinds_ = kinds.get();
  for (size_t number : KindsOf(component)) kindOrder_[number]->Add(component);
  if (component->wantsUpdate_) {
    component->updateSlot_ = updaters_.size();
    updaters_.push_back({component, !component->updatesAsleep_});
  }
  if (component->wantsLateUpdate_) {
    component->lateUpdateSlot_ = lateUpdaters_.size();
    lateUpdaters_.push_back(component);
  }
  component->awaitingStartPass_ = true;
  pendingStart_.emplace_back(component);
}

void Scene::NoteActivated(Component* component) {
  activated_ = true;
  if (component->started_) return;
  // Switched on by a Start while the phase goes through the dormant: it is
  // looked at in this phase if its turn is still to come, as it always was.
  if (inStartPass_ && passTakesWoken_ && wokenCursor_ < wokenPass_.size() &&
      !component->awaitingStartPass_ &&
      component->sceneSlot_ > wokenPass_[wokenCursor_]->sceneSlot_) {
    auto it = std::lower_bound(
        wokenPass_.begin() + static_cast<std::ptrdiff_t>(wokenCursor_) + 1, wokenPass_.end(),
        component,
        [](const Component* a, const Component* b) { return a->sceneSlot_ < b->sceneSlot_; });
    if (it == wokenPass_.end() || *it != component) wokenPass_.insert(it, component);
    return;
  }
  woken_.emplace_back(component);
}

void Scene::ApplyActivation(const std::vector<GameObject*>& enabled,
                            const std::vector<GameObject*>& disabled) {
  if (!enabled.empty()) activated_ = true;
  for (GameObject* o : enabled)
    for (const auto& c : o->components_) NoteActivated(c.get());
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

bool Scene::TryStart(Component* c) {
  if (!c->isActiveAndEnabled() || !c->awoken_) return false;
  c->started_ = true;
  c->Start();
  return true;
}

void Scene::RunStarts() {
  // Start may create components; they wait for the next frame's phase.
  // The dormant come first, as they were added first.
  inStartPass_ = true;
  ScopeExit done([this] {
    inStartPass_ = false;
    wokenPass_.clear();
    startPass_.clear();
  });
  passTakesWoken_ = activated_;
  activated_ = false;
  startPass_.clear();
  startPass_.swap(pendingStart_);
  if (passTakesWoken_) {
    for (const Ref<Component>& ref : woken_)
      if (Component* c = ref.get(); c && !c->started_ && !c->awaitingStartPass_)
        wokenPass_.push_back(c);
    woken_.clear();
    std::sort(wokenPass_.begin(), wokenPass_.end(),
              [](const Component* a, const Component* b) { return a->sceneSlot_ < b->sceneSlot_; });
    wokenPass_.erase(std::unique(wokenPass_.begin(), wokenPass_.end()), wokenPass_.end());
    for (wokenCursor_ = 0; wokenCursor_ < wokenPass_.size(); ++wokenCursor_)
      if (Component* c = wokenPass_[wokenCursor_]; c->IsAlive() && !c->started_) TryStart(c);
    wokenPass_.clear();
  }
  for (const Ref<Component>& ref : startPass_) {
    Component* c = ref.get();
    if (!c) continue;
    c->awaitingStartPass_ = false;
    if (!c->started_) TryStart(c);
  }
}

void Scene::RunUpdates() {
  // Components added by an Update wait for the next frame; `updaters_` may grow meanwhile.
  // The walk waits on memory more than it computes: the components a few turns
  // ahead, then their objects, are fetched while the current ones run.
  constexpr size_t kFetchComponent = 8;
  constexpr size_t kFetchObject = 4;
  size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchComponent < n)
      if (const Updater& ahead = updaters_[i + kFetchComponent]; ahead.awake) {
        // Its switches and the first fields of its own class.
        const char* at = reinterpret_cast<const char*>(ahead.component);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
        __builtin_prefetch(at + 128);
      }
    if (i + kFetchObject < n)
      if (const Updater& ahead = updaters_[i + kFetchObject]; ahead.awake) {
        __builtin_prefetch(&ahead.component->gameObject_->activeInHierarchy_);
        if (ahead.component->fetchesAhead_) ahead.component->FetchAhead();
      }
    const Updater& u = updaters_[i];
    if (!u.awake) continue;
    Component* c = u.component;
    if (c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) c->Update();
  }
}

void Scene::SetUpdatesAwake(Component* component, bool awake) {
  const size_t slot = component->updateSlot_;
  if (slot < updaters_.size() && updaters_[slot].component == component)
    updaters_[slot].awake = awake;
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

Scene::LentList::LentList(Scene& scene) : scene_(scene) {
  if (scene.spareLists_.empty()) return;
  items = std::move(scene.spareLists_.back());
  scene.spareLists_.pop_back();
}

Scene::LentList::~LentList() {
  items.clear();
  scene_.spareLists_.push_back(std::move(items));
}

void Scene::Tear(GameObject* object) {
  LentList lent(*this);
  std::vector<GameObject*>& subtree = lent.items;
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
    object->parent_->RemoveChild(object);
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
  const size_t holesBefore = holes_;
  // OnDestroy may ask for more destructions; carry them out in the same frame.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The lists taken keep their room for the next round and the next frame.
    std::vector<Ref<Component>>& components = componentsBeingDestroyed_;
    components.clear();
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
    components.clear();
    std::vector<Ref<GameObject>>& objects = objectsBeingDestroyed_;
    objects.clear();
    objects.swap(pendingDestroy_);
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) Tear(o);
    objects.clear();
  }
  Compact(holes_ == holesBefore);
  ReleaseGraveyard();
}

void Scene::Unregister(Component* component) {
  // Its kind lists know it is gone by the slot emptied here.
  for (size_t number : KindsOf(component)) ++kindOrder_[number]->gaps;
  components_[component->sceneSlot_] = nullptr;
  if (component->wantsUpdate_) updaters_[component->updateSlot_] = {nullptr, false};
  if (component->wantsLateUpdate_) lateUpdaters_[component->lateUpdateSlot_] = nullptr;
  component->MarkDead();
  ++holes_;
}

void Scene::Compact(bool quietFrame) {
  constexpr size_t kFewHoles = 256;
  const size_t slots = components_.size() + objects_.size();
  if (holes_ < kFewHoles || holes_ * 4 < slots) return;
  // A frame that destroyed a blast's worth already did its share; a frame
  // after it closes the gaps, unless they have come to fill half the lists.
  if (!quietFrame && holes_ * 2 < slots) return;
  holes_ = 0;
  // The kind lists find who left by the old slots, before they are renumbered.
  for (KindIndex* index : kindOrder_)
    if (index->gaps) index->CloseGaps(components_);
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneSlot_ = i;
  std::erase_if(updaters_, [](const Updater& u) { return u.component == nullptr; });
  for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i].component->updateSlot_ = i;
  std::erase(lateUpdaters_, nullptr);
  for (size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdateSlot_ = i;
  std::erase(objects_, nullptr);
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
  for (KindIndex* index : kindOrder_)
    for (size_t i = 0; i < index->items.size(); ++i) index->slots[i] = index->items[i]->sceneSlot_;
}

void Scene::PutAsideLateReleases(std::vector<std::unique_ptr<Component>>& components) {
  bool any = false;
  for (auto& c : components)
    if (c && c->kinds_->releasedLater) {
      lateReleases_.push_back(std::move(c));
      any = true;
    }
  if (any) std::erase(components, nullptr);
}

namespace {
// Runs the destructors of up to `count` more of `list`, oldest first from
// `released` on. The released front is dropped once it is most of the list, so
// a long run of blasts does not grow it.
template <class T>
void ReleaseOldest(std::vector<std::unique_ptr<T>>& list, size_t& released, size_t count) {
  const size_t until = std::min(list.size(), released + count);
  for (; released < until; ++released) list[released].reset();
  if (released == list.size() || released * 2 > list.size()) {
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(released));
    released = 0;
  }
}
}  // namespace

void Scene::ReleaseGraveyard() {
  // Those that waited go first, a bounded number; this frame's dead join the end.
  ReleaseOldest(lateReleases_, lateReleased_, kLateReleasesPerFrame);
  ReleaseOldest(lateObjects_, lateObjectsReleased_, kLateReleasesPerFrame);
  for (auto& o : graveyard_) {
    PutAsideLateReleases(o->components_);
    if (o->components_.empty()) lateObjects_.push_back(std::move(o));
  }
  PutAsideLateReleases(componentGraveyard_);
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
