#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

class GameObject;
class Transform;
struct ComponentKinds;

// Base of all behaviour on an object. Hooks, in lifecycle order:
// Awake and OnEnable inside the call that creates (or first activates) the
// object, Start before the first Update, then Update/LateUpdate each frame,
// OnDisable when deactivated or disabled, OnDestroy at the end of the frame of
// a Destroy. A message by name reaches OnMessage.
// The part a component plays in laying out the interface, found once when it
// is added, so the layout walk reads a byte instead of casting every component.
enum UIKind : unsigned char {
  kUIRect = 1,        // a RectTransform
  kUICanvas = 2,      // a Canvas
  kUIGraphic = 4,     // a UIGraphic, drawn and maybe hit
  kUISelectable = 8,  // a UISelectable, a control's own rectangle
};

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  // The component's own switch; a disabled component gets no Update.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy. Kept by the
  // component itself (SetEnabled and the object's activation write it), so the
  // draw walk asking every renderer does not read each object elsewhere in memory.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }
  // How many times a component of any kind became active and enabled: the
  // drawing order is kept while no renderer came on.
  static uint64_t switchesOn() { return switchesOn_; }
  // Its UIKind bits; 0 for a component outside the interface.
  unsigned char uiKind() const { return uiKind_; }
  // Destroyed at the end of this frame: lookups no longer find it.
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  // Stops the routines this component started, and only those.
  void StopAllRoutines();
  // Offers `name` to every component of this object.
  void SendMessage(std::string_view name) const;

  // A component whose Update has nothing to do until something changes takes
  // itself out of the frame's Update walk, and whatever makes the change wakes
  // it. Waking during the walk lets it run in its usual turn if that is still
  // to come. Nothing for a class without its own Update.
  void SleepUpdates();
  void WakeUpdates();
  bool updatesAsleep() const { return updatesAsleep_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Answers a message sent by name; returns false for names it does not know.
  virtual bool OnMessage(std::string_view /*name*/) { return false; }
  // A class whose destructor only gives memory back (all the game sees of its
  // end done by OnDisable and OnDestroy) answers its own exact type, and its
  // dead may then be released some frames later; a class derived from it
  // answers for itself.
  virtual const std::type_info* releasedLaterType() const { return nullptr; }

 protected:
  // For a component whose Update reads memory outside its own object: the
  // Update walk calls FetchAhead a few turns before the Update, to ask for it.
  void FetchAheadOfUpdates() { fetchesAhead_ = true; }
  virtual void FetchAhead() const {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  // OnEnable and OnDisable come in pairs: each runs only when the other ran last.
  void CallOnEnable() {
    if (enabledCalled_) return;
    enabledCalled_ = true;
    OnEnable();
  }
  void CallOnDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
  }

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool activeAndEnabled_ = false;  // enabled_ and the object active in the hierarchy
  static inline uint64_t switchesOn_ = 0;
  void SetActiveAndEnabled(bool now) {
    switchesOn_ += now && !activeAndEnabled_;
    activeAndEnabled_ = now;
  }
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyRequested_ = false;
  size_t sceneSlot_ = 0;  // index in the scene's component list
  // Whether the component's class has its own Update/LateUpdate; only those are called.
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool updatesAsleep_ = false;
  bool fetchesAhead_ = false;
  size_t updateSlot_ = 0;
  // Added since the scene last ran its Start phase, which will look at it then.
  bool awaitingStartPass_ = false;
  size_t lateUpdateSlot_ = 0;
  unsigned char uiKind_ = 0;
  // Which of the scene's looked-up kinds its class belongs to, shared by every
  // component of the class; set when the scene registers it.
  ComponentKinds* kinds_ = nullptr;
  // The routines it started that may still run, oldest first, so stopping them
  // on destruction does not look through every routine of the game.
  RoutineTaskList routines_;
};

#include "platform/game_object.h"
