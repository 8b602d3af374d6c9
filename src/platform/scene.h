#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"

class Engine;

// For one concrete component class: whether it is of each kind the scene keeps
// a list of, by the kind's number; -1 until first asked.
struct ComponentKinds {
  std::vector<signed char> of;
  // The numbers of the kinds it belongs to, among the first `listed` kinds, so
  // a chip leaving the scene visits only its own kind lists.
  std::vector<size_t> member;
  size_t listed = 0;
  int uiKind = -1;  // its UIKind bits, once found
  // Its destructor only gives memory back and leaves registry lists that pass
  // over the dead, so it may run some frames after the component died.
  bool releasedLater = false;
};

// All objects of the running game, with the per-frame lifecycle phases.
class Scene {
 public:
  explicit Scene(Engine* engine) : engine_(engine) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }

  // Dead components of the classes that only give memory back (pictures,
  // particles, animation players, chips), and dead objects made only of such,
  // whose destructors a frame runs, at most, of each, besides its own dead.
  static constexpr size_t kLateReleasesPerFrame = 24;

  // Raised once when the scene is torn down with its engine, after every
  // object has had OnDisable and OnDestroy and has been released: the scene is
  // empty, the engine still runs and engine().scene() is still this scene.
  // The one place to clear game state kept outside the scene (statics).
  // Subscriptions kept by the scene's own components are gone by then, so
  // keep the subscription with whatever outlives the scene.
  Event<> onTearDown;

  // A new object under `parent` (or at the root); active unless told otherwise.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr, bool active = true);
  // Destroys the object and its children at the end of the frame.
  void Destroy(GameObject* object);
  // Removes the component at the end of the frame.
  void Destroy(Component* component);
  // Destroys now; the memory is released at the end of the frame, so a
  // routine of the object may safely finish its step.
  void DestroyImmediate(GameObject* object);

  // The first active object with this name, in creation order (still found
  // after a Destroy until the frame ends).
  GameObject* Find(std::string_view name) const;
  // Components of kind T on all objects, in creation order. The scene keeps a
  // list of each kind asked for, so a lookup reads only components of that kind.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : KindList<T>())
      if (Shown(c, includeInactive)) found.push_back(static_cast<T*>(c));
    return found;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : KindList<T>())
      if (Shown(c, includeInactive)) return static_cast<T*>(c);
    return nullptr;
  }
  size_t objectCount() const { return liveObjects_; }
  // Every live object in creation order.
  std::vector<GameObject*> Objects() const;
  // Every live component in creation order (may hold gaps as nullptr).
  const std::vector<Component*>& components() const { return components_; }

  // Frame phases, run by Engine::Step.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  // Application hooks, offered to every awake component.
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

 private:
  friend class Engine;
  friend class GameObject;
  friend class Component;

  // A list of objects lent for one walk (a subtree being torn down, the
  // objects a switch turned on or off) and given back, with its room, when it
  // goes; walks may nest.
  class LentList {
   public:
    explicit LentList(Scene& scene);
    ~LentList();
    LentList(const LentList&) = delete;
    LentList& operator=(const LentList&) = delete;
    std::vector<GameObject*> items;

   private:
    Scene& scene_;
  };

  // Destroys every object, roots last-created first, then raises onTearDown;
  // does nothing the second time.
  void TearDown();

  // An entry of the Update walk. A sleeping component keeps its entry, so
  // waking it moves nothing and it has its turn in creation order.
  struct Updater {
    Component* component;  // nullptr once it is gone, until the gaps are closed
    bool awake;
  };
  // True when a lookup may return `c`.
  static bool Shown(const Component* c, bool includeInactive) {
    return includeInactive || c->gameObject()->activeInHierarchy();
  }
  // The live components of one kind, in creation order, kept up to date from
  // the first lookup of the kind on.
  // A component leaving is only counted: the list drops it when it is next
  // read or the scene renumbers, knowing it by its empty scene slot. A blast
  // that destroys most of the board's chips neither shifts nor searches the
  // list once per chip.
  struct KindIndex {
    bool (*isOfKind)(Component*);
    size_t number;  // its place in kindOrder_ and in ComponentKinds::of
    std::vector<Component*> items;
    std::vector<size_t> slots;  // each item's scene slot
    size_t gaps = 0;            // items that have left since the list was last closed up
    void Add(Component* c) {
      items.push_back(c);
      slots.push_back(c->sceneSlot_);
    }
    // Drops the items whose slot in `registered` no longer holds them.
    void CloseGaps(const std::vector<Component*>& registered);
  };
  template <class T>
  const std::vector<Component*>& KindList() const {
    auto it = kinds_.find(typeid(T));
    if (it == kinds_.end())
      it = AddKind(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    if (it->second.gaps) it->second.CloseGaps(components_);
    return it->second.items;
  }
  std::unordered_map<std::type_index, KindIndex>::iterator AddKind(
      std::type_index kind, bool (*isOfKind)(Component*)) const;
  // Whether `c` belongs to `kind`, answered once per class: making and
  // destroying the chips of a blast asks this for every kind.
  bool IsOfKind(Component* c, const KindIndex& kind) const;
  // The numbers of the kinds `c`'s class belongs to, brought up to the kinds known now.
  const std::vector<size_t>& KindsOf(Component* c) const;
  // `classNumber` is GameObject::ClassNumber of the component's class.
  void Register(Component* component, size_t classNumber);
  // Runs Awake/OnEnable on objects that became active and OnDisable on those
  // that went inactive (ending their routines).
  void ApplyActivation(const std::vector<GameObject*>& enabled,
                       const std::vector<GameObject*>& disabled);
  // Calls `hook` on the started, enabled, active components of `list`.
  void RunFrameHook(const std::vector<Component*>& list, void (Component::*hook)());
  void Tear(GameObject* object);
  void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const;
  // Runs the destructors of the frame's dead. Those of the classes that only
  // give memory back wait (and an object whose every component waits), and at
  // most a few of those are released per frame: a blast's frame does not also
  // pay for the memory of the hundreds of objects it ended.
  void ReleaseGraveyard();
  // Moves the components of `o` that may be released later to `lateReleases_`.
  void PutAsideLateReleases(std::vector<std::unique_ptr<Component>>& components);
  // Closes the gaps left by destroyed objects and components, renumbering
  // slots, once there are enough of them: in a frame that destroyed nothing
  // (`quietFrame`), or at once when they fill half the lists.
  void Compact(bool quietFrame);
  void Unregister(Component* component);
  // A component switched on (enabled, or its object activated): if it never
  // started, the next Start phase looks at it again.
  void NoteActivated(Component* component);
  // The sleeping and waking of a component's Update (Component::SleepUpdates).
  void SetUpdatesAwake(Component* component, bool awake);
  // Starts `c` if it is ready; true when it did.
  static bool TryStart(Component* c);
  template <class F>
  void ForEachAwake(F&& f) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = components_[i]; c && c->awoken_) f(c);
  }

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  mutable std::unordered_map<std::type_index, KindIndex> kinds_;
  mutable std::vector<KindIndex*> kindOrder_;  // kinds_ by number
  // By concrete class, under its GameObject::ClassNumber (every component is
  // added as its very class); never shrinks while the scene lives, as
  // components point into it.
  std::vector<std::unique_ptr<ComponentKinds>> classes_;
  // The components with their own Update, in creation order; only the awake
  // ones are called. A sleeper costs the walk a flag read, not a visit.
  std::vector<Updater> updaters_;
  std::vector<Component*> lateUpdaters_;      // components with their own LateUpdate
  std::vector<Ref<Component>> pendingStart_;  // added since the last RunStarts
  std::vector<Ref<Component>> startPass_;     // the list RunStarts is working through
  // Components not started because inactive or disabled are not listed: only
  // a switch turning on can make one ready, so those switched on since the
  // last Start phase are noted here and only they are looked at again.
  std::vector<Ref<Component>> woken_;
  // The dormant components a Start phase looks at, in creation order; one
  // switched on by a Start during the phase joins it if its turn is still to come.
  std::vector<Component*> wokenPass_;
  size_t wokenCursor_ = 0;
  bool inStartPass_ = false;
  bool passTakesWoken_ = false;
  // Something was switched on since the last Start phase.
  bool activated_ = false;
  size_t liveObjects_ = 0;
  // Gaps (nullptr) left in objects_ and components_ by destruction. They are
  // closed once they make up a good part of the lists, not every frame, so a
  // frame that destroys a few chips does not renumber the whole game.
  size_t holes_ = 0;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  // The requests FlushDestroyed is carrying out; kept so their room is too.
  std::vector<Ref<GameObject>> objectsBeingDestroyed_;
  std::vector<Ref<Component>> componentsBeingDestroyed_;
  std::vector<std::vector<GameObject*>> spareLists_;  // for LentList
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  // Dead components whose destructors wait, oldest first from `lateReleased_` on.
  std::vector<std::unique_ptr<Component>> lateReleases_;
  size_t lateReleased_ = 0;
  // Dead objects all of whose components wait: an object's own members are memory only.
  std::vector<std::unique_ptr<GameObject>> lateObjects_;
  size_t lateObjectsReleased_ = 0;
  bool tornDown_ = false;
};
