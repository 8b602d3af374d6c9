#pragma once

#include <string>

#include "platform/animation.h"
#include "platform/component.h"

// A piece of the interface that shows and hides itself with its own clips.
// The clips are stepped by hand in real time, so menus animate while game
// time is stopped; `uiAnimation` counts the panels animating right now.
class CPanel : public Component {
 public:
  // Number of panels whose show or hide clip is running.
  static inline int uiAnimation = 0;

  std::string hide;  // hide clip; "" hides at once
  std::string show;  // show clip; "" shows at once
  // The clip being stepped; "" when none.
  std::string currentClip;
  Ref<Animation> anim;

  bool isPlaying() const { return _isPlaying; }
  // Moves `uiAnimation` by one when the flag changes.
  void SetIsPlaying(bool playing);

  // Shows or hides the panel, with its clip or, when `immediate`, jumping to the clip's end.
  void SetVisible(bool visible, bool immediate);

  void Awake() override;
  void Update() override;
  // A panel that is switched off or removed mid-clip stops counting, so it
  // cannot hold every later page change back.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Advances the current clip by one real frame and poses the panel.
  void StepClip();
  // The state of `clip` on the player; nullptr, with a warning, when missing.
  AnimationState* ClipState(const std::string& clip);

  bool _isPlaying = false;
};
