#include "screens/c_panel.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/time.h"

void CPanel::SetIsPlaying(bool playing) {
  if (playing == _isPlaying) return;
  _isPlaying = playing;
  uiAnimation += playing ? 1 : -1;
}

void CPanel::Awake() {
  anim = GetComponent<Animation>();
}

AnimationState* CPanel::ClipState(const std::string& clip) {
  // A panel that starts hidden wakes only when it is first shown.
  if (!anim) anim = GetComponent<Animation>();
  AnimationState* state = anim ? anim->GetState(clip) : nullptr;
  if (!state)
    Log::Warning("Panel \"" + gameObject()->name + "\" has no clip \"" + clip +
                 "\"; it changes without animation");
  return state;
}

void CPanel::SetVisible(bool visible, bool immediate) {
  if (gameObject()->activeSelf() == visible) return;
  currentClip = "";
  const std::string& clip = visible ? show : hide;
  AnimationState* state = clip.empty() ? nullptr : ClipState(clip);
  if (visible) {
    gameObject()->SetActive(true);
    if (!state) return;
    // Every show starts from the clip's first frame, not from where the last one ended.
    state->time = 0;
    currentClip = show;
    StepClip();
  } else {
    if (!state) {
      gameObject()->SetActive(false);
      return;
    }
    currentClip = hide;
  }
  if (currentClip.empty()) return;
  anim->Play(currentClip);
  // The panel drives the clip itself; the player only poses it when asked.
  state->SetEnabled(false);
  state->time = immediate ? state->length() : 0;
}

void CPanel::StepClip() {
  if (currentClip.empty()) return;
  AnimationState* state = anim ? anim->GetState(currentClip) : nullptr;
  if (!state) {
    currentClip = "";
    SetIsPlaying(false);
    return;
  }
  state->time += std::min(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
  state->SetEnabled(true);
  anim->Sample();
  state->SetEnabled(false);
  if (state->time < state->length()) {
    SetIsPlaying(true);
    return;
  }
  std::string ended = currentClip;
  currentClip = "";
  SetIsPlaying(false);
  if (ended == hide) gameObject()->SetActive(false);
}

void CPanel::Update() {
  StepClip();
}

void CPanel::OnDisable() {
  SetIsPlaying(false);
}

void CPanel::OnDestroy() {
  SetIsPlaying(false);
}
