/*
 * Keeps a component's switches in step with its scene and hooks, and passes routines to the
 * engine's scheduler and messages to its object. SetEnabled updates the flags and tells the scene
 * before it runs a hook, so the hook already sees the new state.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SetActiveAndEnabled(enabled && gameObject_->activeInHierarchy());
  ++gameObject_->structureVersion_;
  if (enabled) gameObject_->scene().NoteActivated(this);
  // On an inactive object, or before Awake, only the flags change and no hook runs.
  if (!gameObject_->activeInHierarchy() || !awoken_) return;
  if (enabled)
    CallOnEnable();
  else
    CallOnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) {
    Log::Warning("routine not started: object \"" + gameObject_->name + "\" is inactive");
    return {};
  }
  return gameObject_->scene().engine().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  gameObject_->scene().engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  gameObject_->scene().engine().routines().StopAllOf(this);
}

void Component::SleepUpdates() {
  // Repeated calls stop here, so the scene hears only of real changes between awake and asleep.
  if (!wantsUpdate_ || updatesAsleep_) return;
  updatesAsleep_ = true;
  gameObject_->scene().SetUpdatesAwake(this, false);
}

void Component::WakeUpdates() {
  if (!updatesAsleep_) return;
  updatesAsleep_ = false;
  gameObject_->scene().SetUpdatesAwake(this, true);
}

void Component::SendMessage(std::string_view name) const {
  gameObject_->SendMessage(name);
}
