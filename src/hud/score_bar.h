#pragma once

#include <cstdint>

#include "hud/star_type.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui_slider.h"

// The score as a bar that fills towards the session's score at a tenth of the
// third-star score per second of game time. The moment the displayed score
// reaches a star's threshold the bar awards that star to the session and
// announces it, so the stars the player earns are the stars the bar shows.
class ScoreBar : public Component {
 public:
  static inline Event<StarType> onStarGet;

  Ref<UISlider> slider;
  float target = 0;
  float current = 0;
  int32_t max = 0;

  // Moves the displayed score `seconds` of game time further and awards the stars it passes.
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void AwardStars();
};
