#pragma once

#include <array>
#include <bit>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/animation_state.h"
#include "platform/component.h"

// Plays named clips on its object and the object's children. Each frame, in
// Update, it advances the playing clips on its clock, fades weights, poses the
// targets and makes the clips' event calls.
class Animation : public Component {
 public:
  enum class UpdateMode {
    GameTime,  // stops while the time scale is 0 (the board)
    RealTime,  // runs on while the game is paused (panels, menus)
  };
  UpdateMode updateMode = UpdateMode::GameTime;
  // Play the default clip when the component starts and whenever it is enabled again.
  bool playAutomatically = false;

 private:
  // What every frame of a playing player reads first, kept together beside
  // the switches above: which states play, and where the first few are.
  static constexpr size_t kNear = 4;
  AnimationPlaying playing_;
  std::array<AnimationState*, kNear> near_{};  // states_[0..kNear), without a look at states_

 public:
  // The clip Play() plays; the first clip added unless set.
  std::string defaultClip;

  // Adds a clip under its name, replacing (and stopping) one of the same name.
  AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip);
  // The state of the named clip, or nullptr.
  AnimationState* GetState(std::string_view name) const;
  const ObjectVector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // Plays the default clip; false without one.
  bool Play();
  // Plays the named clip at full weight and stops every other. A clip already
  // playing goes on where it is; a stopped one starts from its time (0 unless
  // set). False for an unknown name.
  bool Play(std::string_view name);
  // Fades the named clip in and every other playing clip out over `fadeLength`
  // seconds of this player's clock; the others stop once faded out.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops every clip and rewinds it to its start.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  // Any clip is playing.
  bool isPlaying() const { return playing_.count > 0; }
  // For a routine: `co_await anim->WhilePlaying()` resumes once no clip plays
  // (or the player is gone), without being resumed every frame to ask.
  WaitWhileBusy WhilePlaying() const {
    return {this, [](const Object& a) { return static_cast<const Animation&>(a).isPlaying(); }};
  }
  // Poses the targets from the playing clips at their current times, now.
  void Sample();

  Animation() { FetchAheadOfUpdates(); }
  void Start() override;
  void OnEnable() override;
  void Update() override;

 protected:
  // The playing states and the pose they write.
  void FetchAhead() const override;

 private:
  struct Blend {
    GameObject* target;
    AnimationTarget* bound;  // the first track found for it, whose tints it uses; nullptr for
                             // a value of the player's own transform
    AnimatedProperty property;
    float sum;
    float weight;
  };
  struct PendingCall {
    std::shared_ptr<const AnimationClip> clip;
    size_t event;
  };

  void StartState(AnimationState& state);
  void StopState(AnimationState& state);
  void Bind(AnimationState& state);
  // Moves one state on by `dt`, noting in it whether it has run to its end;
  // true when it queued event calls.
  bool Advance(AnimationState& state, float dt);
  // True when it queued any call.
  bool CollectCalls(const AnimationState& state, float from, float to, bool includeFrom);
  // Calls `visit` with each enabled state, in the order of states_.
  template <class Visit>
  void ForEachEnabled(Visit visit) {
    for (uint64_t marks = playing_.marks; marks != 0; marks &= marks - 1) {
      size_t i = static_cast<size_t>(std::countr_zero(marks));
      visit(i < kNear ? *near_[i] : *states_[i]);
    }
    // Past the marked states only when one of them plays: the list lies outside the first lines.
    if (playing_.unmarked == 0) return;
    for (size_t i = AnimationPlaying::kMarked; i < states_.size(); ++i)
      if (states_[i]->enabled()) visit(*states_[i]);
  }

  ObjectVector<std::unique_ptr<AnimationState>> states_;
  ObjectVector<Blend> blend_;
  ObjectVector<PendingCall> calls_;
  ObjectVector<AnimationState*> ended_;
  bool started_ = false;
};
